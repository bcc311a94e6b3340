/*
 * Builds the template of the dialog that asks for a bitmap directory: name, style, frame and
 * caption first, then the controls from the makers in dialog_controls.h, the whole returned by
 * value for registration.
 */
#include "platform/win16.h"
#include "platform/win16/dialog.h"
#include "resources/dialog_controls.h"
#include "resources/dialog_templates.h"

namespace resources {

kernel::DialogTemplate bitmaps_dialog() {
    kernel::DialogTemplate d;
    d.name = "BITMAPS";
    d.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    d.x = 7, d.y = 16, d.cx = 188, d.cy = 122;
    d.caption = dialog_caption;
    // The label comes directly before its edit because in Windows the mnemonic of a static text
    // moves the focus to the next tab stop.
    d.controls = {
        left_text(-1, "&Bitmaps Directory:", {8, 8, 65, 10}),
        edit(221, {8, 18, 166, 12}),
        auto_check_box_left_text(222, "Show &Often:", {8, 34, 78, 12}),
        push_button(1, "&Save", {8, 80, 46, 14}),
        push_button(2, "&Cancel", {80, 80, 46, 14}),
        left_text(-1,
                  "In 256-color mode, bitmaps will be displayed using the colors currently in use by Mirovant.",
                  {8, 52, 162, 20}),
    };
    return d;
}

}  // namespace resources
