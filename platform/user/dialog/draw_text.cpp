/*
 * Breaks text into lines, places each in a box and either draws it or just measures it. Both
 * public calls run through lay_out, so the measured rectangle agrees with the drawn one for the
 * same DC, box and flags. Mnemonic marks are stripped first; the line offsets and the mnemonic's
 * offset both refer to the stripped text. Widths come from the font selected in the DC, so the
 * caller must select it beforehand.
 */
#include "platform/user/dialog/draw_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/user/dialog/mnemonic.h"

namespace user::dialog {
namespace {

struct Line {
    size_t start, length;
};

int16_t extent(HDC dc, std::string_view s) {
    return s.empty() ? 0 : int16_t(LOWORD(GetTextExtent(dc, s.data(), int16_t(s.size()))));
}

// The longest start of the paragraph that fits the width, broken after a word when one
// fits, else inside the first word (one character at least).
size_t fitting_length(HDC dc, std::string_view para, int16_t width) {
    if (extent(dc, para) <= width) return para.size();
    size_t best_word_end = 0;
    for (size_t i = 1; i < para.size(); ++i) {
        // A candidate break is the first space after a word: in "one two three" that is 3, then 7.
        // The first candidate that is too wide ends the search.
        if (para[i] == ' ' && para[i - 1] != ' ') {
            if (extent(dc, para.substr(0, i)) > width) break;
            best_word_end = i;
        }
    }
    if (best_word_end) return best_word_end;
    // Starting at one character keeps break_paragraph moving forward even when the width is
    // narrower than a glyph.
    size_t n = 1;
    while (n < para.size() && extent(dc, para.substr(0, n + 1)) <= width) ++n;
    return n;
}

void break_paragraph(HDC dc, std::string_view text, size_t offset, int16_t width, bool wrap,
                     std::vector<Line>& out) {
    if (!wrap) {
        out.push_back(Line{offset, text.size()});
        return;
    }
    size_t pos = 0;
    // The body runs at least once, so an empty paragraph still yields an empty line and takes up
    // its height.
    do {
        size_t n = fitting_length(dc, text.substr(pos), width);
        out.push_back(Line{offset + pos, n});
        pos += n;
        while (pos < text.size() && text[pos] == ' ') ++pos;
    } while (pos < text.size());
}

std::vector<Line> break_lines(HDC dc, std::string_view text, int16_t width, bool wrap) {
    std::vector<Line> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        size_t stop = end == std::string_view::npos ? text.size() : end;
        // A line may end in "\n" or "\r\n"; the '\r' is left out so that it is neither measured
        // nor drawn.
        size_t content = (stop > start && text[stop - 1] == '\r') ? stop - 1 : stop;
        break_paragraph(dc, text.substr(start, content - start), start, width, wrap, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

void underline(HDC dc, int16_t x, int16_t y, int16_t width) {
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    int16_t ascent = tm.tmAscent;
    HPEN pen = CreatePen(PS_SOLID, 1, GetTextColor(dc));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveTo(dc, x, int16_t(y + ascent + 1));
    LineTo(dc, int16_t(x + width), int16_t(y + ascent + 1));
    SelectObject(dc, old);
    DeleteObject(pen);
}

RECT lay_out(HDC dc, std::string_view text, const RECT& box, UINT flags, bool draw) {
    PrefixedText p = (flags & text_no_prefix) ? PrefixedText{std::string(text), -1} : strip_prefix(text);
    int16_t width = int16_t(std::max(box.right - box.left, 1));
    std::vector<Line> lines = break_lines(dc, p.shown, width, flags & text_wrap);
    int16_t lh = line_height(dc);
    int16_t y = box.top;
    // With a 40-pixel box and one 16-pixel line the text starts (40 - 16) / 2 = 12 pixels below
    // the top.
    if (flags & text_vcentre) y = int16_t(box.top + (box.bottom - box.top - lh * int16_t(lines.size())) / 2);
    RECT bounds{0, 0, 0, 0};
    for (const Line& line : lines) {
        std::string_view s = std::string_view(p.shown).substr(line.start, line.length);
        int16_t w = extent(dc, s);
        int16_t x = box.left;
        if (flags & text_centre)
            x = int16_t(box.left + (box.right - box.left - w) / 2);
        else if (flags & text_right)
            x = int16_t(box.right - w);
        if (draw && !s.empty()) TextOut(dc, x, y, s.data(), int16_t(s.size()));
        // An offset of -1 means no mnemonic and turns into a huge size_t, so the sign is tested
        // before this value is used.
        auto u = size_t(p.underline);
        if (draw && p.underline >= 0 && u >= line.start && u < line.start + line.length)
            underline(dc, int16_t(x + extent(dc, s.substr(0, u - line.start))), y,
                      extent(dc, s.substr(u - line.start, 1)));
        RECT r{x, y, int16_t(x + w), int16_t(y + lh)};
        // A blank line's rectangle has no width and counts as empty, so the next line's rectangle
        // replaces it instead of being joined to it.
        if (IsRectEmpty(&bounds))
            bounds = r;
        else
            UnionRect(&bounds, &bounds, &r);
        y = int16_t(y + lh);
    }
    return bounds;
}

}  // namespace

RECT draw_text(HDC dc, std::string_view text, const RECT& box, UINT flags) {
    return lay_out(dc, text, box, flags, true);
}

RECT measure_text(HDC dc, std::string_view text, const RECT& box, UINT flags) {
    return lay_out(dc, text, box, flags, false);
}

int16_t line_height(HDC dc) {
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    return tm.tmHeight;
}

}  // namespace user::dialog
