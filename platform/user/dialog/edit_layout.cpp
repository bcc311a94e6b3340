/*
 * Computes an edit control's line breaks and converts between x positions and text offsets, using
 * a table of character widths instead of a DC. char_widths fills the table once per font; the
 * other functions then work from it. Lines are offsets into the text and leave out the "\r\n"
 * between them.
 */
#include "platform/user/dialog/edit_layout.h"

#include "platform/win16.h"

namespace user::dialog {
namespace {

// The length of the first line of a paragraph (no "\r\n" inside) in the width.
size_t first_line_length(std::string_view para, int16_t width, const CharWidths& widths) {
    int32_t x = 0;
    size_t after_spaces = 0;  // a break after a run of spaces that fits
    for (size_t i = 0; i < para.size(); ++i) {
        x += widths.advance[static_cast<unsigned char>(para[i])];
        if (para[i] == ' ') {
            while (i + 1 < para.size() && para[i + 1] == ' ') ++i;
            after_spaces = i + 1;
            continue;
        }
        // Breaks after the last spaces, or inside a word that has none before it. With 10-pixel
        // characters and a width of 35, "ab cd" passes the edge at 'c' (40) and gives 3. At least
        // one character is taken, or wrap_lines would not advance.
        if (x > width) return after_spaces ? after_spaces : (i ? i : 1);
    }
    return para.size();
}

}  // namespace

int16_t CharWidths::extent(std::string_view s) const {
    int32_t x = 0;
    for (char c : s) x += advance[static_cast<unsigned char>(c)];
    // Stops at the largest int16_t, since a wrapped negative width would upset the scrolling.
    return int16_t(x > INT16_MAX ? INT16_MAX : x);
}

CharWidths char_widths(HDC dc) {
    CharWidths w;
    GetCharWidth(dc, 0, 255, w.advance.data());
    return w;
}

std::vector<EditLine> wrap_lines(std::string_view text, int16_t width, const CharWidths& widths) {
    std::vector<EditLine> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find("\r\n", start);
        std::string_view para =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        size_t pos = 0;
        // Runs once even for an empty paragraph: "a\r\n" gives the lines {0, 1} and {3, 0}.
        do {
            size_t n = first_line_length(para.substr(pos), width, widths);
            lines.push_back(EditLine{start + pos, n});
            pos += n;
        } while (pos < para.size());
        if (end == std::string_view::npos) break;
        start = end + 2;
    }
    return lines;
}

size_t line_of(const std::vector<EditLine>& lines, size_t pos) {
    size_t found = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].start <= pos) found = i;
    return found;
}

size_t position_at(std::string_view text, const EditLine& line, int16_t x, const CharWidths& widths) {
    int32_t left = 0;
    for (size_t i = 0; i < line.length; ++i) {
        int16_t w = widths.advance[static_cast<unsigned char>(text[line.start + i])];
        // The middle of a character divides its two sides: for one from 20 to 30, x = 24 gives the
        // offset before it and 25 the one after.
        if (x < left + w / 2) return line.start + i;
        left += w;
    }
    return line.start + line.length;
}

}  // namespace user::dialog
