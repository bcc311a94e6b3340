// SetTimer and KillTimer; timers are measured on the layer's millisecond clock.
#include "platform/user/timers.h"

#include <algorithm>
#include <vector>

#include "platform/user/clock_control.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_table.h"

namespace user {
namespace {

struct Timer {
    HWND hwnd;
    UINT id;
    UINT elapse;
    TIMERPROC proc;
    // Clock time of the next expiry; the timer counts as due once now - due reaches 0.
    int32_t due;
};

std::vector<Timer> timers;
UINT next_free_id = 1;

bool for_window(HWND hwnd, HWND filter) {
    return !filter || hwnd == filter || is_descendant(filter, hwnd);
}

}  // namespace

// This only sets the flag; take_timer is what clears it again.
void check_timers(int32_t now_ms) {
    for (const Timer& t : timers)
        if (now_ms - t.due >= 0) queue().timer_due = true;
}

int32_t ms_to_next_timer(int32_t now_ms) {
    int32_t best = -1;
    for (const Timer& t : timers) {
        // An overdue timer counts as 0, which keeps -1 free to mean that there are no timers.
        int32_t d = std::max<int32_t>(0, t.due - now_ms);
        if (best < 0 || d < best) best = d;
    }
    return best;
}

// One pass over the list: the first due timer that passes the filter becomes the message, and the
// other due ones only keep the queue's flag set for a later call.
bool take_timer(MSG* msg, HWND filter, bool remove) {
    int32_t now = clock_control::peek_ms();
    bool any_left = false;
    bool found = false;
    for (Timer& t : timers) {
        if (now - t.due < 0) continue;
        if (found || !for_window(t.hwnd, filter)) {
            any_left = true;
            continue;
        }
        found = true;
        *msg = MSG{t.hwnd, WM_TIMER, WPARAM(t.id), pointer_lparam(reinterpret_cast<void*>(t.proc)),
                   DWORD(now), {}};
        GetCursorPos(&msg->pt);
        // The next period runs from now and not from the old due time, so missed periods are
        // dropped: elapse 100, due at 1000 and taken at 1350 gives 1450.
        if (remove) t.due = now + int32_t(t.elapse);
        else any_left = true;
    }
    queue().timer_due = any_left;
    return found;
}

void kill_window_timers(HWND window) {
    std::erase_if(timers, [window](const Timer& t) { return t.hwnd == window; });
}

void reset_timers() { timers.clear(); }

}  // namespace user

// Without a window the caller's id is ignored and a fresh one is drawn, skipping 0 when the
// counter wraps. A window's timer with the same id is replaced in place. Since 0 means failure, a
// window's timer with id 0 answers 1.
UINT SetTimer(HWND window, UINT id, UINT elapse_ms, TIMERPROC proc) {
    if (window && !user::find_window(window)) return 0;
    if (!window) {
        id = user::next_free_id++;
        if (!user::next_free_id) user::next_free_id = 1;
    }
    int32_t due = clock_control::peek_ms() + int32_t(std::max<UINT>(elapse_ms, 1));
    for (user::Timer& t : user::timers) {
        if (t.hwnd == window && t.id == id) {
            t = user::Timer{window, id, elapse_ms, proc, due};
            return id ? id : 1;
        }
    }
    user::timers.push_back(user::Timer{window, id, elapse_ms, proc, due});
    return id ? id : 1;
}

BOOL KillTimer(HWND window, UINT id) {
    size_t before = user::timers.size();
    std::erase_if(user::timers, [&](const user::Timer& t) { return t.hwnd == window && t.id == id; });
    return user::timers.size() != before;
}
