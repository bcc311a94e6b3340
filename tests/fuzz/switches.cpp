// The command-line switch reader: each input (up to a zero byte) is the command line, and
// every switch the program reads is looked up in it. A switch is present exactly when its
// text occurs in the line; an absent switch reads as 0; a present one reads as the C
// library's strtol reads the text after its first occurrence, whenever that value fits in
// 32 bits.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/switches.h"
#include "fuzz_support.h"

namespace {

const char* const program_switches[] = {"/s", "-s", "/S", "-S", "/p", "/a", "-1", "-b", "-d", "-e", "-f",
                                        "-g", "-i", "-l", "-n", "-o", "-p", "-r", "-t", "-u", "-v", "-y"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::program_environment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string line(fuzz::split_input(data, size).file);
    const char* const saved = app.cmd_line;
    app.cmd_line = line.c_str();
    for (const char* sw : program_switches) {
        const size_t at = line.find(sw);
        fuzz::require(has_switch(sw) == (at != std::string::npos ? 1 : 0), "a switch is present when its text occurs");
        if (at == std::string::npos) {
            fuzz::require(switch_number(sw) == 0, "an absent switch reads as 0");
            continue;
        }
        errno = 0;
        const long expected = std::strtol(line.c_str() + at + std::char_traits<char>::length(sw), nullptr, 10);
        if (errno == 0 && expected >= INT32_MIN && expected <= INT32_MAX)
            fuzz::require(switch_number(sw) == expected, "a switch's number reads as strtol reads it");
    }
    app.cmd_line = saved;
    return 0;
}
