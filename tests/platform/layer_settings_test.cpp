/*
 * Feeds parse_layer_settings a made-up environment and checks the settings it returns. Each test
 * fills fake_env, then passes fake_get as the lookup function, so no real variable has to be set.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/layer_settings.h"

namespace {
std::map<std::string, std::string> fake_env;
// An absent name gives null and an empty variable gives "". The pointer dies when fake_env is next
// assigned.
const char* fake_get(const char* name) {
    auto it = fake_env.find(name);
    return it == fake_env.end() ? nullptr : it->second.c_str();
}
}  // namespace

TEST(LayerSettings, ReadsEachVariableAndRefusesBadValues) {
    fake_env = {{"MIROVANT_BACKEND", "headless"}, {"MIROVANT_SCREEN", "320x200"},
                {"MIROVANT_DEPTH", "24"}, {"MIROVANT_CLOCK", "virtual"},
                {"MIROVANT_WINDOWS_DIR", "/tmp/w"}, {"MIROVANT_USER_NAME", "Ada"}};
    platform::LayerSettings s = platform::parse_layer_settings(fake_get);
    EXPECT_EQ(s.backend, platform::Backend::Headless);
    EXPECT_EQ(s.width, 320);
    EXPECT_EQ(s.height, 200);
    EXPECT_EQ(s.depth, 24);
    EXPECT_TRUE(s.virtual_clock);
    EXPECT_EQ(s.windows_dir, "/tmp/w");
    EXPECT_EQ(s.user_name, "Ada");

    // The negative width is refused and stays 0, depth 16 falls back to 8, and with no
    // MIROVANT_WINDOWS_DIR the directory is built from HOME.
    fake_env = {{"MIROVANT_SCREEN", "-5x10"}, {"MIROVANT_DEPTH", "16"}, {"HOME", "/home/u"}};
    s = platform::parse_layer_settings(fake_get);
    EXPECT_EQ(s.backend, platform::Backend::Auto);
    EXPECT_EQ(s.width, 0);
    EXPECT_EQ(s.depth, 8);
    EXPECT_EQ(s.windows_dir, "/home/u/.config/mirovant");
    EXPECT_FALSE(s.virtual_clock);
}

TEST(LayerSettings, AClockStepOfZeroIsRefusedAsOtherBadValuesAre) {
    // A refused step leaves the default of 1 ms a read; 0 would stop the virtual clock.
    const struct {
        // 4294967295 is the largest uint32_t and passes; 4294967296 would wrap to 0, so it must
        // fall back to 1.
        const char* value;
        uint32_t step;
    } cases[] = {{"7", 7}, {"4294967295", 4294967295u}, {"0", 1}, {"00", 1}, {"-1", 1},
                 {"x", 1}, {"", 1}, {"4294967296", 1}, {"3ms", 1}};
    for (const auto& c : cases) {
        fake_env = {{"MIROVANT_CLOCK_STEP", c.value}};
        EXPECT_EQ(platform::parse_layer_settings(fake_get).clock_step_ms, c.step) << c.value;
    }
}
