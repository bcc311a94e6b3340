// Makers of dialog controls as the resource compiler would lay them out: each kind with
// the styles it gets by default (buttons, check boxes and edits are tab stops starting a
// group of their own; a radio group starts at its first button; texts start groups).
// Positions and sizes are in dialog units.
#pragma once

#include <cstdint>

#include "platform/kernel/resources.h"

namespace resources {

struct Box {
    int16_t x, y, cx, cy;
};

kernel::DialogControl push_button(int16_t id, const char* text, Box box);
kernel::DialogControl default_push_button(int16_t id, const char* text, Box box);
kernel::DialogControl group_box(int16_t id, const char* text, Box box);
// The first button of a radio group starts the group and is its tab stop.
kernel::DialogControl auto_radio_button(int16_t id, const char* text, Box box, bool first_of_group);
// Check boxes with their text on the left of the box.
kernel::DialogControl auto_check_box_left_text(int16_t id, const char* text, Box box);
kernel::DialogControl left_text(int16_t id, const char* text, Box box);
kernel::DialogControl centred_text(int16_t id, const char* text, Box box);
// A single-line edit that scrolls horizontally; extra_style adds ES_PASSWORD and the like.
kernel::DialogControl edit(int16_t id, Box box, uint32_t extra_style = 0);
// A multi-line edit with a vertical scroll bar.
kernel::DialogControl multi_line_edit(int16_t id, Box box);
// An icon of the program's resources; the control takes the icon's size.
kernel::DialogControl icon(const char* icon_name, int16_t x, int16_t y);

}  // namespace resources
