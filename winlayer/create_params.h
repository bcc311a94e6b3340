// The one shared window-creation record. A window object is configured by writing this
// record step by step down its class hierarchy (each constructor resets or changes what it
// owns); Window::create then registers the class when needed and makes the window from it.
#pragma once

#include "platform/win16.h"
#include "winlayer/rect.h"

class Window;

struct CreateParams {
    WNDCLASS window_class{};
    const char* title = nullptr;
    DWORD style = 0;
    DWORD ex_style = 0;
    // The window is made right - left + 1 wide and bottom - top + 1 high.
    Rect rect;
    Window* parent = nullptr;
    HMENU menu = 0;
    void* param = nullptr;
};

// One of the window layer's module statics (winlayer/statics.h).
extern CreateParams& create_params;
