// What the C run-time of the time gave: directory search, maths with the matherr hook.
#pragma once

#include "platform/win16/types.h"
