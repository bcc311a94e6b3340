// The 8 x 8 monochrome patterns of pattern brushes, as eight row words whose low byte holds
// the row's pixels (bit x is pixel 7 - x, as the platform's monochrome rows go).
#pragma once

#include <cstdint>

// A random w x h cell of flags (never 1 x 1) tiled over the rows: each row starts as
// 0x00FF and a set flag clears its bit. Draws from the run's generator.
void random_pattern(uint16_t rows[8]);

// Kind 3: random_pattern. Kind 4: one of the desktop patterns of control.ini's section
// "Patterns" chosen at random, or random_pattern when the section has fewer than two keys,
// the key chosen is "(none)" or its value is not eight numbers.
void desktop_pattern(int16_t kind, uint16_t rows[8]);
