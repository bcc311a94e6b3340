// The curve variants of the block zoom: the block read once per channel, a curve of each
// channel along every block row, and for every grid column a vertical curve of each
// channel through the row curves' values there; the grid points between the area's top
// and bottom take the colour of the three vertical curves. Everything but the block
// bitmap is made afresh in every tick that draws the pane.
#include <new>

#include "core/shapes/pane_shape.h"
#include "core/strokes/strokes.h"
#include "designs/block_zoom/block_zoom_saver.h"
#include "platform/win16.h"
#include "utility/app_hooks.h"
#include "utility/array.h"
#include "utility/linear_curve.h"
#include "utility/matrix.h"
#include "utility/spline_curve.h"
#include "winlayer/paint_dc.h"

namespace {

// A curve of the kind through the samples: 1 piecewise-linear, else a natural cubic
// spline; null when no memory is left.
LinearCurve* make_curve(int16_t kind, const Array<float>& xs, const Array<float>& ys) {
    if (kind == 1) return new (std::nothrow) LinearCurve(xs, ys);
    return new (std::nothrow) SplineCurve(xs, ys);
}

// Curves owned together, deleted with the set.
class CurveSet {
public:
    explicit CurveSet(int32_t n) : curves(uint16_t(n), 0) { curves.fill(nullptr); }
    ~CurveSet() {
        for (uint16_t i = 0; i < curves.count; ++i) delete curves[i];
    }
    CurveSet(const CurveSet&) = delete;
    CurveSet& operator=(const CurveSet&) = delete;
    // Whether every curve was made.
    bool complete() const {
        for (uint16_t i = 0; i < curves.count; ++i)
            if (!curves[i]) return false;
        return true;
    }
    Array<LinearCurve*> curves;
};

// 0, 1, ..., n - 1.
Array<float> positions(int32_t n) {
    Array<float> a(uint16_t(n), 0);
    for (int32_t i = 0; i < n; ++i) a[i] = float(i);
    return a;
}

int32_t channel_of(const Rgb& c, int16_t channel) { return channel == 0 ? c.r : channel == 1 ? c.g : c.b; }

int32_t clamp_channel(double v) {
    const int32_t c = ftoi32(v);
    return c < 0 ? 0 : c > 255 ? 255 : c;
}

}  // namespace

void BlockZoomSaver::draw_curves(Pane& p, int32_t w, int32_t h) {
    const Point corner = view_corner(p);
    fill_pane(p, w, h);
    if (w < 4 || h < 4 || message_waits()) return;
    const int32_t bw = block_w, bh = block_h;
    const Array<float> xs = positions(bw), ys = positions(bh);

    // The block, one channel at a time: channel c of pixel (x, y) at (x, y).
    Matrix<int16_t> block[3] = {Matrix<int16_t>(uint16_t(bw), uint16_t(bh)), Matrix<int16_t>(uint16_t(bw), uint16_t(bh)),
                                Matrix<int16_t>(uint16_t(bw), uint16_t(bh))};
    for (int16_t c = 0; c < 3; ++c)
        for (int32_t x = 0; x < bw && !message_waits(); ++x)
            for (int32_t y = 0; y < bh && !message_waits(); ++y)
                block[c](x, y) = int16_t(channel_of(pixel_channels(mem_dc, int16_t(x), int16_t(y)), c));
    if (message_waits()) return;

    CurveSet rows[3] = {CurveSet(bh), CurveSet(bh), CurveSet(bh)};
    Array<float> samples(uint16_t(bw), 0);
    for (int16_t c = 0; c < 3; ++c)
        for (int32_t y = 0; y < bh && !message_waits(); ++y) {
            for (int32_t x = 0; x < bw; ++x) samples[x] = block[c](x, y);
            rows[c].curves[y] = make_curve(channel_curves[c], xs, samples);
        }
    if (message_waits() || !rows[0].complete() || !rows[1].complete() || !rows[2].complete()) return;

    const int32_t a = step_x(), b = step_y();
    const bool pixel_mode = pw * ph == 1 && dt != 9;
    Array<float> column(uint16_t(bh), 0);
    int32_t col = next_col;
    while (col <= w && !message_waits()) {
        const float fx = float(double(col) * bw / w);
        CurveSet vertical(3);
        for (int16_t c = 0; c < 3; ++c) {
            for (int32_t i = 0; i < bh; ++i) column[i] = float(rows[c].curves[i]->value(fx));
            vertical.curves[c] = make_curve(channel_curves[c], ys, column);
        }
        if (!vertical.complete()) return;
        const float wx = float(2.0 * col / w - 1);
        const int32_t ymin = ftoi32((area_min_y(wx, &p) + 1) / 2 * h);
        const int32_t ymax = ftoi32((area_max_y(wx, &p) + 1) / 2 * h);
        for (int32_t row = ymin; row <= ymax && !message_waits(); row += b) {
            const float fy = float(double(row) * bh / h);
            Colour colour = made_colour(clamp_channel(vertical.curves[0]->value(fy)),
                                        clamp_channel(vertical.curves[1]->value(fy)),
                                        clamp_channel(vertical.curves[2]->value(fy)));
            if (pixel_mode) {
                SetPixel(dc->hdc, int16_t(corner.x + col), int16_t(corner.y + row), colour.value);
            } else {
                cur_x = float(2.0 * col / w - 1);
                cur_y = float(2.0 * row / h - 1);
                const LayoutPoint lp = layout_point(*this, cur_x, cur_y);
                draw_shape_in(*this, &p, lp.x, lp.y, &colour, 0);
            }
            if (rotation_mode != 0) after_step();
        }
        col += a;
    }
    // With a step of one the interrupted column is drawn again from its top.
    next_col = message_waits() ? (col - 1 > 0 ? col - 1 : 0) : 0;
}
