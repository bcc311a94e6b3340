// The program's icon "APP_ICON": a kaleidoscope, a round pattern mirrored eight ways.
#pragma once

#include "platform/kernel/resources.h"

namespace resources {

kernel::IconImage app_icon();

}  // namespace resources
