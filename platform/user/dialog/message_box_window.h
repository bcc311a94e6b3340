// MessageBox drawn as a dialog in the Windows 3.1 look: the icon of its type on the left,
// the text beside it broken into lines, the buttons of its type centred below, the whole
// centred on the screen; modal over its owner, above every window when it has none.
#pragma once

#include "platform/user/message_box.h"

namespace user::dialog {

// The button chosen: its id; Escape or closing answers Cancel where the box has it (OK
// for a box with only OK) and does nothing otherwise. 0 when the box cannot be made.
int16_t drawn_message_box(const MessageBoxCall& call);

}  // namespace user::dialog
