// What tests may reach of the layer: screens of a given size and depth, pixels, PNG,
// live-object counts, injected input, the virtual clock, captured message boxes.
#pragma once

#include "platform/testing/gdi_testing.h"
#include "platform/testing/user_testing.h"
#include "platform/user/message_box.h"
