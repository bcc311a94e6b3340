// The window framework's message flow: every framework window is subclassed with
// window_proc, which finds the bound object through window word 0 and calls its
// handle_message; dispatch() turns the 32 messages of its table into virtual calls, and
// what no handler takes goes on to the class procedure that subclassing replaced.
#include "winlayer/window.h"

#include "winlayer/app.h"
#include "winlayer/rect.h"
#include "winlayer/create_params.h"

namespace {

// Offset of the object pointer in the window's extra bytes, which the constructor reserves with
// cbWndExtra.
constexpr int16_t object_word = 0;

Window* bound_object(HWND window) {
    return reinterpret_cast<Window*>(GetWindowLong(window, object_word));
}

// The cast keeps the sign: a low word of 0xFFFF is -1, as for a point left of the origin.
int16_t low_signed(LPARAM l) { return int16_t(LOWORD(DWORD(l))); }
int16_t high_signed(LPARAM l) { return int16_t(HIWORD(DWORD(l))); }

}  // namespace

// Fills the shared create_params, which create() reads later. Changes to class or style belong
// between the two calls, and constructing another Window in between overwrites them. The module
// statics must already be built, since app and create_params live there.
Window::Window(const char* class_name) {
    WNDCLASS& wc = create_params.window_class;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = DefWindowProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 4;
    wc.hInstance = app.instance;
    wc.hIcon = 0;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = class_name ? class_name : "KWT_MAIN_WIN";
    create_params.title = nullptr;
    create_params.style = 0;
    create_params.ex_style = 0;
    create_params.rect = Rect(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);
    create_params.parent = nullptr;
    create_params.menu = 0;
    create_params.param = nullptr;
}

// Unbinds only if the handle is still a window and still carries this object, since the window may
// be gone or its handle reused. The window itself is not destroyed.
Window::~Window() {
    if (hwnd && IsWindow(hwnd) && bound_object(hwnd) == this) {
        SetWindowLong(hwnd, object_word, 0);
        if (prev_proc) SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(prev_proc));
    }
}

void Window::destroy() { DestroyWindow(hwnd); }

bool Window::create(const char* title) {
    CreateParams& p = create_params;
    // A null title keeps whatever create_params already holds.
    if (title) p.title = title;
    WNDCLASS found{};
    const char* name = p.window_class.lpszClassName;
    // Looks among the program's own classes, then the system's. A class found there is used as
    // registered, and the fields of window_class other than its name and instance have no effect.
    if (!GetClassInfo(app.instance, name, &found) && !GetClassInfo(0, name, &found))
        RegisterClass(&p.window_class);
    // right and bottom are inclusive here: a rectangle of 0, 0, 639, 479 makes a window of 640 x
    // 480.
    hwnd = CreateWindowEx(p.ex_style, name, p.title, p.style, p.rect.left, p.rect.top,
                          int16_t(p.rect.right - p.rect.left + 1), int16_t(p.rect.bottom - p.rect.top + 1),
                          p.parent ? p.parent->hwnd : HWND(0), p.menu, p.window_class.hInstance, p.param);
    if (!hwnd) return false;
    // Saved before the replacement; read afterwards it would be window_proc itself, and untaken
    // messages would call it endlessly.
    prev_proc = reinterpret_cast<WNDPROC>(GetWindowLong(hwnd, GWL_WNDPROC));
    SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&window_proc));
    SetWindowLong(hwnd, object_word, reinterpret_cast<LONG_PTR>(this));
    return true;
}

Window* Window::from_handle(HWND window) {
    // Only a window running the framework's procedure has an object in word 0; any other
    // window's first word is not a pointer to trust.
    if (!window || GetWindowLong(window, GWL_WNDPROC) != reinterpret_cast<LONG_PTR>(&window_proc))
        return nullptr;
    // Null also once the destructor has cleared the word.
    return bound_object(window);
}

LRESULT window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    MessageRecord m{message, wparam, lparam, 0};
    Window* w = Window::from_handle(window);
    return w ? w->handle_message(m) : 0;
}

// For a taken message the answer is m.result, which window_proc starts at 0. Of the handlers,
// on_key and on_other get the record and can set another result.
LRESULT Window::handle_message(MessageRecord& m) {
    if (dispatch(m)) return m.result;
    return CallWindowProc(prev_proc, hwnd, m.message, m.wparam, m.lparam);
}

int16_t Window::dispatch(MessageRecord& m) {
    const UINT id = m.message;
    if (id >= WM_MOUSEFIRST && id <= WM_MOUSELAST)
        return on_mouse(id, Point{low_signed(m.lparam), high_signed(m.lparam)}, m.wparam);
    switch (id) {
        // Destroying any framework window whose messages come here quits the program, child
        // windows included. The 0 still lets the previous procedure see the message.
        case WM_DESTROY: app.quit(0); return 0;
        case WM_MOVE: return on_move(low_signed(m.lparam), high_signed(m.lparam));
        case WM_SIZE: {
            Rect area;
            client_rect(area, this);
            // The message carries the new size, not corners: low word 640 and high word 480 at
            // origin 0, 0 give right 640 and bottom 480, exclusive here unlike in create().
            area.right = int16_t(area.left + LOWORD(DWORD(m.lparam)));
            area.bottom = int16_t(area.top + HIWORD(DWORD(m.lparam)));
            return on_size(area, m.wparam);
        }
        case WM_ACTIVATE:
        // Both messages share the handler, which is not told which one arrived.
        case WM_ACTIVATEAPP: return on_activate(m.wparam, HIWORD(DWORD(m.lparam)));
        case WM_SETFOCUS: return on_set_focus(from_handle(HWND(m.wparam)));
        case WM_KILLFOCUS: return on_kill_focus(from_handle(HWND(m.wparam)));
        case WM_ENABLE: return on_enable(m.wparam);
        case WM_PAINT: return on_paint();
        case WM_CLOSE: return on_close();
        // Left to the previous procedure without asking on_other.
        case WM_SYSCOLORCHANGE:
        case WM_NCACTIVATE: return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_DEADCHAR:
        case WM_SYSKEYDOWN: return on_key(m);
        case WM_COMMAND: return on_command(m.wparam, HIWORD(DWORD(m.lparam)));
        case WM_SYSCOMMAND:
            // A framework window neither starts another screen saver nor closes from its
            // system menu.
            if (m.wparam == SC_SCREENSAVE || m.wparam == SC_CLOSE) return 1;
            return on_command(m.wparam, 0);
        case WM_TIMER: return on_timer(m.wparam);
        case WM_INITMENU: {
            // Lives only for this call, so a handler must not keep the reference.
            MenuRecord menu{HMENU(m.wparam)};
            return on_init_menu(menu);
        }
        case WM_MENUSELECT: return on_menu_select(m.wparam, LOWORD(DWORD(m.lparam)));
        default: return on_other(m);
    }
}

// The base handlers decline by returning 0, so a derived class overrides just what it needs and
// the previous procedure does the rest.
int16_t Window::on_activate(WPARAM, WORD) { return 0; }
// Where the previous procedure is DefWindowProc, declining WM_CLOSE makes it destroy the window.
int16_t Window::on_close() { return 0; }
int16_t Window::on_enable(WPARAM) { return 0; }
int16_t Window::on_set_focus(Window*) { return 0; }
int16_t Window::on_key(MessageRecord&) { return 0; }
int16_t Window::on_kill_focus(Window*) { return 0; }
int16_t Window::on_init_menu(MenuRecord&) { return 0; }
int16_t Window::on_menu_select(WPARAM, WORD) { return 0; }
int16_t Window::on_mouse(UINT, Point, WPARAM) { return 0; }
int16_t Window::on_move(int16_t, int16_t) { return 0; }
// An override that returns non-zero must validate the update region itself, as BeginPaint does, or
// WM_PAINT keeps coming.
int16_t Window::on_paint() { return 0; }
// Unlike the handlers' flag, 1 here is consent, not a message taken.
int16_t Window::can_close() { return 1; }
int16_t Window::spare() { return 1; }
int16_t Window::on_size(Rect&, WPARAM) { return 0; }
int16_t Window::on_timer(WPARAM) { return 0; }
int16_t Window::on_other(MessageRecord&) { return 0; }
int16_t Window::on_command(WPARAM, WORD) { return 0; }
