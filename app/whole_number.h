// The run-time's atol: leading white space, an optional sign, then decimal digits; 0 when
// there are none. Digits beyond 32 bits wrap as the 32-bit sum would.
#pragma once

#include <cstdint>

int32_t whole_number(const char* text);
