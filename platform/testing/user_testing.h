// Tests' access to USER and the clocks: inject keys and mouse, step the virtual clock.
#pragma once
