// The saver window on activation: while the cursor is hidden, it is hidden again when the
// window becomes active and shown when another window does.
#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "winlayer/cursor.h"

int16_t SaverWin::on_activate(WPARAM state, WORD) {
    if (cursor_hidden) show_cursor(state ? 0 : 1);
    return 0;
}
