/*
 * Answers MessageBox and MessageBeep, letting a handler set by tests take over either call.
 * MessageBox packs its arguments into a MessageBoxCall, then tries the hook, the drawn box when
 * the presenter is "sdl", and the headless form last. The headless form prints the box and picks
 * its answer from a table of default buttons. The hooks are shared state that lasts until it is
 * set again.
 */
#include "platform/user/message_box.h"

#include <cstdio>
#include <string_view>

#include "platform/backend/presenter.h"
#include "platform/user/dialog/message_box_window.h"
#include "platform/win16/msgbox.h"

namespace user {
namespace {

std::function<int16_t(const MessageBoxCall&)>& box_hook() {
    static std::function<int16_t(const MessageBoxCall&)> hook;
    return hook;
}

std::function<void(UINT)>& beep_hook() {
    static std::function<void(UINT)> hook;
    return hook;
}

}  // namespace

int16_t default_answer(UINT type) {
    // One row per box kind, one column per default button; boxes with fewer than three buttons
    // repeat an answer to fill the row.
    static const int16_t buttons[][3] = {
        {IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},   {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL},      {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL},
    };
    const UINT kind = type & MB_TYPEMASK;
    // MB_YESNO | MB_DEFBUTTON2 is 0x104: kind 4, column 1, IDNO. A fourth default button falls
    // back to column 0.
    const UINT which = (type & MB_DEFMASK) >> 8;
    if (kind > MB_RETRYCANCEL) return IDOK;
    return buttons[kind][which < 3 ? which : 0];
}

int16_t headless_message_box(const MessageBoxCall& call) {
    std::fprintf(stderr, "[%s] %s\n", call.caption.c_str(), call.text.c_str());
    return default_answer(call.type);
}

void set_message_box_hook(std::function<int16_t(const MessageBoxCall&)> hook) { box_hook() = std::move(hook); }
void set_message_beep_hook(std::function<void(UINT)> hook) { beep_hook() = std::move(hook); }

}  // namespace user

int16_t MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    const user::MessageBoxCall call{owner, text ? text : "", caption ? caption : "Error", type};
    if (user::box_hook()) return user::box_hook()(call);
    // On a screen someone looks at the box is drawn; headless it is written out.
    if (std::string_view(backend::presenter().name()) == "sdl") return user::dialog::drawn_message_box(call);
    return user::headless_message_box(call);
}

void MessageBeep(UINT type) {
    if (user::beep_hook()) user::beep_hook()(type);
}
