/*
 * Builds the template of the second options dialog: a column of check boxes, a framed message
 * editor and two buttons, listed in the order in which Tab visits them rather than by position.
 */
#include "platform/win16.h"
#include "platform/win16/dialog.h"
#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace resources {

kernel::DialogTemplate more_options_dialog() {
    kernel::DialogTemplate d;
    d.name = "REG_OPTIONS";
    d.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    d.x = 3, d.y = 14, d.cx = 178, d.cy = 185;
    d.caption = dialog_caption;
    // Coordinates count from the dialog, not from the group box, so moving the frame means moving
    // its contents too. The frame spans 70 to 154 vertically; the edit (86 to 122) and the hint
    // (126 to 146) fit inside.
    d.controls = {
        push_button(1, "&Save", {120, 4, 46, 14}),
        auto_check_box_left_text(201, "Hide &Mouse Cursor:", {10, 2, 100, 12}),
        auto_check_box_left_text(210, "Ignore Mouse for &Wake-up:", {10, 14, 100, 12}),
        auto_check_box_left_text(212, "Sta&y on Top", {10, 26, 100, 12}),
        auto_check_box_left_text(211, "Ignore &Votes:", {10, 38, 100, 12}),
        auto_check_box_left_text(213, "&Use Tessivox:", {10, 52, 100, 12}),
        group_box(206, "&Text (eg message 1;msg 2;msg3):", {10, 70, 160, 84}),
        multi_line_edit(207, {16, 86, 148, 36}),
        centred_text(-1, "(Messages are separated by a semi-colon, and will be displayed at random)",
                     {16, 126, 148, 20}),
        push_button(2, "&Cancel", {120, 26, 46, 14}),
    };
    return d;
}

}  // namespace resources
