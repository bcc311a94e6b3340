// The one description of the screen: its size in pixels and the logical palette that
// everything drawing in colour reads.
#pragma once

#include <cstdint>

class Palette;

class Display {
public:
    // No palette yet; width and height from the system metrics of the screen.
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    // Deletes the palette.
    ~Display();

    // A new palette; called once by the saver window after its window exists (a palette
    // held from before is deleted first).
    void make_palette();

    Palette* palette = nullptr;
    int16_t width = 0;
    int16_t height = 0;
};

// The display of the run: one of the window layer's module statics, built last among them
// (after start_point) and destroyed first. It exists between build_display and
// destroy_display.
extern Display& display;

// Constructs display in its place (a display built before is destroyed first).
void build_display();
// Destroys it (its palette with it); nothing when it is not built.
void destroy_display();
bool display_built();
