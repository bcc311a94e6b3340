// A plain rectangle of four 16-bit coordinates, laid out as the platform's RECT so that it
// goes straight to every rectangle call; and the client rectangle of a window.
#pragma once

#include "platform/win16/types.h"

class Window;

struct Rect : RECT {
    constexpr Rect() : RECT{0, 0, 0, 0} {}
    constexpr Rect(int16_t left_, int16_t top_, int16_t right_, int16_t bottom_)
        : RECT{left_, top_, right_, bottom_} {}
    constexpr Rect(const RECT& r) : RECT(r) {}
};

// The window's client rectangle; without a window the screen (0, 0, SM_CXSCREEN,
// SM_CYSCREEN).
void client_rect(Rect& out, const Window* window);
