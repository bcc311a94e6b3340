// The brush tip: a matrix of alpha weights 0..256 stamped like a paint brush. Each stamp
// blends its colour into the pixels under it, per channel
//     new = ((256 - w) * old + w * colour) / 256,
// through a memory bitmap, never on the screen directly. A tip may have several layers,
// each stamped at a small random offset and tint (a bristle brush), and along a line it
// picks up paint: each stamp mixes in the average of the pixels the previous one covered.
// Random draws come from the run's generator.
#pragma once

#include <cstdint>

#include "utility/array.h"
#include "utility/matrix.h"
#include "platform/win16/types.h"

class Colour;
class Dc;

class BrushTip : public Matrix<uint16_t> {
public:
    // Profile 0..7 (8 or more: a random one; negative: flat weights of 128), a round
    // (elliptic) tip when round is set, full weight inside the radius fade for the profiles
    // that fade.
    BrushTip(int16_t profile, int16_t round, float fade);

    // New layer offsets and tints.
    void jitter();
    // One stamp with its top-left layer corner near pixel (x, y); no paint pick-up.
    void stamp(const Colour& colour, Dc& dc, int16_t x, int16_t y);
    // Stamps every spacing pixels along the line, picking up paint; stops when a message
    // waits. A line from a point to itself stamps nothing.
    void stamp_line(const Colour& colour, Dc& dc, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    // One stamp through a memory device context holding a bitmap of the stamp's size.
    void stamp_once(const Colour& colour, Dc& dc, int16_t x, int16_t y, HDC mem, int16_t pickup_);

    // The weight shaping of the constructor: the tip made elliptic; the weights falling
    // linearly from full at radius f to 0 on the inscribed ellipse.
    void round_mask();
    void radial_fade(float f);

    // The pixel size a stamp covers: the weights plus the jitter margin of a layered tip.
    int16_t width() const { return int16_t(n + (layered ? half_span : 0)); }
    int16_t height() const { return int16_t(m + (layered ? half_span : 0)); }

    uint16_t pickup = 0;  // percent 0, 25, 50, 75 or 100
    uint16_t carried[3] = {0, 0, 0};  // red, green, blue under the last stamp that picked up
    int16_t fresh = 1;    // no stamp yet: nothing picked up to mix in
    int16_t layers = 1;
    int16_t layered = 0;  // layers > 1
    int16_t span = 0;     // position jitter 2..9 pixels
    int16_t half_span = 0;
    int16_t tinted = 0;   // each layer gets its own tint offsets
    int16_t tint_range[3] = {0, 0, 0};
    uint16_t spacing = 1;  // pixels between stamps along a line
    int16_t half_h = 0;
    int16_t half_w = 0;
    Array<int16_t> dr{1};  // per layer: tint offsets, then position offsets
    Array<int16_t> dg{1};
    Array<int16_t> db{1};
    Array<int16_t> dx{1};
    Array<int16_t> dy{1};
    int16_t min_dx = 0;  // extremes of the current position offsets
    int16_t max_dx = 0;
    int16_t min_dy = 0;
    int16_t max_dy = 0;

private:
    // The normalised radius of a cell: 0 at the centre, 1 on the inscribed ellipse.
    double radius(int32_t r, int32_t c) const;
    void shape_weights(int16_t profile, int16_t round, float fade);
};

// A tip's width and height for the sizes and costs of the shapes; 0 for no tip.
inline int16_t tip_width(const BrushTip* t) { return t ? t->width() : int16_t(0); }
inline int16_t tip_height(const BrushTip* t) { return t ? t->height() : int16_t(0); }
