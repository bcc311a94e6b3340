// One window message as the framework hands it to its handlers.
#pragma once

#include "platform/win16.h"

struct MessageRecord {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    // What the window procedure returns when a handler takes the message; 0 on entry.
    LRESULT result;
};

// The record of WM_INITMENU: the menu about to open.
struct MenuRecord {
    HMENU menu;
};
