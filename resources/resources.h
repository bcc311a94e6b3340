// The program's resources: its dialog templates, the version string and the icon, one
// source each in resources/, all registered with the layer by register_resources.
#pragma once

// Registers every resource with the layer; called first thing in WinMain, before any
// LoadString, LoadIcon or DialogBox.
void register_resources();
