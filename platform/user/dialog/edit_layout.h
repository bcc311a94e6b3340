// Where an edit control's characters go: the font's advance widths, and the lines of a
// multi-line edit, broken at "\r\n" and, where a line is too wide, after its last space
// that fits (inside a word when none does). A line keeps the spaces it breaks after.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/win16/types.h"

namespace user::dialog {

struct CharWidths {
    std::array<int16_t, 256> advance{};
    int16_t extent(std::string_view s) const;
};
CharWidths char_widths(HDC dc);

struct EditLine {
    size_t start = 0;
    size_t length = 0;  // the line break not included
};

std::vector<EditLine> wrap_lines(std::string_view text, int16_t width, const CharWidths& widths);
// The line a position is on (the end of a line broken inside the text is the next line's start).
size_t line_of(const std::vector<EditLine>& lines, size_t pos);
// The position of the line nearest to x pixels from the line's start.
size_t position_at(std::string_view text, const EditLine& line, int16_t x, const CharWidths& widths);

}  // namespace user::dialog
