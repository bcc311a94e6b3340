/*
 * Builds the template of the dialog that asks for the password, with one edit, two buttons and the
 * program's icon.
 */
#include "platform/win16.h"
#include "platform/win16/dialog.h"
#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace resources {

kernel::DialogTemplate password_dialog() {
    kernel::DialogTemplate d;
    d.name = "PASSWORD";
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    d.x = 100, d.y = 100, d.cx = 174, d.cy = 87;
    d.caption = dialog_caption;
    // The icon can stand last because it has no WS_TABSTOP: Tab goes from the edit to OK and
    // Cancel.
    d.controls = {
        left_text(-1, "&Password:", {55, 22, 34, 8}),
        edit(104, {99, 20, 43, 12}),
        default_push_button(1, "&OK", {54, 51, 28, 14}),
        push_button(2, "&Cancel", {116, 51, 28, 14}),
        icon("App_Icon", 13, 22),
    };
    return d;
}

}  // namespace resources
