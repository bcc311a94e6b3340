// An edit control's state, and where its text lies in its client area.
#pragma once

#include <string>
#include <vector>

#include "platform/user/dialog/edit_buffer.h"
#include "platform/user/dialog/edit_layout.h"
#include "platform/win16.h"

namespace user::dialog {

struct EditState {
    EditBuffer buffer;
    CharWidths widths;  // the system font's
    int16_t line_height = 16;
    char password = 0;  // shown for each character (0: the text itself)
    bool multi_line = false;
    bool focused = false;
    bool caret_on = false;  // the blinking caret is drawn now
    bool dragging = false;  // the mouse extends the selection (capture)
    int16_t scroll_x = 0;   // single line: pixels scrolled off on the left
    size_t first_line = 0;  // multi-line: the top line shown
    std::vector<EditLine> lines{EditLine{}};

    // What is drawn: the text, or the password character for each of its characters.
    std::string shown() const { return password ? std::string(buffer.text().size(), password) : buffer.text(); }
};

// The formatting rectangle: the client area less its margins (a single line sits in the
// middle of it).
RECT text_box(HWND edit, const EditState& s);
// How many lines the box shows (at least one).
size_t visible_lines(HWND edit, const EditState& s);
// The caret's top-left corner in client coordinates.
POINT caret_point(HWND edit, const EditState& s);
void paint_edit(HWND edit, const EditState& s);
// Inverts the caret's pixels (blinking).
void invert_caret(HWND edit, const EditState& s);

}  // namespace user::dialog
