// The clocks: the run-time clock at 18.2 ticks a second, milliseconds, calendar time.
#pragma once

#include "platform/win16/types.h"
