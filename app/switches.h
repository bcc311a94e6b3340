// Command-line switches of the run: a switch is present when its text occurs anywhere in
// App::cmd_line (case-sensitive); its number is the whole number right after the first
// occurrence.
#pragma once

#include <cstdint>

int16_t has_switch(const char* sw);
// 0 when the switch is absent or no digits follow it.
int32_t switch_number(const char* sw);
