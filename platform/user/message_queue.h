// The task's message queue: posted messages, the input that the backend or tests put in
// (kept raw until it is read, as Windows' system queue keeps it), the quit flag, and the
// cheap test that lets PeekMessage answer "nothing" in a few nanoseconds.
#pragma once

#include <deque>

#include "platform/win16.h"

namespace user {

// One input event as the backend delivered it. Its window and message parameters are
// settled when it is first looked at (then `converted` is set).
struct InputRecord {
    UINT message = 0;       // WM_KEYDOWN/UP, WM_SYSKEYDOWN/UP, WM_MOUSEMOVE, WM_xBUTTONDOWN/UP
    WPARAM wparam = 0;      // keys: the virtual key; mouse: the MK_ flags at the event
    LPARAM lparam = 0;      // keys: repeat, scan code and flags; mouse: filled at conversion
    POINT pt{};             // the cursor, screen coordinates
    DWORD time = 0;
    bool converted = false;
    bool dropped = false;   // no window takes it
    HWND hwnd = 0;
    int16_t hit = 0;        // mouse: the hit-test code of the window
};

struct MessageQueue {
    std::deque<MSG> posted;
    std::deque<InputRecord> input;
    bool quit = false;
    WPARAM quit_code = 0;
    bool timer_due = false;
    MSG last{};             // the last message retrieved (GetMessageTime, GetMessagePos)
};

MessageQueue& queue();
// Anything at all for PeekMessage/GetMessage to look at.
bool anything_waiting();

void post_input(const InputRecord& record);
// Drops everything and forgets the quit flag (tests).
void reset_queue();

namespace detail {
extern MessageQueue the_queue;
extern void (*message_check_hook)();
}
inline MessageQueue& queue() { return detail::the_queue; }

}  // namespace user
