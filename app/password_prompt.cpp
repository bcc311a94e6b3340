// The PASSWORD prompt over the running saver, and the wake-up that closes the saver only
// for the right password.
#include "app/password_prompt.h"

#include "app/dialogs.h"
#include "app/dialogs_common.h"
#include "app/password.h"
#include "app/saver_win.h"
#include "app/wake.h"
#include "winlayer/app.h"
#include "winlayer/cursor.h"
#include "winlayer/statics.h"

namespace {

void show_prompt_cursor(int16_t on) {
    if (swin && cursor_hidden) show_cursor(on);
}

}  // namespace

int16_t prompt_password(SaverWin& w) {
    w.dialog_up = 1;
    w.stepping = 0;
    show_prompt_cursor(1);
    dialog_open = 1;
    typed_password[0] = 0;
    const int16_t result = DialogBox(app.instance, password_dialog, w.hwnd, password_dlg_proc);
    // The dialog ends with 1 on OK and 0 on Cancel, and DialogBox gives -1 on failure, so only OK
    // reaches the comparison. It must come before the wipe.
    const int16_t matched = result == 1 && password_matches(w.password, typed_password);
    wipe(typed_password, sizeof typed_password);
    show_prompt_cursor(0);
    dialog_open = 0;
    get_cursor_pos(start_point);
    w.stepping = 1;
    w.dialog_up = 0;
    return matched;
}

void SaverWin::ask_password() {
    // While stepping is 0, paint returns without invalidating; a refused prompt therefore
    // invalidates the window to start the ticks again.
    if (prompt_password(*this))
        SendMessage(hwnd, WM_CLOSE, 0, 0);
    else
        invalidate(*this);
}
