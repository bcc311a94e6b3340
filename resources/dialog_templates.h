// The program's dialogs as templates, in dialog units, their controls in tab order.
#pragma once

#include "platform/kernel/resources.h"

namespace resources {

// Every dialog's caption.
constexpr const char* dialog_caption = "Mirovant ScreenSaver";

kernel::DialogTemplate options_dialog();         // "OPTIONS"
kernel::DialogTemplate more_options_dialog();    // "REG_OPTIONS", behind "&More..."
kernel::DialogTemplate bitmaps_dialog();         // "BITMAPS"
kernel::DialogTemplate setup_password_dialog();  // "SETUP_PASSWORD"
kernel::DialogTemplate password_dialog();        // "PASSWORD"

}  // namespace resources
