/*
 * Builds the template of the dialog for setting a password: a check box, three label and edit
 * pairs for the old password and the new one typed twice, two buttons and a warning.
 */
#include "platform/win16.h"
#include "platform/win16/dialog.h"
#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace resources {

kernel::DialogTemplate setup_password_dialog() {
    kernel::DialogTemplate d;
    d.name = "SETUP_PASSWORD";
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    d.x = 20, d.y = 21, d.cx = 190, d.cy = 174;
    d.caption = dialog_caption;
    // The labels have ids of their own, unlike texts made with -1, so code can address them
    // singly. The warning is listed last but appears near the top, at 22 to 50, between the check
    // box and the first label at 62.
    d.controls = {
        auto_check_box_left_text(128, "&Password Protected", {12, 6, 78, 10}),
        left_text(129, "O&ld Password:", {12, 62, 80, 14}),
        edit(123, {92, 62, 80, 14}, ES_PASSWORD),
        left_text(130, "&New Password:", {12, 80, 80, 14}),
        edit(124, {92, 80, 80, 14}, ES_PASSWORD),
        left_text(131, "&Retype New Password:", {12, 98, 80, 14}),
        edit(125, {92, 98, 80, 14}, ES_PASSWORD),
        default_push_button(1, "&OK", {12, 122, 40, 14}),
        push_button(2, "&Cancel", {92, 122, 40, 14}),
        centred_text(127,
                     "Warning: Security is not guaranteed because Mirovant ScreenSaver may crash and leave "
                     "your machine open. Use at your own risk.",
                     {10, 22, 160, 28}),
    };
    return d;
}

}  // namespace resources
