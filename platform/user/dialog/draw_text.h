// Text in a rectangle, as controls draw their captions: lines broken between words to fit
// the width, aligned left, centred or right, optionally centred vertically, with the
// mnemonic's character underlined. Drawn in the DC's font, colours and background mode.
#pragma once

#include <string_view>

#include "platform/win16.h"

namespace user::dialog {

enum TextFlags : UINT {
    text_left = 0x00,
    text_centre = 0x01,
    text_right = 0x02,
    text_vcentre = 0x04,    // single line, centred vertically
    text_wrap = 0x10,       // break lines between words to fit the width
    text_no_prefix = 0x20,  // "&" is shown as it is
};

// Draws the text and answers the rectangle the text covers.
RECT draw_text(HDC dc, std::string_view text, const RECT& box, UINT flags);
// The rectangle the text would cover, drawing nothing.
RECT measure_text(HDC dc, std::string_view text, const RECT& box, UINT flags);
// The height of a line of the DC's font.
int16_t line_height(HDC dc);

}  // namespace user::dialog
