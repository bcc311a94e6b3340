/*
 * Carries out what input asks of the saver window: closing it, through the password prompt when
 * one is set, or moving on from the running picture.
 */
#include "app/wake.h"

#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"

void wake_up(SaverWin& w) {
    if (w.password.length())
        w.ask_password();
    else
        SendMessage(w.hwnd, WM_CLOSE, 0, 0);
}

void skip_picture(SaverWin& w) {
    if (w.current_saver) w.current_saver->skip();
}

void finish_picture(SaverWin& w) {
    if (!w.current_saver) return;
    w.current_saver->skip();
    spread_life = 0;
}

// FALSE leaves the background unerased before the repaint.
void invalidate(SaverWin& w) { InvalidateRect(w.hwnd, nullptr, FALSE); }
