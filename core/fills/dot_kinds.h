// The dots a spray paints: what one dot of each kind puts on the screen at a pixel.
#pragma once

#include <cstdint>

class Colour;
class Saver;

// Kinds 0 and 1 a pixel (after its shadow pixel one down and right), 9 the pixel half-way
// to the colour, 11 a smudge of the pixels round the dot toward the colour, 12 a hair two
// pixels either side (after its shadow); any other kind nothing.
void paint_dot(Saver& saver, int16_t kind, int16_t x, int16_t y, const Colour& colour);
