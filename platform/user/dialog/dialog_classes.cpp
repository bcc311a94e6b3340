/*
 * Registers the window classes dialogs are built from and tests windows against class names.
 * create_dialog calls ensure_dialog_classes before it makes any window, so repeated calls must do
 * no harm.
 */
#include "platform/user/dialog/dialog_classes.h"

#include <strings.h>

#include "platform/user/window_class.h"
#include "platform/user/window_table.h"

namespace user::dialog {
namespace {

void register_one(const char* name, UINT style, WNDPROC proc, const char* cursor) {
    // Keeps a second call from registering the class again.
    if (find_class(0, name)) return;
    WNDCLASS wc{style, proc, 0, 0, 0, 0, LoadCursor(0, cursor), 0, nullptr, name};
    register_system_class(wc);
}

}  // namespace

void ensure_dialog_classes() {
    // CS_SAVEBITS: a dialog puts back the pixels it covered when it goes (see save_bits.h).
    register_one(dialog_class, CS_SAVEBITS, dialog_window_proc, IDC_ARROW);
    register_one(button_class, CS_DBLCLKS, button_proc, IDC_ARROW);
    register_one(static_class, 0, static_proc, IDC_ARROW);
    register_one(edit_class, CS_DBLCLKS, edit_proc, IDC_IBEAM);
}

// Goes by the class name, not the procedure, so a subclassed control still counts; a handle
// without a window gives false.
bool is_class(HWND window, const char* name) {
    const Window* w = find_window(window);
    return w && w->cls && strcasecmp(w->cls->name.c_str(), name) == 0;
}

}  // namespace user::dialog
