// A pixel point: two signed 16-bit coordinates, laid out as the platform's POINT so that
// arrays of points go straight to the polygon calls.
#pragma once

#include "platform/win16/types.h"

using Point = POINT;
