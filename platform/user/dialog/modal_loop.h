// Running a dialog modally: the owner disabled, the dialog shown over the pixels it keeps,
// its messages read until EndDialog, then the owner enabled again (so that it becomes the
// active window), the dialog hidden over the pixels put back, and destroyed.
#pragma once

#include "platform/user/dialog/dialog_create.h"

namespace user::dialog {

// EndDialog's result; -1 when the dialog cannot be made.
int16_t run_modal(const DialogSpec& spec, DLGPROC proc);

}  // namespace user::dialog
