/*
 * Default-constructed arrays hold one element at index 0 until these globals change.
 */
#include "utility/array.h"

uint16_t array_default_count = 1;
int16_t array_default_base = 0;
