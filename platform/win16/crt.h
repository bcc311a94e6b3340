// The C run-time of the time: its clock, directory search, wvsprintf, maths with matherr.
#pragma once

#include "platform/win16/types.h"
