// USER: window classes and windows, messages and input, cursor, dialogs, metrics.
#pragma once

#include "platform/win16/types.h"
