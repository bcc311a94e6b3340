// Design 22, also the design of any number outside 1..27: scans the drawing area from the
// top row down and colours every cell by a random smooth function of its position. Per
// colour channel the function is a sum of up to 101 cosine waves in x and y whose
// amplitudes fall off as one over the square root of the wave number, the sum or product
// of the design's first two wave functions, or one program of a random formula. The plane
// may first be folded into zigzag repeats or mirror halves, or mapped to polar
// coordinates. One value picks a palette index, blends two colours or feeds one of the
// stroke colour sources; three values blend two colours channel by channel. In the
// row-stroke form each row is one stroke of the line type instead of a row of cells. One
// picture is one scan, carried over the ticks that messages interrupt.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>

#include "core/saver/saver.h"
#include "utility/array.h"
#include "utility/formula.h"
#include "utility/matrix.h"
#include "utility/stack.h"
#include "winlayer/colour.h"

class WaveFieldSaver : public Saver {
public:
    // The form, the kind or line type, the variant, the formula, the waves, the folds, the
    // channel count, the plane's window and the two end colours.
    WaveFieldSaver();

    // The variant, the row-stroke flag, the zigzags, the product flag, the polar modes and
    // the channel count, then the base parameters.
    void print(std::ostream& out) const override;
    int16_t number() const override;
    void draw() override;
    int16_t variant_count() const override;
    // 3 in the row-stroke form, else max(1, 15 / the larger side of the shape box).
    int16_t duration() const override;

    // Leaves on top of the stack the value of channel c at the plane point (x, y): folded,
    // maybe in polar form, then by the variant (wave_field_channel.cpp).
    void channel_value(Stack<float>& stack, int16_t c, float x, float y);

    // The variants.
    enum Variant : int16_t { cosine_sums, wave_functions, formula_programs };

    // The fields, in construction order.
    std::unique_ptr<Formula> formula;  // program c serves channel c in the formula variant
    int16_t channels = 1;  // 1 or 3 values per cell
    int16_t variant = cosine_sums;
    int16_t product = 0;  // the x and y parts multiplied instead of added
    Colour colour1;  // the ends of the three-channel blend
    Colour colour2;
    float x_lo = -1;  // the plane's window: world -1 maps to lo, world 1 to hi
    float x_hi = 1;
    float y_lo = -1;
    float y_hi = 1;
    int16_t terms = 2;    // waves per axis, 2..101
    int16_t y_terms = 2;  // always terms
    Matrix<float> amp_x;  // (channel, wave)
    Matrix<float> phase_x;
    Matrix<float> amp_y;
    Matrix<float> phase_y;
    Matrix<float> row_terms;  // the y waves of the current row (cosine sums)
    Array<int16_t> polar{3};  // per channel: 0 cartesian, 1 polar, 2 polar with r at most 1
    int16_t zigzag_x = 0;  // x folded into a zigzag of period 2
    int16_t zigzag_y = 0;
    float zigzag_kx = 1;  // the zigzag's frequency, 1..64
    float zigzag_ky = 1;
    int16_t row_strokes = 0;

private:
    // The amplitudes and phases of the waves of every channel, the y waves copies of the x
    // waves when asked; then maybe every phase of an axis 0.
    void make_waves(int16_t copy);
    // Draws lo and hi of a window until hi lies more than 0.001 above lo.
    void choose_window(float& lo, float& hi);
    // The y waves of the row at plane height y, for the channels in use.
    void set_row_terms(float y);
    // Colours the cell at the current point from its channel values: three blend the end
    // colours; one gives a palette index, a blend of blend_a and blend_b, or the design's
    // colour scaled, by the stroke colour mode (any other mode paints nothing).
    void colour_cell(const Array<float>& v, const Rgb& from, const Rgb& diff, float x_end);
    // The cell at the current point in the colour, or the row's stroke to x_end.
    void paint(const Colour& colour, float x_end);
};
