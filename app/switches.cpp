/*
 * Finds switches by plain substring search, so "-b" is also found inside a longer word such as
 * "-bar".
 */
#include "app/switches.h"

#include <cstring>

#include "app/whole_number.h"
#include "winlayer/run_state.h"

namespace {

const char* find_switch(const char* sw) {
    return std::strstr(run_cmd_line(), sw);
}

}  // namespace

int16_t has_switch(const char* sw) { return find_switch(sw) ? 1 : 0; }

int32_t switch_number(const char* sw) {
    const char* at = find_switch(sw);
    // For "-t12" the two switch characters are skipped and 12 is read.
    return at ? whole_number(at + std::strlen(sw)) : 0;
}
