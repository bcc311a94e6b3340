// The table of registered window classes: the program's own, and the system's classes
// that other parts of the layer (dialogs, controls) register as global classes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win16.h"

namespace user {

struct WindowClass {
    ATOM atom = 0;
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int16_t class_extra = 0;
    int16_t window_extra = 0;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    std::string menu_name;
    bool has_menu_name = false;
    bool system = false;      // registered by the layer: found for every instance
    int windows = 0;          // live windows of the class
    std::vector<LONG_PTR> extra;
};

// The class of that name: the instance's own first, then the system's.
WindowClass* find_class(HINSTANCE instance, const char* name);
// Registers a class as the layer's own (found for every instance); 0 on failure.
ATOM register_system_class(const WNDCLASS& wc);
// Forgets the program's classes; the layer's own stay (tests).
void reset_program_classes();

}  // namespace user
