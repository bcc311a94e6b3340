/*
 * Turns an id, a text and a box into a kernel::DialogControl. The public makers pick the window
 * class and the style bits of their kind, then hand them to one private helper, which adds the
 * bits common to child windows and unpacks the box. No state is kept between calls, so a template
 * may call them in the order its list needs.
 */
#include "resources/dialog_controls.h"

#include "platform/win16.h"
#include "platform/win16/dialog.h"

namespace resources {
namespace {

constexpr uint32_t child = WS_CHILD | WS_VISIBLE;
constexpr int16_t no_id = -1;

kernel::DialogControl control(const char* cls, int16_t id, const char* text, uint32_t style, Box b) {
    return kernel::DialogControl{cls, text, id, child | style, b.x, b.y, b.cx, b.cy};
}

}  // namespace

kernel::DialogControl push_button(int16_t id, const char* text, Box box) {
    return control("BUTTON", id, text, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, box);
}

kernel::DialogControl default_push_button(int16_t id, const char* text, Box box) {
    return control("BUTTON", id, text, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, box);
}

kernel::DialogControl group_box(int16_t id, const char* text, Box box) {
    return control("BUTTON", id, text, BS_GROUPBOX | WS_GROUP, box);
}

// In Windows a group runs from a control with WS_GROUP up to the next one with it. Passing true
// for 203 and false for 204 and 205 therefore makes one group of three, within which the arrow
// keys move and checking one button clears the others.
kernel::DialogControl auto_radio_button(int16_t id, const char* text, Box box, bool first_of_group) {
    return control("BUTTON", id, text, BS_AUTORADIOBUTTON | (first_of_group ? WS_GROUP | WS_TABSTOP : 0), box);
}

kernel::DialogControl auto_check_box_left_text(int16_t id, const char* text, Box box) {
    return control("BUTTON", id, text, BS_AUTOCHECKBOX | BS_LEFTTEXT | WS_TABSTOP | WS_GROUP, box);
}

kernel::DialogControl left_text(int16_t id, const char* text, Box box) {
    return control("STATIC", id, text, SS_LEFT | WS_GROUP, box);
}

kernel::DialogControl centred_text(int16_t id, const char* text, Box box) {
    return control("STATIC", id, text, SS_CENTER | WS_GROUP, box);
}

// extra_style is only ORed in, so a caller can add bits but not take the default ones away.
kernel::DialogControl edit(int16_t id, Box box, uint32_t extra_style) {
    return control("EDIT", id, "", ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | extra_style,
                   box);
}

// ES_AUTOHSCROLL is left out, so long lines wrap at the right edge instead of scrolling sideways.
kernel::DialogControl multi_line_edit(int16_t id, Box box) {
    return control("EDIT", id, "",
                   ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, box);
}

// For SS_ICON the text is the name of the icon resource, not words to display.
kernel::DialogControl icon(const char* icon_name, int16_t x, int16_t y) {
    return control("STATIC", no_id, icon_name, SS_ICON, Box{x, y, 0, 0});
}

}  // namespace resources
