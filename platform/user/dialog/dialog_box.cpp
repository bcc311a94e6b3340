// DialogBox and EndDialog: a template of the program's resources run as a modal dialog.
#include "platform/kernel/resources.h"
#include "platform/user/dialog/dialog_state.h"
#include "platform/user/dialog/modal_loop.h"
#include "platform/win16/dialog.h"

int16_t DialogBox(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc) {
    const kernel::DialogTemplate* layout = kernel::find_dialog(instance, name);
    if (!layout) return -1;
    return user::dialog::run_modal(user::dialog::DialogSpec{layout, instance, owner, 0, false}, proc);
}

BOOL EndDialog(HWND dialog, int16_t result) {
    user::dialog::DialogState* state = user::dialog::find_dialog(dialog);
    if (!state) return FALSE;
    state->ended = true;
    state->result = result;
    return TRUE;
}
