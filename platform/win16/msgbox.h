// MessageBox and MessageBeep.
#pragma once

#include "platform/win16/types.h"
