// The layer's own settings, read once from environment variables prefixed MIROVANT_.
//   MIROVANT_BACKEND       sdl | headless | auto (default auto: sdl when a display exists)
//   MIROVANT_SCREEN        WxH: the screen size (default: the display's size under SDL,
//                          640x480 headless); under SDL a given size opens a window of it
//   MIROVANT_DEPTH         8 (palette device, default) or 24 (true colour)
//   MIROVANT_WINDOWS_DIR   the Windows directory (default $XDG_CONFIG_HOME/mirovant,
//                          else ~/.config/mirovant)
//   MIROVANT_CLOCK         real (default) | virtual
//   MIROVANT_CLOCK_STEP    virtual clock: milliseconds added by each read, at least 1 (default 1)
//   MIROVANT_SNAPSHOT_DIR  headless: folder for PNG snapshots
//   MIROVANT_SNAPSHOT_EVERY headless: milliseconds of clock time between snapshots (default 5000)
//   MIROVANT_RUN_FOR       headless: seconds of clock time after which the run ends (default 60)
//   MIROVANT_USER_NAME     registered user name (default: the account's full name)
//   MIROVANT_ORGANISATION  registered organisation (default empty)
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class Backend { Auto, Sdl, Headless };

struct LayerSettings {
    Backend backend = Backend::Auto;
    int width = 0;   // 0: not given
    int height = 0;
    int depth = 8;
    std::string windows_dir;
    bool virtual_clock = false;
    uint32_t clock_step_ms = 1;
    std::string snapshot_dir;
    uint32_t snapshot_every_ms = 5000;
    uint32_t run_for_s = 60;
    std::string user_name;
    std::string organisation;
};

// The settings of this process, read from the environment on first use.
const LayerSettings& layer_settings();

// Reads the settings from the environment again (tests change variables between cases).
void reload_layer_settings();

// Parsing of one environment, exposed for tests.
LayerSettings parse_layer_settings(const char* (*get)(const char* name));

}  // namespace platform
