// The window layer's module statics, built in one place in the order the program relies
// on: the rectangle of create_params, then app (its App::rand seeded from the clock),
// start_ms, start_point and display; destroyed in the reverse order.
//
// They read the clock, the cursor and the screen size, which need the platform started,
// so they are not built during static initialisation: WinMain builds them first thing,
// before anything else of the program runs, and destroys them last, after the block list
// and before the statics of the other modules (font lists, panes) go at exit. Tests build
// them with build_module_statics() once their screen is made.
#pragma once

#include <cstdint>

#include "utility/point.h"
#include "winlayer/app.h"
#include "winlayer/create_params.h"

// The time of start in milliseconds of the run-time clock (ticks x 54.945054945,
// truncated); elapsed minutes elsewhere are (now - start_ms) / 60000.
extern uint32_t& start_ms;
// The cursor position at start; re-read by the saver's mouse test.
extern Point& start_point;

// Builds the statics unless they are built; App::rand then becomes the library's run
// generator.
void build_module_statics();
bool module_statics_built();
// Destroys them in the reverse order; nothing when they are not built.
void destroy_module_statics();
