// The fixture of the shape, plotting and backdrop tests, on the painter tests' screen: a
// square screen on which a world unit of 1/32 is one pixel, the fixture's design as the
// saver window's running design (brush tips stamp only for it), set for shapes and
// brought back to the same start before each drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "core/spread/pane.h"
#include "core/strokes_fixture.h"
#include "winlayer/colour.h"
#include "winlayer/rect.h"

namespace core_test {

// A screen pixel's world size on the tests' 64 x 64 screen.
inline constexpr float unit = 1.0f / 32;

// An orange made from red, green and blue (palette-relative on a palette screen).
Colour orange();

class ShapeTest : public PaintTest {
protected:
    void TearDown() override;

    // A fresh black 64 x 64 screen of the depth (8 or 24) with its palette and paint.
    void open_screen(int16_t depth);
    // The design at the same start every time, leaving the pane list alone: its generators
    // seeded, no brush tip, shape kind `kind` in a fixed box of 8 x 8 pixels (pw, ph; daw
    // and dah 12), every cr element 0.25, the square area, a flat screen patch of 200, one
    // pass and one dot per spray, no index window, the backdrop due.
    TestSaver& restart(int16_t kind = 0);

    // A pane of the screen, outside the pane list, with a screen pixel's units.
    static Pane pane(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t flip_x = 0, int16_t flip_y = 0);
    // The same, appended to the pane list.
    static Pane* listed_pane(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t layout = 0,
                             int16_t flip_x = 0, int16_t flip_y = 0);

    // The whole screen black again.
    void clear_screen();
    // Every screen pixel as stored, row by row.
    static std::vector<uint32_t> pixels();
    // How many pixels are not black, and their bounds (inclusive; (0, 0, -1, -1) for none).
    static int32_t painted();
    static Rect painted_bounds();
};

}  // namespace core_test
