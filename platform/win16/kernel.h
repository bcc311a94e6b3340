// KERNEL: profile files, file calls, clock, environment, global memory, version, module strings.
#pragma once

#include "platform/win16/types.h"
