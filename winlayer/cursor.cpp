/*
 * Reads and sets the system cursor; a shift of 19 pixels on an axis still counts as unmoved, 20 as
 * moved.
 */
#include "winlayer/cursor.h"

#include "platform/win16.h"

void get_cursor_pos(Point& out) { GetCursorPos(&out); }

int16_t mouse_moved(const Point& from) {
    Point now{0, 0};
    GetCursorPos(&now);
    const int32_t dx = int32_t(now.x) - from.x;
    const int32_t dy = int32_t(now.y) - from.y;
    return (dx > 19 || dx < -19 || dy > 19 || dy < -19) ? 1 : 0;
}

void show_cursor(int16_t on) { SetCursor(on ? LoadCursor(0, IDC_ARROW) : HCURSOR(0)); }
