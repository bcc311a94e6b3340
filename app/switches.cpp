#include "app/switches.h"

#include <cstring>

#include "app/whole_number.h"
#include "winlayer/app.h"

namespace {

const char* find_switch(const char* sw) {
    return app.cmd_line ? std::strstr(app.cmd_line, sw) : nullptr;
}

}  // namespace

int16_t has_switch(const char* sw) { return find_switch(sw) ? 1 : 0; }

int32_t switch_number(const char* sw) {
    const char* at = find_switch(sw);
    return at ? whole_number(at + std::strlen(sw)) : 0;
}
