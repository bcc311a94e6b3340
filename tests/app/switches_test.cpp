// Command-line switches: case-sensitive substrings, and the whole number right after the
// first occurrence as the run-time's atol reads it.
#include <gtest/gtest.h>

#include "app/switches.h"
#include "app_support.h"

namespace {

TEST(Switches, PresenceAndNumbers) {
    const struct {
        const char* cmd_line;
        const char* sw;
        int16_t present;
        int32_t number;
    } cases[] = {
        {"/s -v7", "-v", 1, 7},         {"/s -v 12 -v3", "-v", 1, 12},  {"/s -r", "-r", 1, 0},
        {"/s -t-5", "-t", 1, -5},       {"/s -t+42x", "-t", 1, 42},     {"/s -gx", "-g", 1, 0},
        {"/S", "/s", 0, 0},             {"-b4294967297", "-b", 1, 1},   {"", "-o", 0, 0},
    };
    for (const auto& c : cases) {
        test::RunSetup run(c.cmd_line);
        EXPECT_EQ(has_switch(c.sw), c.present) << c.cmd_line;
        EXPECT_EQ(switch_number(c.sw), c.number) << c.cmd_line;
    }
}

}  // namespace
