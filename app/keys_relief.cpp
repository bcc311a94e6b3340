/*
 * Defines the shared relief date, which F3 resets to kz_Date(0.0).
 */
#include "app/keys_relief.h"

kz_Date relief_last_run;
