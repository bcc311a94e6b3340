// The cursor: its position, the wake-up test of a mouse move, and the arrow shown or
// removed (framework windows have no class cursor, so the setting stays until changed).
#pragma once

#include <cstdint>

#include "utility/point.h"

void get_cursor_pos(Point& out);
// 1 when the cursor lies more than 19 pixels from the point in x or in y (a per-axis
// test, not a distance), else 0.
int16_t mouse_moved(const Point& from);
// 1: the standard arrow; 0: no cursor.
void show_cursor(int16_t on);
