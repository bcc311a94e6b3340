/*
 * Each test is reached only when the earlier ones failed, and each takes a fresh draw.
 */
#include "core/saver/plain_colour.h"

#include "core/saver/saver.h"
#include "core/strokes/strokes.h"
#include "platform/win16/convert.h"

Colour plain_colour(Saver& s) {
    double u = s.rand.uniform();
    if (u < 0.25) return made_colour(0, 0, 0);
    u = s.rand.uniform();
    if (u < 0.5) return made_colour(255, 255, 255);
    u = s.rand.uniform();
    if (u >= 0.75) return s.colour;
    u = s.rand.uniform();
    // As u stays below 1, g is at most 255.
    const int16_t g = ftoi16(256 * u);
    return made_colour(g, g, g);
}
