// Drawing an edit control: its background and text in the colours WM_CTLCOLOR
// (CTLCOLOR_EDIT) gives (grey text while disabled), the selection in the highlight colours
// while it has the focus, and the caret, a one-pixel bar inverted on the screen.
#include <algorithm>

#include "platform/user/dialog/control_paint.h"
#include "platform/user/dialog/edit_state.h"
#include "platform/win16/dialog.h"

namespace user::dialog {
namespace {

constexpr int16_t margin_x = 2, margin_y = 1;

struct Colours {
    COLORREF text, background;
};

// Draws shown[from, to) at x, split at the selection's ends; answers where it stops.
int16_t draw_run(HDC dc, const EditState& s, const std::string& shown, size_t from, size_t to, int16_t x,
                 int16_t y, const Colours& normal) {
    bool selected_shown = s.focused && s.buffer.has_selection();
    // Clamping both ends cuts the run into three pieces, before, inside and after the selection,
    // and an empty piece is skipped. For the run 10 to 20 with 15 to 30 selected the cuts are 10,
    // 15, 20, 20: 15 to 20 is highlighted and the last piece is empty.
    size_t cuts[] = {from, std::clamp(s.buffer.selection_start(), from, to),
                     std::clamp(s.buffer.selection_end(), from, to), to};
    for (int i = 0; i < 3; ++i) {
        size_t a = cuts[i], b = cuts[i + 1];
        if (a >= b) continue;
        bool selected = selected_shown && i == 1;
        SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normal.text);
        SetBkColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHT) : normal.background);
        TextOut(dc, x, y, shown.data() + a, int16_t(b - a));
        // The advance comes from the same width table that caret_point sums, so text and caret
        // agree.
        x = int16_t(x + s.widths.extent(std::string_view(shown).substr(a, b - a)));
    }
    return x;
}

// The caret may stand just right of the text box, after the last character that fits.
void draw_caret(HDC dc, HWND edit, const EditState& s) {
    RECT box = text_box(edit, s);
    RECT all = client_rect(edit);
    int16_t saved = SaveDC(dc);
    // One pixel wider than paint_edit's clip: a caret at box.right would otherwise be cut away.
    IntersectClipRect(dc, box.left, all.top, int16_t(box.right + 1), all.bottom);
    POINT p = caret_point(edit, s);
    RECT caret{p.x, p.y, int16_t(p.x + 1), int16_t(p.y + s.line_height)};
    InvertRect(dc, &caret);
    RestoreDC(dc, saved);
}

}  // namespace

RECT text_box(HWND edit, const EditState& s) {
    RECT c = client_rect(edit);
    RECT box{int16_t(c.left + margin_x), int16_t(c.top + margin_y), int16_t(c.right - margin_x),
             int16_t(c.bottom - margin_y)};
    if (!s.multi_line) {
        // With a client height of 20 and a line height of 16 the line runs from 2 to 18.
        box.top = int16_t(c.top + (c.bottom - c.top - s.line_height) / 2);
        box.bottom = int16_t(box.top + s.line_height);
    }
    // A control narrower than its two margins gets an empty box, not one of negative width.
    if (box.right < box.left) box.right = box.left;
    return box;
}

size_t visible_lines(HWND edit, const EditState& s) {
    RECT box = text_box(edit, s);
    return size_t(std::max(1, (box.bottom - box.top) / std::max<int16_t>(s.line_height, 1)));
}

POINT caret_point(HWND edit, const EditState& s) {
    RECT box = text_box(edit, s);
    std::string shown = s.shown();
    size_t caret = s.buffer.caret();
    if (!s.multi_line)
        return POINT{int16_t(box.left - s.scroll_x + s.widths.extent(std::string_view(shown).substr(0, caret))),
                     box.top};
    size_t line = line_of(s.lines, caret);
    const EditLine& l = s.lines[line];
    int16_t x = int16_t(box.left + s.widths.extent(std::string_view(shown).substr(l.start, caret - l.start)));
    return POINT{x, int16_t(box.top + (int32_t(line) - int32_t(s.first_line)) * s.line_height)};
}

void paint_edit(HWND edit, const EditState& s) {
    const ControlPaint painting(edit, CTLCOLOR_EDIT);
    HDC dc = painting.dc;
    const RECT& all = painting.all;
    // Read before draw_run sets its own colours on the same DC.
    Colours normal{IsWindowEnabled(edit) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT), GetBkColor(dc)};
    RECT box = text_box(edit, s);
    int16_t saved = SaveDC(dc);
    IntersectClipRect(dc, box.left, all.top, box.right, all.bottom);
    SetBkMode(dc, OPAQUE);
    std::string shown = s.shown();
    if (!s.multi_line) {
        draw_run(dc, s, shown, 0, shown.size(), int16_t(box.left - s.scroll_x), box.top, normal);
    } else {
        // One line more than fits whole, so that a line cut off by the bottom edge is drawn too.
        size_t last = std::min(s.lines.size(), s.first_line + visible_lines(edit, s) + 1);
        for (size_t i = s.first_line; i < last; ++i) {
            int16_t y = int16_t(box.top + int32_t(i - s.first_line) * s.line_height);
            draw_run(dc, s, shown, s.lines[i].start, s.lines[i].start + s.lines[i].length, box.left, y, normal);
        }
    }
    RestoreDC(dc, saved);
    // Comes after RestoreDC, because IntersectClipRect can only narrow a clip and the text's clip
    // leaves out the column at box.right.
    if (s.focused && s.caret_on) draw_caret(dc, edit, s);
}

// caret_on is not changed here: the caller has to keep it in step with each inversion, since
// paint_edit draws the caret by it.
void invert_caret(HWND edit, const EditState& s) {
    HDC dc = GetDC(edit);
    draw_caret(dc, edit, s);
    ReleaseDC(edit, dc);
}

}  // namespace user::dialog
