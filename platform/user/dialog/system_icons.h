// The pictures of the system's icons (IDI_APPLICATION, IDI_HAND, IDI_QUESTION,
// IDI_EXCLAMATION, IDI_ASTERISK), drawn by the layer in the Windows 3.1 manner.
#pragma once

#include <cstdint>

#include "platform/kernel/resources.h"

namespace user::dialog {

// The picture of the system icon with that id (32512 .. 32516), null for any other id.
const kernel::IconImage* system_icon_picture(uint16_t id);

}  // namespace user::dialog
