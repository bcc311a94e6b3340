#include "utility/app_hooks.h"

AppHooks app_hooks;

bool saver_window_exists() { return app_hooks.saver_window && app_hooks.saver_window(); }
