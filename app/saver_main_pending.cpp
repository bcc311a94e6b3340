// Stands in for the saver's main routine while the saver window is being built: says so.
#include <cstdio>

#include "winlayer/app.h"
#include "winlayer/win_main.h"

void saver_main(App&) { std::fputs("Mirovant: the saver does not run yet in this build.\n", stderr); }
