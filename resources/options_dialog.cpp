/*
 * Builds the template of the main options dialog: a framed choice of three speeds, a check box,
 * and a column of buttons, three of which carry the captions of further dialogs.
 */
#include "platform/win16.h"
#include "platform/win16/dialog.h"
#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace resources {

kernel::DialogTemplate options_dialog() {
    kernel::DialogTemplate d;
    d.name = "OPTIONS";
    d.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    d.x = 5, d.y = 13, d.cx = 197, d.cy = 137;
    d.caption = dialog_caption;
    // The three radio buttons must stay adjacent and in this order, since only 203 opens the
    // group. It ends at check box 209, which has WS_GROUP; a control without that bit placed
    // between would join the group.
    d.controls = {
        default_push_button(1, "&OK", {137, 7, 46, 16}),
        group_box(202, "&Speed:", {8, 2, 115, 54}),
        auto_radio_button(203, "&1 - Slower, Less Messy", {20, 12, 97, 12}, true),
        auto_radio_button(204, "&2 - All Drawings", {20, 26, 83, 12}, false),
        auto_radio_button(205, "&3 - Fast Mode", {20, 40, 85, 12}, false),
        auto_check_box_left_text(209, "Sa&fe Mode (Avoids some incompatibilities):", {4, 116, 156, 12}),
        push_button(223, "&More...", {137, 29, 46, 18}),
        push_button(126, "&Password...", {137, 51, 46, 18}),
        push_button(220, "&Bitmaps...", {137, 73, 46, 16}),
        push_button(2, "&Cancel", {137, 95, 46, 16}),
    };
    return d;
}

}  // namespace resources
