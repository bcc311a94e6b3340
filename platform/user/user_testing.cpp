// The test hooks of USER and the clocks.
#include "platform/testing/user_testing.h"

#include <string>

#include "platform/backend/presenter.h"
#include "platform/gdi/screen.h"
#include "platform/user/activation.h"
#include "platform/user/clock_control.h"
#include "platform/user/cursor_icon.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint_state.h"
#include "platform/user/pump.h"
#include "platform/user/timers.h"
#include "platform/user/window_table.h"

namespace user_testing {

namespace {
std::vector<Logged> log;
// Answers and names are kept by slot; logged_proc<N> reads answers[N].
Answer answers[8] = {};
std::string class_names[8];
int class_count = 0;

// A window procedure gets no argument that tells which class it serves, so each slot has its own
// instantiation. The message is logged before it is answered, so messages sent while answering it
// follow it in the log. An answer that returns true supplies the result; otherwise DefWindowProc
// does.
template <int N>
LRESULT logged_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    log.push_back(Logged{h, m, w, l});
    LRESULT r = 0;
    if (answers[N] && answers[N](h, m, w, l, &r)) return r;
    return DefWindowProc(h, m, w, l);
}
constexpr WNDPROC logged_procs[8] = {logged_proc<0>, logged_proc<1>, logged_proc<2>,
                                     logged_proc<3>, logged_proc<4>, logged_proc<5>,
                                     logged_proc<6>, logged_proc<7>};
}  // namespace

// Windows go before the classes, because each window holds a pointer into the class table. The
// virtual clock and the screen of the wanted size are set up before the presenter is asked for.
void reset(int16_t width, int16_t height, int16_t depth, uint32_t step_ms) {
    log.clear();
    class_count = 0;
    user::reset_windows();
    user::reset_program_classes();
    user::detail::paint_count = 0;
    user::reset_queue();
    user::reset_timers();
    user::reset_input();
    user::reset_activation();
    user::reset_cursor();
    user::pump::reset();
    backend::shutdown();
    clock_control::set_virtual(true, step_ms);
    gdi::init_screen(width, height, depth);
    backend::presenter();
}

void set_message_check_hook(void (*hook)()) { user::detail::message_check_hook = hook; }

void key(uint8_t vk, bool down, uint8_t ch, bool dead) {
    user::KeyEvent k;
    k.vk = vk;
    k.down = down;
    k.layout_char = ch;
    k.dead = dead;
    user::post_key(k);
}

void key_press(uint8_t vk, uint8_t ch) {
    key(vk, true, ch);
    key(vk, false);
}

void mouse_move(int16_t x, int16_t y) { user::post_mouse_move(x, y); }
void mouse_button(int button, bool down) { user::post_mouse_button(button, down); }

// The move comes first so that both button events happen at (x, y).
void click(int button, int16_t x, int16_t y) {
    mouse_move(x, y);
    mouse_button(button, true);
    mouse_button(button, false);
}

void set_virtual_clock(uint32_t step_ms) { clock_control::set_virtual(true, step_ms); }
void set_real_clock() { clock_control::set_virtual(false, 0); }
void advance_clock(uint32_t ms) { clock_control::advance(ms); }
void set_virtual_calendar(int32_t seconds) { clock_control::set_virtual_calendar(seconds); }

// Removes messages without dispatching them. WM_PAINT is never collected: when it turns up, the
// ranges below and above it are tried, and the loop ends once neither has a message.
std::vector<MSG> drain(HWND filter) {
    std::vector<MSG> out;
    MSG m;
    while (PeekMessage(&m, filter, 0, 0, PM_REMOVE)) {
        if (m.message == WM_PAINT) {
            // WM_PAINT stays until painted: look past it for the rest.
            if (!PeekMessage(&m, filter, 0, WM_PAINT - 1, PM_REMOVE) &&
                !PeekMessage(&m, filter, WM_PAINT + 1, 0xFFFF, PM_REMOVE))
                break;
        }
        out.push_back(m);
    }
    return out;
}

// Runs at most `limit` messages through translation and dispatch. Each is first looked at without
// removal, so the loop can stop in front of a WM_PAINT and leave it pending. WM_QUIT is recorded
// but not dispatched.
std::vector<MSG> pump(int limit) {
    std::vector<MSG> out;
    MSG m;
    while (limit-- > 0 && PeekMessage(&m, 0, 0, 0, PM_NOREMOVE) && m.message != WM_PAINT) {
        PeekMessage(&m, 0, 0, 0, PM_REMOVE);
        out.push_back(m);
        if (m.message == WM_QUIT) break;
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    return out;
}


std::vector<Logged>& message_log() { return log; }

// Slots are handed out in turn, so eight classes can have their own answers at once: the ninth
// gets 8 % 8 = 0, and windows still using slot 0's procedure are then answered by it. Registering
// a name again also takes a new slot.
void register_logged_class(const char* name, UINT style, HBRUSH background, Answer answer) {
    int slot = class_count++ % 8;
    answers[slot] = answer;
    class_names[slot] = name;
    // An earlier class of this name would make RegisterClass fail.
    UnregisterClass(name, 1);
    WNDCLASS wc{style, logged_procs[slot], 0, 8, 1, 0, LoadCursor(0, IDC_ARROW), background, nullptr,
                class_names[slot].c_str()};
    RegisterClass(&wc);
}

// Message numbers in the order of arrival; a window of 0 takes those of all windows.
std::vector<UINT> logged_messages(HWND window) {
    std::vector<UINT> out;
    for (const Logged& l : log)
        if (!window || l.hwnd == window) out.push_back(l.message);
    return out;
}

bool cursor_visible() { return user::shown_cursor() != backend::Cursor::Hidden; }

}  // namespace user_testing
