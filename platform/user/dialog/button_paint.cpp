/*
 * Draws a button from a ButtonLook snapshot and keeps no state between calls. paint_button sets up
 * the font and background, then chooses by type: a push button with raised or sunken edges, a box
 * or circle with text beside it, or a group frame with its title set into the top line. The
 * helpers work in pixels on rectangles whose right and bottom edges lie outside the shape. Text
 * goes through draw_text, which answers the rectangle it used, and the focus rectangle is fitted
 * to that.
 */
#include "platform/user/dialog/button_paint.h"

#include <algorithm>

#include "platform/user/dialog/control_paint.h"
#include "platform/user/dialog/draw_text.h"
#include "platform/win16/dialog.h"

namespace user::dialog {
namespace {

// radio_picture has this many rows and columns, so another size needs a new picture.
constexpr int16_t box_size = 12;  // check boxes and radio buttons
constexpr int16_t box_gap = 4;    // between the box and its text

// The radio button's circle: '#' the outline, 'o' the ring inside it (black while pressed),
// '.' the inside, '*' the dot of a checked button.
constexpr const char* radio_picture[box_size] = {
    "    ####    ", "  ##oooo##  ", " #oo....oo# ", " #o.****.o# ", "#o.******.o#", "#o.******.o#",
    "#o.******.o#", "#o.******.o#", " #o.****.o# ", " #oo....oo# ", "  ##oooo##  ", "    ####    ",
};

RECT inset(const RECT& r, int16_t by) {
    return RECT{int16_t(r.left + by), int16_t(r.top + by), int16_t(r.right - by), int16_t(r.bottom - by)};
}

COLORREF text_colour(const ButtonLook& look, COLORREF normal) {
    return look.enabled ? normal : GetSysColor(COLOR_GRAYTEXT);
}

void focus_around(HDC dc, RECT text, const RECT& limit) {
    // The text rectangle is a copy, widened by one pixel at each side; the limit then keeps the
    // focus rectangle off the button's edges.
    InflateRect(&text, 1, 0);
    RECT r;
    if (IntersectRect(&r, &text, &limit)) DrawFocusRect(dc, &r);
}

void paint_push(HDC dc, const RECT& all, const ButtonLook& look) {
    COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    bool is_default = (look.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    // The outer border leaves the corner pixels out, which rounds the button.
    fill(dc, int16_t(all.left + 1), all.top, int16_t(all.right - 1), int16_t(all.top + 1), frame);
    fill(dc, int16_t(all.left + 1), int16_t(all.bottom - 1), int16_t(all.right - 1), all.bottom, frame);
    fill(dc, all.left, int16_t(all.top + 1), int16_t(all.left + 1), int16_t(all.bottom - 1), frame);
    fill(dc, int16_t(all.right - 1), int16_t(all.top + 1), all.right, int16_t(all.bottom - 1), frame);
    // A default button has a second ring, and its face starts one pixel further in: a 50 x 14
    // button has the face (2, 2, 48, 12), against (1, 1, 49, 13) for a plain one.
    if (is_default) outline(dc, inset(all, 1), frame);
    RECT face = inset(all, is_default ? 2 : 1);
    fill(dc, face, GetSysColor(COLOR_BTNFACE));
    RECT text_box = face;
    // Pressed, the face has a shadow along the top and left only, and the text moves one pixel
    // right and down, so the button seems to sink.
    if (look.pressed) {
        COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        fill(dc, face.left, face.top, face.right, int16_t(face.top + 1), shadow);
        fill(dc, face.left, face.top, int16_t(face.left + 1), face.bottom, shadow);
        OffsetRect(&text_box, 1, 1);
    } else {
        raised_edge(dc, face, 1, 2);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text_colour(look, GetSysColor(COLOR_BTNTEXT)));
    RECT text = draw_text(dc, look.text, text_box, text_centre | text_vcentre);
    if (look.focused) focus_around(dc, text, inset(face, 2));
}

RECT check_box_rect(const RECT& all, const ButtonLook& look) {
    // Centres the box by height: 20 pixels leave 4 above it. In a control lower than 12 pixels the
    // box sticks out at the top.
    int16_t top = int16_t(all.top + (all.bottom - all.top - box_size) / 2);
    int16_t left = (look.style & BS_LEFTTEXT) ? int16_t(all.right - box_size) : all.left;
    return RECT{left, top, int16_t(left + box_size), int16_t(top + box_size)};
}

// In a control 100 wide the box takes 0 to 12 and the text starts at 16; with BS_LEFTTEXT the box
// takes 88 to 100 and the text ends at 84.
RECT text_rect_beside(const RECT& all, const RECT& box, const ButtonLook& look) {
    if (look.style & BS_LEFTTEXT) return RECT{all.left, all.top, int16_t(box.left - box_gap), all.bottom};
    return RECT{int16_t(box.right + box_gap), all.top, all.right, all.bottom};
}

void paint_check_box(HDC dc, const RECT& box, const ButtonLook& look) {
    COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    outline(dc, box, frame);
    // While pressed the border is two pixels thick, so the inside shrinks from 10 pixels square to
    // 8.
    int16_t border = look.pressed ? 2 : 1;
    if (look.pressed) outline(dc, inset(box, 1), frame);
    RECT inside = inset(box, border);
    // Filled whatever the check, which wipes an old cross. State 2 is a grey inside with no cross.
    fill(dc, inside, look.check == 2 ? GetSysColor(COLOR_BTNSHADOW) : GetSysColor(COLOR_WINDOW));
    if (look.check != 1) return;
    int16_t n = int16_t(inside.right - inside.left);
    // Two diagonals make the cross. With the inside 10 wide, the first row sets columns 0 and 9;
    // the -1 is there because right lies just outside.
    for (int16_t i = 0; i < n; ++i) {
        SetPixel(dc, int16_t(inside.left + i), int16_t(inside.top + i), frame);
        SetPixel(dc, int16_t(inside.right - 1 - i), int16_t(inside.top + i), frame);
    }
}

void paint_radio_box(HDC dc, const RECT& box, const ButtonLook& look) {
    COLORREF frame = GetSysColor(COLOR_WINDOWFRAME), inside = GetSysColor(COLOR_WINDOW);
    for (int16_t y = 0; y < box_size; ++y)
        for (int16_t x = 0; x < box_size; ++x) {
            char c = radio_picture[y][x];
            // Blanks are the corners outside the circle and keep the background already painted.
            if (c == ' ') continue;
            // A pixel that is not dark is still drawn, in the window colour, so the dot vanishes
            // when the check goes and the ring clears on release.
            bool dark = c == '#' || (c == 'o' && look.pressed) || (c == '*' && look.check);
            SetPixel(dc, int16_t(box.left + x), int16_t(box.top + y), dark ? frame : inside);
        }
}

void paint_with_box(HDC dc, const RECT& all, const ButtonLook& look, bool radio) {
    RECT box = check_box_rect(all, look);
    if (radio)
        paint_radio_box(dc, box, look);
    else
        paint_check_box(dc, box, look);
    SetBkMode(dc, OPAQUE);
    // Comes after control_colours, so grey replaces whatever text colour was chosen there.
    if (!look.enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    RECT text = draw_text(dc, look.text, text_rect_beside(all, box, look), text_left | text_vcentre);
    // Without text there is nothing to put the focus rectangle around.
    if (look.focused && !look.text.empty()) focus_around(dc, text, all);
}

void paint_group_box(HDC dc, const RECT& all, HBRUSH background, const ButtonLook& look) {
    int16_t lh = line_height(dc);
    // The top line runs through the middle of the title: with a line height of 16 it lies 8 pixels
    // down. Only the outline is drawn, leaving the inside alone.
    outline(dc, RECT{all.left, int16_t(all.top + lh / 2), all.right, all.bottom}, GetSysColor(COLOR_WINDOWFRAME));
    if (look.text.empty()) return;
    constexpr int16_t indent = 8, pad = 2;
    RECT text = measure_text(
        dc, look.text, RECT{int16_t(all.left + indent), all.top, all.right, int16_t(all.top + lh)}, text_left);
    // Clears a gap in the top line, two pixels wider than the title at each side, but stops short
    // of the frame's right edge.
    RECT behind{int16_t(text.left - pad), text.top, int16_t(std::min(text.right + pad, all.right - 1)),
                text.bottom};
    FillRect(dc, &behind, background);
    SetBkMode(dc, OPAQUE);
    if (!look.enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    draw_text(dc, look.text, RECT{text.left, text.top, all.right, text.bottom}, text_left);
}

}  // namespace

void paint_button(HWND button, HDC dc, const ButtonLook& look) {
    RECT all = client_rect(button);
    // The font is chosen before anything is drawn, since the group box takes its line height and
    // title width from the DC.
    HGDIOBJ old_font = select_dialog_font(dc);
    HBRUSH background = control_colours(button, dc, CTLCOLOR_BTN);
    DWORD type = look.style & BS_TYPEMASK;
    // A group box covers the area of the controls inside it, and filling that would paint over
    // them.
    if (type != BS_GROUPBOX) FillRect(dc, &all, background);
    switch (type) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: paint_push(dc, all, look); break;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: paint_with_box(dc, all, look, true); break;
        case BS_GROUPBOX: paint_group_box(dc, all, background, look); break;
        // Check boxes, and any type not named above.
        default: paint_with_box(dc, all, look, false); break;
    }
    // The DC is the caller's, so it gets its own font back.
    SelectObject(dc, old_font);
}

}  // namespace user::dialog
