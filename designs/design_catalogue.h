// The catalogue of the 27 designs: the class each design number constructs. The scheduler
// is the only caller; it owns what it gets back.
#pragma once

#include <cstdint>

class Saver;

// The design number that any number outside 1..27 stands for.
constexpr int16_t default_design = 22;

// The design that shows the user's pictures, which the lists leave out while no bitmaps
// directory is set and the scheduler brings when pictures come often.
constexpr int16_t bitmap_design = 24;

// A new design of that number (any number outside 1..27 gives the default design), or null
// when the allocation failed or that design is not in this build.
Saver* make_design(int16_t number);

// 1 when make_design can build the design of that number.
int16_t design_built(int16_t number);

// For tests: builds act as if the design of that number were not in them (0 puts every
// design back).
void leave_out_design(int16_t number);
