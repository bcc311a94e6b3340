// SaverState::check_first_run: the settings of a run whose version is new.
#include <cstring>

#include "app/saver_state.h"
#include "app/settings.h"
#include "app/switches.h"

void SaverState::check_first_run() {
    const String stored = read_setting("version");
    first_run = stored.length() ? 0 : 1;
    // Any difference counts, whether the stored version is older or newer.
    if (first_run || std::strcmp(stored.c_str(), version.c_str()) != 0) {
        if (first_run) {
            write_setting("image stretch", "no");
            safe_mode = 1;
            import_first_run_settings();
        }
        write_setting("version", version.c_str());
        if (!first_run) erase_votes();
    }
    // The "-1" switch is read last, so it sets the flag without importing settings or changing
    // safe_mode.
    if (!first_run) first_run = has_switch("-1");
}
