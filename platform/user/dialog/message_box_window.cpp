/*
 * Builds a message box as a dialog template in memory and runs it with run_modal.
 * drawn_message_box picks the buttons from the type, layout measures the texts and places the
 * controls in pixels, and box_proc serves the dialog while it runs. The Box on drawn_message_box's
 * stack links them: its address travels in lParam to WM_INITDIALOG, is kept in a map by window
 * handle, and is looked up for WM_COMMAND until WM_DESTROY drops it.
 */
#include "platform/user/dialog/message_box_window.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/user/dialog/control_paint.h"
#include "platform/user/dialog/draw_text.h"
#include "platform/user/dialog/modal_loop.h"
#include "platform/win16/dialog.h"
#include "platform/win16/msgbox.h"

namespace user::dialog {
namespace {

// Must differ from the button ids, which run from 1 to 7, as box_proc finds the icon's control by
// it.
constexpr int16_t icon_control = 20;

struct Button {
    int16_t id;
    const char* text;
};

// An unlisted type gets OK alone, so the list is never empty; default_id_of counts on that when it
// takes size() - 1.
std::vector<Button> buttons_of(UINT type) {
    const Button ok{IDOK, "OK"}, cancel{IDCANCEL, "Cancel"}, abort{IDABORT, "&Abort"}, retry{IDRETRY, "&Retry"},
        ignore{IDIGNORE, "&Ignore"}, yes{IDYES, "&Yes"}, no{IDNO, "&No"};
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return {ok, cancel};
        case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
        case MB_YESNOCANCEL: return {yes, no, cancel};
        case MB_YESNO: return {yes, no};
        case MB_RETRYCANCEL: return {retry, cancel};
        default: return {ok};
    }
}

const char* icon_of(UINT type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND: return IDI_HAND;
        case MB_ICONQUESTION: return IDI_QUESTION;
        case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
        case MB_ICONASTERISK: return IDI_ASTERISK;
        default: return nullptr;
    }
}

struct Box {
    UINT type;
    std::vector<Button> buttons;
};

// Keyed by handle, so that each open box has its own entry; box_proc is given the Box only once,
// with WM_INITDIALOG.
std::unordered_map<HWND, const Box*>& open_boxes() {
    static std::unordered_map<HWND, const Box*> boxes;
    return boxes;
}

WORD default_id_of(const Box& box) {
    // MB_DEFBUTTON2 is 0x100, which gives index 1. An index past the end falls on the last button:
    // MB_DEFBUTTON3 with OK and Cancel gives 2, cut to 1, so Cancel.
    size_t which = std::min<size_t>((box.type & MB_DEFMASK) >> 8, box.buttons.size() - 1);
    return WORD(box.buttons[which].id);
}

bool has_button(const Box& box, int16_t id) {
    return std::any_of(box.buttons.begin(), box.buttons.end(), [id](const Button& b) { return b.id == id; });
}

BOOL box_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_INITDIALOG: {
            const Box* box = lparam_as<const Box>(lparam);
            open_boxes()[dialog] = box;
            if (const char* icon = icon_of(box->type))
                SendDlgItemMessage(dialog, icon_control, STM_SETICON, LoadIcon(0, icon), 0);
            MessageBeep(box->type & MB_ICONMASK);
            SetFocus(GetDlgItem(dialog, int16_t(default_id_of(*box))));
            // FALSE tells the dialog manager that the focus is already set; after TRUE it would
            // set the focus itself.
            return FALSE;
        }
        case WM_COMMAND: {
            auto found = open_boxes().find(dialog);
            if (found == open_boxes().end()) return FALSE;
            const Box& box = *found->second;
            auto id = int16_t(wparam);
            // Escape and closing arrive as IDCANCEL. With OK alone it turns into IDOK; with Yes
            // and No has_button refuses it, so EndDialog is not called and the box stays open.
            if (id == IDCANCEL && !has_button(box, IDCANCEL) && box.buttons.size() == 1) id = box.buttons[0].id;
            if (has_button(box, id)) EndDialog(dialog, id);
            return TRUE;
        }
        case WM_DESTROY: open_boxes().erase(dialog); return FALSE;
        default: return FALSE;
    }
}

kernel::DialogControl control(const char* cls, int16_t id, const std::string& text, DWORD style, const RECT& r) {
    return kernel::DialogControl{cls,
                                 text,
                                 id,
                                 WS_CHILD | WS_VISIBLE | style,
                                 r.left,
                                 r.top,
                                 int16_t(r.right - r.left),
                                 int16_t(r.bottom - r.top)};
}

// What the layout needs measured in the system font.
struct Measures {
    int16_t bx, by;    // the base units
    RECT text;         // the text broken to at most half the screen's width
    int16_t button_w;  // the widest button's text with room around it
    int16_t caption_w;
};

Measures measure(const MessageBoxCall& call, const Box& box) {
    DWORD units = GetDialogBaseUnits();
    Measures m{int16_t(LOWORD(units)), int16_t(HIWORD(units)), {}, 0, 0};
    HDC dc = GetDC(0);
    HGDIOBJ old = select_dialog_font(dc);
    // Half of a 640-pixel screen is 320; on screens narrower than 400 the limit stays at 200.
    RECT widest{0, 0, int16_t(std::max(GetSystemMetrics(SM_CXSCREEN) / 2, 200)), m.by};
    m.text = measure_text(dc, call.text, widest, text_wrap | text_no_prefix);
    // All buttons share one width, at least ten base units (80 pixels when bx is 8), and the
    // widest text widens them together.
    m.button_w = int16_t(m.bx * 10);
    for (const Button& b : box.buttons)
        m.button_w = std::max(m.button_w, int16_t(measure_text(dc, b.text, widest, 0).right + 2 * m.bx));
    m.caption_w = int16_t(LOWORD(GetTextExtent(dc, call.caption.c_str(), int16_t(call.caption.size()))));
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    return m;
}

// The layout in pixels: the icon top left, the text beside it (centred on the icon when it
// is shorter), the buttons in a row centred below.
kernel::DialogTemplate layout(const MessageBoxCall& call, const Box& box) {
    Measures m = measure(call, box);
    int16_t margin = int16_t(m.bx * 2), icon = GetSystemMetrics(SM_CXICON);
    kernel::DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.caption = call.caption;
    bool with_icon = icon_of(call.type) != nullptr;
    if (with_icon)
        t.controls.push_back(control("STATIC", icon_control, "", SS_ICON,
                                     RECT{margin, margin, int16_t(margin + icon), int16_t(margin + icon)}));
    // At least one line high, even when the text is empty.
    int16_t text_w = int16_t(m.text.right - m.text.left),
            text_h = std::max<int16_t>(int16_t(m.text.bottom - m.text.top), m.by);
    int16_t text_x = with_icon ? int16_t(margin * 2 + icon) : margin;
    // With an icon of 32, text 16 high and a margin of 16 the text starts at 16 + 8 = 24.
    int16_t text_y = int16_t(margin + (with_icon && text_h < icon ? (icon - text_h) / 2 : 0));
    t.controls.push_back(control("STATIC", -1, call.text, SS_LEFT | SS_NOPREFIX,
                                 RECT{text_x, text_y, int16_t(text_x + text_w + 1), int16_t(text_y + text_h)}));

    auto count = int16_t(box.buttons.size());
    int16_t gap = int16_t(m.bx * 2), button_h = int16_t(m.by * 14 / 8);
    // Three buttons of 80 with gaps of 16 take 3 * 80 + 2 * 16 = 272. The dialog is made at least
    // two margins wider than this, so left below is never less than one margin.
    int16_t row = int16_t(count * m.button_w + (count - 1) * gap);
    t.cx = std::max(
        {int16_t(text_x + text_w + margin), int16_t(row + 2 * margin), int16_t(m.caption_w + 4 * margin)});
    int16_t content_bottom = std::max<int16_t>(int16_t(text_y + text_h), with_icon ? int16_t(margin + icon) : 0);
    int16_t top = int16_t(content_bottom + margin), left = int16_t((t.cx - row) / 2);
    for (int16_t i = 0; i < count; ++i) {
        const Button& b = box.buttons[size_t(i)];
        int16_t x = int16_t(left + i * (m.button_w + gap));
        // The same default_id_of chooses the focus in box_proc, so the button made the default is
        // the one that starts with the focus.
        DWORD kind = WORD(b.id) == default_id_of(box) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        t.controls.push_back(control("BUTTON", b.id, b.text, kind | WS_TABSTOP | WS_GROUP,
                                     RECT{x, top, int16_t(x + m.button_w), int16_t(top + button_h)}));
    }
    t.cy = int16_t(top + button_h + margin * 3 / 4);
    return t;
}

}  // namespace

int16_t drawn_message_box(const MessageBoxCall& call) {
    Box box{call.type, buttons_of(call.type)};
    kernel::DialogTemplate t = layout(call, box);
    // Without an owner nothing keeps the box above the windows shown, topmost ones included
    // (a running saver that stays on top): it goes on top of them all.
    DialogSpec spec{&t, 0, call.owner, pointer_lparam(&box), true, true, call.owner == 0};
    int16_t result = run_modal(spec, box_proc);
    // run_modal answers -1 when the dialog cannot be made; MessageBox reports that as 0.
    return result < 0 ? 0 : result;
}

}  // namespace user::dialog
