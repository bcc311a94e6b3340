// The clock of the screen relief design (design 25): when it last drew its relief; 0 (the
// start of the date scale) when the program starts. The design draws only when 15 minutes
// have passed since; F3 sets it back to 0 so that the relief comes as soon as the design
// runs. The design's class reaches it as ScreenReliefSaver::last_run.
#pragma once

#include "utility/kz_date.h"

extern kz_Date relief_last_run;
