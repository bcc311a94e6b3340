/*
 * Forwards to the hooks the application installs, reading them anew on each call; a null hook
 * yields a local generator or false.
 */
#include "utility/app_hooks.h"

#include "utility/random.h"

AppHooks app_hooks;

Random& run_rand() {
    if (app_hooks.rand) return *app_hooks.rand;
    static Random own;
    return own;
}

double run_uniform() { return run_rand().uniform(); }

bool saver_window_exists() { return app_hooks.saver_window && app_hooks.saver_window(); }

bool message_waits() { return app_hooks.message_waits && app_hooks.message_waits(); }
