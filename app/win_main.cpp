// Entry point while the saver window is still being built: says so and exits.
#include <cstdio>

#include "platform/win16.h"

int16_t WinMain(HINSTANCE, HINSTANCE, const char*, int16_t) {
    std::fputs("Mirovant: the saver does not run yet in this build.\n", stderr);
    return 0;
}
