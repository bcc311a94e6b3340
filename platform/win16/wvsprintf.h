// wvsprintf: Windows' formatter, type-safe (%d/%u take 16-bit values, %ld/%lu 32-bit).
#pragma once

#include "platform/win16/types.h"
