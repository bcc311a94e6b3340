// Tests' access to the screen surface and GDI: make a screen, read pixels, save PNG, count objects.
#pragma once
