// "s": the settings dialog from the running saver.
#include "app/commands.h"
#include "app/dialogs.h"
#include "app/password_prompt.h"
#include "app/saver_win.h"
#include "app/wake.h"
#include "winlayer/app.h"
#include "winlayer/cursor.h"
#include "winlayer/statics.h"

namespace {

void stop_for_dialog(SaverWin& w) {
    w.stepping = 0;
    w.set_on_top(0);
    if (cursor_hidden) show_cursor(1);
    dialog_open = 1;
}

void resume_after_dialog(SaverWin& w) {
    get_cursor_pos(start_point);
    if (cursor_hidden) show_cursor(0);
    dialog_open = 0;
    w.set_on_top(w.stay_on_top);
    w.stepping = 1;
    invalidate(w);
}

}  // namespace

void open_settings(SaverWin& w) {
    // The settings would otherwise hand the locked screen to anyone in front of it.
    if (w.password.length() && !prompt_password(w)) {
        invalidate(w);
        return;
    }
    stop_for_dialog(w);
    const int16_t ignored_votes = w.ignore_votes;
    w.dialog_up = 1;
    DialogBox(app.instance, options_dialog, w.hwnd, options_dlg_proc);
    w.dialog_up = 0;
    // Read whatever OPTIONS answered: its sub-dialogs save on their own.
    w.load_settings();
    if (w.ignore_votes != ignored_votes) w.load_votes();
    finish_picture(w);
    w.make_avail_savers();
    resume_after_dialog(w);
}
