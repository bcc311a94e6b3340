// What the library needs of the running application, which installs it at start-up: the
// library is built before the application and does not depend on it. Used on its own the
// library has no saver window: trace statements then write nothing.
#pragma once

struct AppHooks {
    // Whether the saver window exists (trace statements write only while it does).
    bool (*saver_window)() = nullptr;
};

extern AppHooks app_hooks;

bool saver_window_exists();
