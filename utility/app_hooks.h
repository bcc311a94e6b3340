// What the library needs of the running application, which installs it at start-up: the
// library is built before the application and does not depend on it. Used on its own the
// library has no saver window (no message ever waits, trace statements write nothing) and
// draws from a generator of its own.
//
// utility/ is that library, the lowest layer above the platform: containers, strings,
// dates, random numbers, the report and trace sink, pools, curves, wave functions and
// formulas.
#pragma once

class Random;

struct AppHooks {
    // The run's generator (App::rand): wave functions and view windows draw from it.
    Random* rand = nullptr;
    // Whether the saver window exists (trace statements write only while it does).
    bool (*saver_window)() = nullptr;
    // Whether a message waits for the saver window (the yield test of drawing loops).
    bool (*message_waits)() = nullptr;
};

extern AppHooks app_hooks;

// The run's generator, or the library's own (seeded from the clock) until one is installed.
Random& run_rand();
// One uniform draw of the run's generator, in [0, 1).
double run_uniform();
bool saver_window_exists();
bool message_waits();
