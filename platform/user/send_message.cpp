// SendMessage, DispatchMessage, CallWindowProc, and pointers carried in an LPARAM.
#include <array>

#include "platform/user/window_table.h"

namespace {

constexpr uint32_t token_slots = 4096;
struct Slot {
    uint32_t token = 0;
    const void* pointer = nullptr;
};
std::array<Slot, token_slots> slots;
uint32_t next_token = 1;

}  // namespace

// Hands out a positive number in place of the pointer, since an LPARAM may be too narrow for one.
// Null becomes 0.
LPARAM pointer_lparam(const void* p) {
    if (!p) return 0;
    uint32_t token = next_token;
    // Wraps to 1, so a token is never 0 or negative, which lparam_pointer() rejects.
    next_token = next_token >= 0x7FFFFFFF ? 1 : next_token + 1;
    slots[token % token_slots] = Slot{token, p};
    return LPARAM(token);
}

void* lparam_pointer(LPARAM token) {
    if (token <= 0) return nullptr;
    const Slot& s = slots[uint32_t(token) % token_slots];
    // Tokens 5 and 4101 share slot 5, so comparing the full token makes an overwritten one give
    // null, not another pointer.
    return s.token == uint32_t(token) ? const_cast<void*>(s.pointer) : nullptr;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (window == HWND_BROADCAST) {
        // A copy, because handlers may open or close windows during the broadcast.
        std::vector<HWND> tops = user::top_levels();
        for (HWND h : tops) SendMessage(h, message, wparam, lparam);
        return 0;
    }
    user::Window* w = user::find_window(window);
    if (!w || !w->proc) return 0;
    return w->proc(window, message, wparam, lparam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return proc ? proc(window, message, wparam, lparam) : 0;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(lparam_pointer(msg->lParam));
        if (proc) proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        // A timer with a callback never reaches the window procedure, even when its token has
        // expired.
        return 0;
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL InSendMessage() { return FALSE; }
