// The saver window's mouse: a move of more than 19 pixels in x or in y from the recorded
// point, or any button, wakes the saver; smaller moves become the new recorded point.
#include "app/saver_win.h"
#include "app/wake.h"
#include "winlayer/cursor.h"
#include "winlayer/statics.h"

int16_t SaverWin::on_mouse(UINT message, Point, WPARAM) {
    if ((message == WM_MOUSEMOVE && !mouse_moved(start_point)) || dialog_open) {
        get_cursor_pos(start_point);
        return 1;
    }
    if (!ignore_mouse) wake_up(*this);
    return 1;
}
