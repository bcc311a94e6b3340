// KERNEL's file calls (_lopen, _lcreat, _lread, _lwrite, _llseek, _lclose) and the environment.
#pragma once

#include "platform/win16/types.h"
