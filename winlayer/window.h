// A framework window: an object that configures create_params, makes its window with
// create(), binds itself to it through window word 0 and subclasses it, so that 32 window
// messages reach virtual handlers. Every handler returns a 16-bit flag: non-zero when it
// took the message; otherwise the previous window procedure sees it.
#pragma once

#include "platform/win16.h"
#include "utility/point.h"
#include "winlayer/message_record.h"
#include "winlayer/rect.h"

class Window {
public:
    // Resets the class record and the window fields of create_params; a null class name
    // is "KWT_MAIN_WIN".
    explicit Window(const char* class_name = nullptr);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The virtual operations, in the order of the virtual table.

    // Frees the object only; a window that is still alive is unbound from it (its own
    // procedure back in place, window word 0 cleared) so that no message reaches it again.
    virtual ~Window();
    // DestroyWindow of the handle.
    virtual void destroy();
    // The message to dispatch(); when no handler took it, the previous window procedure.
    virtual LRESULT handle_message(MessageRecord& m);
    // WM_ACTIVATE and WM_ACTIVATEAPP: wParam and the high word of lParam.
    virtual int16_t on_activate(WPARAM state, WORD minimised);
    virtual int16_t on_close();
    virtual int16_t on_enable(WPARAM enabled);
    // The framework object of the window losing the focus (null when it has none).
    virtual int16_t on_set_focus(Window* losing);
    // WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_DEADCHAR, WM_SYSKEYDOWN.
    virtual int16_t on_key(MessageRecord& m);
    // The framework object of the window gaining the focus (null when it has none).
    virtual int16_t on_kill_focus(Window* gaining);
    virtual int16_t on_init_menu(MenuRecord& menu);
    // wParam and the low word of lParam.
    virtual int16_t on_menu_select(WPARAM item, WORD flags);
    // The ten messages WM_MOUSEMOVE .. WM_MBUTTONDBLCLK: the message, the cursor (signed
    // low and high words of lParam) and the key state.
    virtual int16_t on_mouse(UINT message, Point at, WPARAM keys);
    // The client area's new position (signed low and high words of lParam).
    virtual int16_t on_move(int16_t x, int16_t y);
    virtual int16_t on_paint();
    // Asked by FrameWindow::on_close; the base agrees (1).
    virtual int16_t can_close();
    // Nothing calls it; the base returns 1.
    virtual int16_t spare();
    // The client rectangle's origin with right = left + new width and bottom = top + new
    // height, and the size type.
    virtual int16_t on_size(Rect& area, WPARAM type);
    virtual int16_t on_timer(WPARAM id);
    // Every message outside the table.
    virtual int16_t on_other(MessageRecord& m);
    // WM_COMMAND: the id and the notification code; WM_SYSCOMMAND other than SC_SCREENSAVE
    // and SC_CLOSE: the command and 0.
    virtual int16_t on_command(WPARAM id, WORD code);

    // Registers the class unless it exists, makes the window from create_params (a non-null
    // title is stored there first) and subclasses it. Messages sent while the window is
    // being made reach the class procedure, not the object. False when no window was made.
    bool create(const char* title = nullptr);
    // The framework object bound to a window; null for a null handle or a window that no
    // framework object owns.
    static Window* from_handle(HWND window);
    // Calls the handler of a message of the table; answers its flag.
    int16_t dispatch(MessageRecord& m);

    HWND hwnd = 0;
    // The class procedure that subclassing replaced.
    WNDPROC prev_proc = nullptr;
};

// The window procedure of every framework window: the bound object's handle_message, or 0
// for a window without one.
LRESULT window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
