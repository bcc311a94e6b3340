// The program's resources: its dialog templates, the version string and the icon.
#pragma once

// Registers every resource with the layer; called first thing in WinMain, before any
// LoadString, LoadIcon or DialogBox.
void register_resources();
