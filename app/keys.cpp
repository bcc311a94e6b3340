// The saver window's keys. Key presses without a character: Ctrl wakes the saver, F3 asks
// for the relief design, F4 votes for the picture, F5 against it (Shift+F5 forgets every
// vote); any other such key and every release are ignored. Alt combinations, F10 and dead
// keys wake the saver; typed characters are commands (app/commands.h) or wake it.
#include "app/commands.h"
#include "app/saver_win.h"
#include "app/wake.h"
#include "designs/screen_relief/relief_last_run.h"

namespace {

void key_down(SaverWin& w, WPARAM key) {
    switch (key) {
    case VK_CONTROL:
        wake_up(w);
        break;
    case VK_F3:
        skip_picture(w);
        w.pending_design = 25;
        relief_last_run = kz_Date(0.0);
        break;
    case VK_F4:
        w.vote_for();
        w.make_avail_savers();
        break;
    case VK_F5:
        if (GetKeyState(VK_SHIFT) < 0)
            w.clear_votes();
        else
            w.vote_against();
        skip_picture(w);
        w.pending_design = 3;  // a restart with the erasing design
        w.make_avail_savers();
        break;
    default:
        break;
    }
}

}  // namespace

int16_t SaverWin::on_key(MessageRecord& m) {
    switch (m.message) {
    case WM_KEYDOWN:
        key_down(*this, m.wparam);
        break;
    case WM_SYSKEYDOWN:
    case WM_DEADCHAR:
        wake_up(*this);
        break;
    case WM_CHAR:
        if (!run_command(*this, char(m.wparam))) wake_up(*this);
        break;
    default:  // WM_KEYUP
        break;
    }
    return 1;
}
