// The EDIT class: a single line that scrolls sideways to keep the caret in view, or with
// ES_MULTILINE lines broken to the width that scroll up and down (and a scroll bar with
// WS_VSCROLL). It takes typed characters up to its limit (EM_LIMITTEXT; a beep and
// EN_MAXTEXT beyond), Backspace, Delete, the arrows, Home, End and, on several lines, Page
// Up and Page Down (Shift extends the selection); Ctrl+Enter starts a new line. A click
// puts the caret, dragging selects. ES_PASSWORD or EM_SETPASSWORDCHAR show one character
// for each; WM_GETTEXT always gives the text. The caret blinks while it has the focus.
#include <algorithm>
#include <cstring>

#include "platform/user/dialog/child_window.h"
#include "platform/user/dialog/control_paint.h"
#include "platform/user/dialog/control_registry.h"
#include "platform/user/dialog/dialog_classes.h"
#include "platform/user/dialog/edit_state.h"
#include "platform/user/dialog/scroll_bar.h"
#include "platform/win16/dialog.h"
#include "platform/win16/msgbox.h"

namespace user::dialog {
namespace {

constexpr UINT blink_timer = 1;
constexpr UINT blink_ms = 530;

// Holds one state per edit window, from WM_NCCREATE to WM_NCDESTROY; edit_proc makes and erases
// the entries.
ControlRegistry<EditState>& edits() {
    static ControlRegistry<EditState> registry;
    return registry;
}

DWORD style_of(HWND edit) { return DWORD(GetWindowLong(edit, GWL_STYLE)); }

// The largest first_line that still fills the view: 10 lines with 4 visible give 6. The comparison
// comes first because the unsigned subtraction would wrap when all lines fit.
size_t last_first_line(HWND edit, const EditState& s) {
    size_t shown = visible_lines(edit, s);
    return s.lines.size() > shown ? s.lines.size() - shown : 0;
}

// Must run after a change to the text, the width or the password character. The lines are cut from
// shown() but looked up with buffer offsets, so the two strings must match byte for byte in
// position. Each branch leaves at least one line, which the code indexing s.lines relies on.
void relayout(HWND edit, EditState& s) {
    RECT box = text_box(edit, s);
    std::string shown = s.shown();
    if (s.multi_line)
        s.lines = wrap_lines(shown, int16_t(box.right - box.left), s.widths);
    else
        s.lines = {EditLine{0, shown.size()}};
    // A shorter text can leave first_line beyond the last full view, so it is pulled back.
    s.first_line = std::min(s.first_line, last_first_line(edit, s));
}

// Scrolls so that the caret shows: a third of the width at a time sideways, a line at a
// time up and down.
void keep_caret_in_view(HWND edit, EditState& s) {
    if (s.multi_line) {
        size_t line = line_of(s.lines, s.buffer.caret());
        size_t shown = visible_lines(edit, s);
        if (line < s.first_line) s.first_line = line;
        if (line >= s.first_line + shown) s.first_line = line - shown + 1;
        return;
    }
    RECT box = text_box(edit, s);
    int16_t width = int16_t(box.right - box.left);
    std::string shown = s.shown();
    int16_t x = s.widths.extent(std::string_view(shown).substr(0, s.buffer.caret()));
    int16_t total = s.widths.extent(shown);
    if (x < s.scroll_x) s.scroll_x = int16_t(std::max(0, x - width / 3));
    // With a width of 90 and the caret at 100, scroll_x becomes 100 - 90 + 30 = 40, which leaves a
    // third of the box free to the right of the caret.
    if (x > s.scroll_x + width) s.scroll_x = int16_t(x - width + width / 3);
    // Closes a gap after the end of the text: a total of 100 in a width of 90 brings a scroll_x of
    // 40 back to 10.
    if (s.scroll_x > 0 && total - s.scroll_x < width) s.scroll_x = int16_t(std::max(0, total - width));
}

void repaint(HWND edit, EditState& s) {
    keep_caret_in_view(edit, s);
    InvalidateRect(edit, nullptr, FALSE);
    // The bar lies right of the client area, which InvalidateRect does not reach, so it is painted
    // directly.
    if (s.multi_line && (style_of(edit) & WS_VSCROLL))
        paint_scroll_bar(edit, int16_t(s.first_line), int16_t(last_first_line(edit, s)));
}

// The caret shows at once after every change, and blinks from then on.
void restart_blink(HWND edit, EditState& s) {
    if (!s.focused) return;
    s.caret_on = true;
    // Setting a timer with the same id replaces the running one, so the caret stays lit for a full
    // interval after each keystroke.
    SetTimer(edit, blink_timer, blink_ms, nullptr);
}

// The order matters: repaint finds the caret's line in s.lines, so relayout goes first, and the
// parent is told last, when the state is complete and it may query the control.
void changed(HWND edit, EditState& s) {
    relayout(edit, s);
    restart_blink(edit, s);
    repaint(edit, s);
    notify_parent(edit, EN_CHANGE);
}

void moved(HWND edit, EditState& s) {
    restart_blink(edit, s);
    repaint(edit, s);
}

void insert(HWND edit, EditState& s, std::string_view text) {
    bool all_fitted = s.buffer.replace_selection(text);
    if (!all_fitted) {
        MessageBeep(0);
        notify_parent(edit, EN_MAXTEXT);
    }
    changed(edit, s);
}

void on_char(HWND edit, EditState& s, WPARAM ch) {
    DWORD style = style_of(edit);
    // Backspace arrives as 0x08 and has to be taken before the filter for control characters
    // below.
    if (ch == VK_BACK) {
        if (s.buffer.erase_back()) changed(edit, s);
        return;
    }
    // Ctrl+Enter arrives as 0x0A and starts a new line in any multi-line edit; a plain Enter does
    // so with ES_WANTRETURN and is otherwise dropped by the filter below.
    if (s.multi_line && (ch == 0x0A || (ch == VK_RETURN && (style & ES_WANTRETURN)))) {
        insert(edit, s, "\r\n");
        return;
    }
    if (ch < 0x20 || ch == 0x7F) return;
    char c = char(ch);
    // Just the ASCII letters are converted, 'a' (97) to 'A' (65); accented characters pass
    // unchanged.
    if ((style & ES_UPPERCASE) && c >= 'a' && c <= 'z') c = char(c - 32);
    if ((style & ES_LOWERCASE) && c >= 'A' && c <= 'Z') c = char(c + 32);
    insert(edit, s, std::string_view(&c, 1));
}

// The position `lines` lines up or down from the caret at the caret's x.
size_t vertical_move(HWND edit, const EditState& s, int32_t lines) {
    size_t line = line_of(s.lines, s.buffer.caret());
    auto target = size_t(std::clamp<int32_t>(int32_t(line) + lines, 0, int32_t(s.lines.size()) - 1));
    // caret_point answers client coordinates while position_at counts from the start of the line,
    // so the left edge of the box is taken off.
    int16_t x = int16_t(caret_point(edit, s).x - text_box(edit, s).left);
    return position_at(s.shown(), s.lines[target], x, s.widths);
}

void on_key_down(HWND edit, EditState& s, WPARAM key) {
    bool shift = GetKeyState(VK_SHIFT) < 0;
    const EditBuffer& b = s.buffer;
    // Refers into s.lines, which changed() rebuilds, so it must not be used after the Delete case
    // has erased something.
    const EditLine& line = s.lines[line_of(s.lines, b.caret())];
    auto page = int32_t(visible_lines(edit, s));
    size_t to = b.caret();
    switch (key) {
        case VK_LEFT: to = b.before(b.caret()); break;
        case VK_RIGHT: to = b.after(b.caret()); break;
        case VK_HOME: to = line.start; break;
        case VK_END: to = line.start + line.length; break;
        case VK_UP: to = s.multi_line ? vertical_move(edit, s, -1) : to; break;
        case VK_DOWN: to = s.multi_line ? vertical_move(edit, s, 1) : to; break;
        case VK_PRIOR: to = s.multi_line ? vertical_move(edit, s, -page) : to; break;
        case VK_NEXT: to = s.multi_line ? vertical_move(edit, s, page) : to; break;
        case VK_DELETE:
            if (s.buffer.erase_forward()) changed(edit, s);
            return;
        // Other keys, Shift itself among them, leave before move_caret, which would otherwise
        // collapse the selection.
        default: return;
    }
    s.buffer.move_caret(to, shift);
    moved(edit, s);
}

// Turns a mouse position into a text offset. Points outside the text are brought to the nearest
// line and to that line's start or end, so a drag may leave the window.
size_t position_at_point(HWND edit, const EditState& s, LPARAM at) {
    auto x = int16_t(LOWORD(DWORD(at))), y = int16_t(HIWORD(DWORD(at)));
    RECT box = text_box(edit, s);
    std::string shown = s.shown();
    if (!s.multi_line) return position_at(shown, s.lines[0], int16_t(x - box.left + s.scroll_x), s.widths);
    // With the box at 2, 16-pixel lines and first_line 3, y = 40 gives 38 / 16 + 3 = row 5. A
    // point well above the box gives a negative quotient, so dragging there reaches lines scrolled
    // out of view. The max avoids a division by zero.
    int32_t row = (y - box.top) / std::max<int16_t>(s.line_height, 1) + int32_t(s.first_line);
    auto line = size_t(std::clamp<int32_t>(row, 0, int32_t(s.lines.size()) - 1));
    return position_at(shown, s.lines[line], int16_t(x - box.left), s.widths);
}

// Moves the view and leaves the caret where it is. It does not go through repaint(), whose
// keep_caret_in_view would pull the view straight back to the caret.
void scroll(HWND edit, EditState& s, WPARAM how) {
    auto first = int32_t(s.first_line), last = int32_t(last_first_line(edit, s));
    auto page = int32_t(visible_lines(edit, s));
    switch (how) {
        case SB_LINEUP: --first; break;
        case SB_LINEDOWN: ++first; break;
        case SB_PAGEUP: first -= page; break;
        case SB_PAGEDOWN: first += page; break;
        case SB_TOP: first = 0; break;
        case SB_BOTTOM: first = last; break;
        default: return;
    }
    // first may have run below 0 or past last by a line or a page, and is clamped while still
    // signed.
    s.first_line = size_t(std::clamp(first, 0, last));
    InvalidateRect(edit, nullptr, FALSE);
    paint_scroll_bar(edit, int16_t(s.first_line), int16_t(last));
}

// A click on the scroll bar, which lies right of the client area.
bool scroll_bar_click(HWND edit, EditState& s, LPARAM at) {
    if (!s.multi_line || !(style_of(edit) & WS_VSCROLL)) return false;
    POINT p{int16_t(LOWORD(DWORD(at))), int16_t(HIWORD(DWORD(at)))};
    switch (scroll_bar_hit(edit, p, int16_t(s.first_line), int16_t(last_first_line(edit, s)))) {
        // A click beside the client area that hits no part of the bar still counts as handled, so
        // it does not move the caret.
        case ScrollHit::None: return p.x >= client_rect(edit).right;
        // Sent as a message, so that clicks and WM_VSCROLL from elsewhere take the same path
        // through scroll().
        case ScrollHit::LineUp: SendMessage(edit, WM_VSCROLL, SB_LINEUP, 0); break;
        case ScrollHit::LineDown: SendMessage(edit, WM_VSCROLL, SB_LINEDOWN, 0); break;
        case ScrollHit::PageUp: SendMessage(edit, WM_VSCROLL, SB_PAGEUP, 0); break;
        case ScrollHit::PageDown: SendMessage(edit, WM_VSCROLL, SB_PAGEDOWN, 0); break;
        case ScrollHit::Thumb: break;
    }
    return true;
}

void mouse_down(HWND edit, EditState& s, LPARAM at) {
    // Comes before the focus is taken: a click on the bar scrolls without moving the focus or the
    // caret.
    if (scroll_bar_click(edit, s, at)) return;
    if (GetFocus() != edit) SetFocus(edit);
    // Code run by the focus change may move the focus elsewhere; then no drag starts and the mouse
    // is not captured.
    if (GetFocus() != edit) return;
    s.buffer.move_caret(position_at_point(edit, s, at), GetKeyState(VK_SHIFT) < 0);
    s.dragging = true;
    // The capture brings mouse moves and the button's release here even when the pointer is
    // outside the window.
    SetCapture(edit);
    moved(edit, s);
}

void mouse_move(HWND edit, EditState& s, LPARAM at) {
    if (!s.dragging) return;
    size_t to = position_at_point(edit, s, at);
    // Many moves stay on the same character; leaving here avoids a repaint for each of them.
    if (to == s.buffer.caret()) return;
    // Extending keeps the anchor that mouse_down set, so the selection runs from the click to the
    // pointer.
    s.buffer.move_caret(to, true);
    moved(edit, s);
}

void focus_changed(HWND edit, EditState& s, bool focused) {
    s.focused = focused;
    s.caret_on = focused;
    if (focused) {
        SetTimer(edit, blink_timer, blink_ms, nullptr);
    } else {
        KillTimer(edit, blink_timer);
        // The drag ends with the focus, and the capture is given up just when this control's drag
        // took it.
        if (s.dragging) ReleaseCapture();
        s.dragging = false;
    }
    repaint(edit, s);
    notify_parent(edit, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

void blink(HWND edit, EditState& s) {
    // A timer message may still be queued after the focus has gone; it must not bring the caret
    // back.
    if (!s.focused) return;
    // invert_caret flips what is on the screen, so the flag and the inversion have to change
    // together.
    s.caret_on = !s.caret_on;
    invert_caret(edit, s);
}

void set_text(HWND edit, EditState& s, const char* text) {
    s.buffer.set_text(text ? text : "");
    s.scroll_x = 0;
    s.first_line = 0;
    changed(edit, s);
}

LRESULT copy_text(const EditState& s, WPARAM size, LPARAM buffer) {
    char* buf = lparam_as<char>(buffer);
    if (!buf || size == 0) return 0;
    // The size includes the terminating zero: a size of 5 with "abcdefg" copies 4 characters, adds
    // the zero and returns 4.
    size_t n = std::min(s.buffer.text().size(), size_t(size) - 1);
    std::memcpy(buf, s.buffer.text().data(), n);
    buf[n] = 0;
    return LRESULT(n);
}

// A start of 0xFFFF drops the selection at the caret, and an end of 0xFFFF stands for the end of
// the text, so 0 and 0xFFFF select everything with the caret at the end.
void set_selection(HWND edit, EditState& s, WPARAM no_scroll, LPARAM range) {
    WORD start = LOWORD(DWORD(range)), end = HIWORD(DWORD(range));
    size_t size = s.buffer.text().size();
    if (start == 0xFFFF)
        s.buffer.move_caret(s.buffer.caret(), false);
    else
        s.buffer.select(start, end == 0xFFFF ? size : end);
    InvalidateRect(edit, nullptr, FALSE);
    if (!no_scroll) keep_caret_in_view(edit, s);
    restart_blink(edit, s);
}

// A multi-line edit wants Enter with Ctrl held (and with ES_WANTRETURN) for a new line.
LRESULT dialog_code(HWND edit, const EditState& s, LPARAM message) {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    // The message pointer can be null when the query is not about a particular key; the general
    // codes are returned then.
    const MSG* m = lparam_as<MSG>(message);
    if (s.multi_line && m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN &&
        (GetKeyState(VK_CONTROL) < 0 || (style_of(edit) & ES_WANTRETURN)))
        code |= DLGC_WANTMESSAGE;
    return code;
}

// Measures the dialog font once and keeps the widths, which relayout needs for wrapping and so
// must come before it. It calls relayout and not changed(), so the parent gets no EN_CHANGE during
// creation.
void create(HWND edit, EditState& s, const CREATESTRUCT* cs) {
    DWORD style = style_of(edit);
    s.multi_line = style & ES_MULTILINE;
    // A multi-line edit ignores ES_PASSWORD; 0 means the text is shown as it is.
    s.password = (style & ES_PASSWORD) && !s.multi_line ? '*' : 0;
    HDC dc = GetDC(edit);
    HGDIOBJ old = select_dialog_font(dc);
    s.widths = char_widths(dc);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    s.line_height = tm.tmHeight;
    // The earlier font goes back into the DC before the DC is released.
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    s.buffer.set_text(cs && cs->lpszName ? cs->lpszName : "");
    relayout(edit, s);
}

LRESULT handle(HWND edit, EditState& s, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE: create(edit, s, lparam_as<CREATESTRUCT>(lparam)); return 0;
        case WM_PAINT: paint_edit(edit, s); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_NCPAINT:
            // The default frame is drawn first so that the scroll bar ends up on top of it.
            DefWindowProc(edit, message, wparam, lparam);
            if (s.multi_line && (style_of(edit) & WS_VSCROLL))
                paint_scroll_bar(edit, int16_t(s.first_line), int16_t(last_first_line(edit, s)));
            return 0;
        case WM_SIZE: relayout(edit, s); return 0;
        case WM_GETDLGCODE: return dialog_code(edit, s, lparam);
        case WM_SETTEXT: set_text(edit, s, lparam_as<const char>(lparam)); return TRUE;
        case WM_GETTEXT: return copy_text(s, wparam, lparam);
        case WM_GETTEXTLENGTH: return LRESULT(s.buffer.text().size());
        case WM_CHAR: on_char(edit, s, wparam); return 0;
        case WM_KEYDOWN: on_key_down(edit, s, wparam); return 0;
        case WM_SETFOCUS: focus_changed(edit, s, true); return 0;
        case WM_KILLFOCUS: focus_changed(edit, s, false); return 0;
        case WM_TIMER:
            if (wparam == blink_timer) blink(edit, s);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: mouse_down(edit, s, lparam); return 0;
        case WM_MOUSEMOVE: mouse_move(edit, s, lparam); return 0;
        case WM_LBUTTONUP:
            if (s.dragging) ReleaseCapture();
            s.dragging = false;
            return 0;
        case WM_VSCROLL: scroll(edit, s, wparam); return 0;
        case WM_ENABLE: repaint(edit, s); return 0;
        case EM_GETSEL: return MAKELONG(WORD(s.buffer.selection_start()), WORD(s.buffer.selection_end()));
        case EM_SETSEL: set_selection(edit, s, wparam, lparam); return 0;
        case EM_REPLACESEL:
            insert(edit, s, lparam_as<const char>(lparam) ? lparam_as<const char>(lparam) : "");
            return 0;
        // The limit holds for later insertions; text already longer stays as it is.
        case EM_LIMITTEXT: s.buffer.set_limit(wparam); return 0;
        case EM_SETPASSWORDCHAR:
            s.password = char(wparam);
            relayout(edit, s);
            repaint(edit, s);
            return 0;
        case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(s.password);
        case EM_GETLINECOUNT: return LRESULT(s.lines.size());
        case EM_GETFIRSTVISIBLELINE: return LRESULT(s.first_line);
        case EM_GETMODIFY: return s.buffer.modified() ? TRUE : FALSE;
        case EM_SETMODIFY: s.buffer.set_modified(wparam != 0); return 0;
        case WM_CANCELMODE: s.dragging = false; break;
        default: break;
    }
    return control_default(edit, message, wparam, lparam);
}

}  // namespace

// The state is made before the lookup, so WM_NCCREATE already finds it. Messages that come before
// it or after WM_NCDESTROY have no state and get the default handling.
LRESULT edit_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) edits().create(edit);
    EditState* s = edits().find(edit);
    if (message == WM_NCDESTROY) {
        edits().erase(edit);
        // The entry is gone, so the old pointer must not reach handle().
        s = nullptr;
    }
    return s ? handle(edit, *s, message, wparam, lparam) : control_default(edit, message, wparam, lparam);
}

}  // namespace user::dialog
