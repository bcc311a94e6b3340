/*
 * Defines the single stored time that the header declares extern.
 */
#include "designs/screen_relief/relief_last_run.h"

kz_Date relief_last_run;
