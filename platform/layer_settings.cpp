/*
 * Builds the layer's settings from environment variables and keeps one process-wide copy.
 * layer_settings fills it on first use and returns a reference; reload_layer_settings assigns to
 * the same object, so a reference held across a reload sees the new values. parse_layer_settings
 * leaves that copy alone and reads variables only through the function it is given.
 */
#include "platform/layer_settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

LayerSettings current;
bool loaded = false;

const char* env(const char* name) { return std::getenv(name); }

// A decimal number of at least least, else (a bad value like any other) the fallback.
uint32_t parse_uint(const char* text, uint32_t fallback, uint32_t least = 0) {
    if (!text || !*text) return fallback;
    char* end = nullptr;
    unsigned long v = std::strtoul(text, &end, 10);
    // The number must reach the end of the text: "50ms" stops at "m" and gives the fallback. The
    // upper limit is tested before the cast, which would otherwise turn a 64-bit 4294967296 into
    // 0.
    return (end && *end == 0 && v <= 0xFFFFFFFFul && v >= least) ? uint32_t(v) : fallback;
}

std::string default_windows_dir(const char* (*get)(const char*)) {
    const char* xdg = get("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/mirovant";
    const char* home = get("HOME");
    if (home && *home) return std::string(home) + "/.config/mirovant";
    return "./mirovant";
}

// The account's full name from the password database's GECOS field (up to the first comma).
std::string account_full_name() {
    const passwd* pw = getpwuid(getuid());
    if (!pw) return "";
    std::string name = pw->pw_gecos ? pw->pw_gecos : "";
    // Without a comma, find returns npos and substr keeps the whole name.
    name = name.substr(0, name.find(','));
    return name.empty() ? std::string(pw->pw_name ? pw->pw_name : "") : name;
}

}  // namespace

LayerSettings parse_layer_settings(const char* (*get)(const char* name)) {
    LayerSettings s;
    if (const char* b = get("MIROVANT_BACKEND")) {
        if (!std::strcmp(b, "sdl")) s.backend = Backend::Sdl;
        else if (!std::strcmp(b, "headless")) s.backend = Backend::Headless;
    }
    if (const char* size = get("MIROVANT_SCREEN")) {
        int w = 0, h = 0;
        // Width and height are taken together or not at all: "800x0" leaves both at 0, meaning not
        // given.
        if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192) {
            s.width = w;
            s.height = h;
        }
    }
    // Only 24 changes the depth; 16 keeps the default 8.
    if (parse_uint(get("MIROVANT_DEPTH"), 8) == 24) s.depth = 24;
    const char* dir = get("MIROVANT_WINDOWS_DIR");
    s.windows_dir = (dir && *dir) ? dir : default_windows_dir(get);
    if (const char* c = get("MIROVANT_CLOCK")) s.virtual_clock = !std::strcmp(c, "virtual");
    s.clock_step_ms = parse_uint(get("MIROVANT_CLOCK_STEP"), 1, 1);  // a step of 0 would stop the clock
    if (const char* snap = get("MIROVANT_SNAPSHOT_DIR")) s.snapshot_dir = snap;
    s.snapshot_every_ms = parse_uint(get("MIROVANT_SNAPSHOT_EVERY"), 5000);
    s.run_for_s = parse_uint(get("MIROVANT_RUN_FOR"), 60);
    const char* user = get("MIROVANT_USER_NAME");
    // A variable set to nothing gives an empty name; only an unset one falls back to the account.
    s.user_name = user ? user : account_full_name();
    if (const char* org = get("MIROVANT_ORGANISATION")) s.organisation = org;
    return s;
}

const LayerSettings& layer_settings() {
    if (!loaded) reload_layer_settings();
    return current;
}

void reload_layer_settings() {
    current = parse_layer_settings(env);
    loaded = true;
}

}  // namespace platform
