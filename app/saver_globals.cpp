/*
 * Defines the globals the running saver shares, all starting null or zero.
 */
#include "app/saver_globals.h"

SaverWin* swin = nullptr;
int16_t cursor_hidden = 0;
int16_t dialog_open = 0;

uint32_t duration_total = 0;
uint32_t units_since_clear = 0;
int32_t prior_rand = 0;

int16_t spread_mode = 0;
float run_fraction = 0;
