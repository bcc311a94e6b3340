// Dialogs that are the program's only windows (the settings and password modes): they
// open centred on the screen, and the presenter shows just them, each in a window of its
// size at its place (see backend::Presenter::set_view).
#pragma once

#include "platform/win16.h"

namespace user::dialog {

// No top-level window is visible (a dialog shown now would be the only window).
bool no_visible_windows();
// Tells the presenter what to show after a dialog was shown or hidden: only the dialogs
// (each of them, topmost first) when they are all that is visible; the whole screen when
// other windows are visible; when nothing is visible, what it shows now (the program is
// about to end or go on).
void update_lone_dialog_view();

}  // namespace user::dialog
