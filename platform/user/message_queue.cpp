// The message calls: PeekMessage, GetMessage, PostMessage, PostQuitMessage, WaitMessage.
// Order of retrieval: posted messages, then input, then WM_QUIT, then WM_PAINT for a window
// with an update region, then WM_TIMER. With nothing waiting PeekMessage only checks a few
// counters; the backend is polled for input at most every few milliseconds (the pump).
#include "platform/user/message_queue.h"

#include <algorithm>

#include "platform/user/input.h"
#include "platform/user/paint_state.h"
#include "platform/user/pump.h"
#include "platform/user/timers.h"
#include "platform/user/window_table.h"

namespace user {
namespace detail {
MessageQueue the_queue;
// When set, runs at the start of each PeekMessage, GetMessage and WaitMessage call, before the
// queue is looked at.
void (*message_check_hook)() = nullptr;
}

namespace {

constexpr size_t max_posted = 4096;

// True means only that a look is worthwhile: the caller's filter may still reject everything there
// is.
inline bool waiting() {
    const MessageQueue& q = queue();
    return !q.posted.empty() || !q.input.empty() || q.quit || q.timer_due || paint_pending();
}

// first and last both 0 mean no filter, as in the Windows calls.
bool in_range(UINT m, UINT first, UINT last) {
    return (first == 0 && last == 0) || (m >= first && m <= last);
}

// A filter window also accepts messages for its descendants.
bool for_window(HWND hwnd, HWND filter) {
    return !filter || hwnd == filter || is_descendant(filter, hwnd);
}

void stamp(MSG& m) {
    m.time = GetTickCount();
    POINT pt;
    GetCursorPos(&pt);
    m.pt = pt;
}

bool take_posted(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    auto& posted = queue().posted;
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (!for_window(it->hwnd, filter) || !in_range(it->message, first, last)) continue;
        *msg = *it;
        if (remove) posted.erase(it);
        return true;
    }
    return false;
}

// Input is converted on the way, even records the filter then skips. Skipped records stay in place
// for a later call with another filter.
bool take_input(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    auto& input = queue().input;
    for (size_t i = 0; i < input.size();) {
        InputRecord& r = input[i];
        convert_input(r);
        if (r.dropped) {
            input.erase(input.begin() + long(i));
            continue;
        }
        if (!for_window(r.hwnd, filter) || !in_range(r.message, first, last)) {
            ++i;
            continue;
        }
        *msg = MSG{r.hwnd, r.message, r.wparam, r.lparam, r.time, r.pt};
        if (!remove) return true;
        // `r` refers into the deque and dies with the erase, hence the copy. The record is gone
        // before on_remove_input runs, and if that eats the message, the loop goes on at the same
        // index, which now holds the next record.
        InputRecord taken = r;
        input.erase(input.begin() + long(i));
        if (on_remove_input(taken)) return true;
    }
    return false;
}

// Has no `remove` flag: WM_PAINT is made up from the window's state, not stored, so it is reported
// as long as next_to_paint still finds an update region.
bool take_paint(MSG* msg, HWND filter, UINT first, UINT last) {
    if (!in_range(WM_PAINT, first, last)) return false;
    while (Window* w = next_to_paint(filter)) {
        if (!w->update) {  // only the frame: painted at once, no WM_PAINT
            erase_now(*w);
            continue;
        }
        *msg = MSG{w->handle, WM_PAINT, 0, 0, 0, {}};
        stamp(*msg);
        return true;
    }
    return false;
}

bool peek_slow(MSG* msg, HWND filter, UINT first, UINT last, UINT flags) {
    bool remove = flags & PM_REMOVE;
    MessageQueue& q = queue();
    // The order of the two calls is the retrieval order; input is not even converted while a
    // matching posted message exists.
    bool found = take_posted(msg, filter, first, last, remove) ||
                 take_input(msg, filter, first, last, remove);
    // WM_QUIT ignores both filters. Removing it clears the flag, so one PostQuitMessage ends one
    // loop.
    if (!found && q.quit) {
        *msg = MSG{0, WM_QUIT, q.quit_code, 0, 0, {}};
        stamp(*msg);
        if (remove) q.quit = false;
        found = true;
    }
    if (!found) found = take_paint(msg, filter, first, last);
    if (!found && q.timer_due && in_range(WM_TIMER, first, last))
        found = take_timer(msg, filter, remove);
    // Also set when the message is merely peeked, so GetMessageTime and GetMessagePos then
    // describe a message still in the queue.
    if (found) q.last = *msg;
    return found;
}

}  // namespace

bool anything_waiting() { return waiting(); }

void post_input(const InputRecord& record) {
    auto& input = queue().input;
    // Consecutive moves of the mouse collapse into the latest, as in Windows' system queue.
    if (record.message == WM_MOUSEMOVE && !input.empty() && input.back().message == WM_MOUSEMOVE &&
        !input.back().converted && input.back().wparam == record.wparam) {
        // A converted move is left alone because its window is settled and it may have been
        // peeked. Differing button flags keep both moves as well, so a drag doesn't swallow the
        // move before it.
        input.back() = record;
        return;
    }
    input.push_back(record);
}

void reset_queue() {
    MessageQueue& q = queue();
    q.posted.clear();
    q.input.clear();
    q.quit = false;
    q.quit_code = 0;
    q.timer_due = false;
    q.last = MSG{};
}

}  // namespace user

using user::queue;

// The first test answers an idle loop without searching. If it fails, the pump gets a chance to
// bring in input and the test is repeated; a search that finds nothing is reported to the pump
// too.
BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove) {
    if (user::detail::message_check_hook) user::detail::message_check_hook();
    if (!user::waiting()) {
        user::pump::on_empty_peek();
        if (!user::waiting()) return FALSE;
    }
    // Filled in locally so that the caller's MSG stays untouched when nothing is found, and so
    // that `msg` may be null.
    MSG m;
    if (!user::peek_slow(&m, window, first, last, remove)) {
        user::pump::note_empty_peek();
        return FALSE;
    }
    if (msg) *msg = m;
    return TRUE;
}

BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last) {
    if (user::detail::message_check_hook) user::detail::message_check_hook();
    MSG m;
    for (;;) {
        // Polled before each look, so that a program whose queue never runs empty still receives
        // fresh input.
        user::pump::poll_if_due();
        if (user::peek_slow(&m, window, first, last, PM_REMOVE)) break;
        user::pump::wait_for_input();
    }
    if (msg) *msg = m;
    return m.message == WM_QUIT ? FALSE : TRUE;
}

// Leaves the found message in the queue for the next retrieval, though the look itself may convert
// input or discard dropped records.
void WaitMessage() {
    if (user::detail::message_check_hook) user::detail::message_check_hook();
    MSG m;
    user::pump::poll_if_due();
    while (!user::peek_slow(&m, 0, 0, 0, PM_NOREMOVE)) user::pump::wait_for_input();
}

BOOL PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (window == HWND_BROADCAST) {
        // Each top-level window gets its own copy; the result is TRUE even if some of these posts
        // fail.
        for (HWND h : user::top_levels()) PostMessage(h, message, wparam, lparam);
        return TRUE;
    }
    // Window 0 is allowed and posts a message without a window, which PostAppMessage relies on.
    if (window && !user::find_window(window)) return FALSE;
    if (queue().posted.size() >= user::max_posted) return FALSE;
    MSG m{window, message, wparam, lparam, 0, {}};
    user::stamp(m);
    queue().posted.push_back(m);
    return TRUE;
}

BOOL PostAppMessage(HANDLE, UINT message, WPARAM wparam, LPARAM lparam) {
    return PostMessage(0, message, wparam, lparam);
}

// Sets a flag instead of queuing a message, so whatever is already posted or typed is still
// delivered first. A second call before retrieval just replaces the exit code.
void PostQuitMessage(int16_t exit_code) {
    queue().quit = true;
    queue().quit_code = WPARAM(exit_code);
}

DWORD GetMessageTime() { return queue().last.time; }

DWORD GetMessagePos() {
    const POINT& p = queue().last.pt;
    // x goes into the low word and y into the high one: (10, 20) gives 0x0014000A.
    return DWORD(MAKELONG(WORD(p.x), WORD(p.y)));
}
