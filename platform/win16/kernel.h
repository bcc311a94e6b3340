// KERNEL: profile files, global memory, version, module handles and strings, free space.
#pragma once

#include "platform/win16/types.h"
