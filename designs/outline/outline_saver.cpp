/*
 * Draws one outline picture in a single call. The constructor settles the variant, line type,
 * frame width and copies, then scales the step cost by the copies. Drawing takes the area's points
 * and warps them for the two stroke variants, while the others work from the area itself or from
 * the four sides of a frame. Loops ask step() before they go on, so a refusal cuts the picture
 * short. A completed frame over the full view also changes the panes themselves, which outlasts
 * this picture.
 */
#include "designs/outline/outline_saver.h"

#include <numbers>

#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "core/spread/panes.h"
#include "core/saver/scan_budget.h"
#include "core/strokes/stroke_painter.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/trace.h"
#include "winlayer/brush.h"
#include "winlayer/paint_dc.h"

namespace {

constexpr int16_t design_number = 7;
constexpr int16_t variant_draws = 101;

// Side k of the frame of width s: left, top (y = -1), right, bottom (y = 1).
void frame_side(List<FloatPoint>& points, int16_t k, float s) {
    // The inner edge of the frame: a width of 0.25 puts it at -0.75 and 0.75. Neighbouring sides
    // share the slanted edge at their corner, so the four strips close the frame without
    // overlapping.
    const float a = s - 1, b = 1 - s;
    const FloatPoint sides[4][4] = {
        {{-1, -1}, {a, a}, {a, b}, {-1, 1}},
        {{-1, -1}, {1, -1}, {b, a}, {a, a}},
        {{1, -1}, {1, 1}, {b, b}, {b, a}},
        {{-1, 1}, {a, b}, {b, b}, {1, 1}},
    };
    points.clear();
    for (const FloatPoint& p : sides[k]) points.append(p);
}

}  // namespace

OutlineSaver::OutlineSaver() {
    SaverWin& w = *swin;
    variant = w.choose_variant(5, design_number);
    // The first draw counts as one, so up to 100 more follow. If none gives 1 or 2, or a message
    // waits, the last variant drawn stays.
    for (int16_t draws = 1; draws < variant_draws && (w.desktop_mode || w.start_mode) && variant != 1 && variant != 2 &&
                            !message_waits();
         ++draws)
        variant = w.choose_variant(5, design_number);
    w.note_variant(design_number, variant);
    lt = choose_line_type();
    set_decr_lines(lt);
    const double u = rand.uniform();
    // Taken from 1 - u, so that a draw of 0 gives 0.5 and draws near 1 give a thin frame; 0.5
    // gives 0.25.
    shrink = float((1 - u) / 2);
    scale_mode = w.weighted_choice(3, 7007);
    copies = int16_t(rand.range(32, 2) + 1);
    if (w.blob_shape == 2) copies = 1;
    // Each edge is drawn once per copy, so the decrement grows with the final count of copies. The
    // product is made in 64 bits before it is brought back to 32.
    decr = sat32(int64_t(decr) * copies);
}

void OutlineSaver::print(std::ostream& out) const {
    out << variant << " " << copies << " " << scale_mode;
    Saver::print(out);
}

int16_t OutlineSaver::number() const { return design_number; }
void OutlineSaver::draw_spread11() { draw(); }
int16_t OutlineSaver::variant_count() const { return 5; }
int16_t OutlineSaver::duration() const { return 2; }

void OutlineSaver::draw() {
    List<FloatPoint> points;
    if (variant == 1 || variant == 2) {
        area_outline(points, 0);
        ListIter<FloatPoint> it(points);
        for (it.to_first(); it.cur; it++) warp(it.cur->value.x, it.cur->value.y);
    }
    switch (variant) {
    case 0: draw_outline(); break;
    case 1: draw_edges(points); break;
    case 2: draw_chords(points); break;
    default: draw_frame(); break;
    }
    // The whole world square has an area of 2 * 2 = 4; the limit of 3.9 leaves room for rounding.
    // A view of 1.9 by 2 covers 3.8 and leaves the panes as they are.
    const float covered = (view.x_hi - view.x_lo) * (view.y_hi - view.y_lo);
    if (!message_waits() && (variant == 3 || variant == 4) && covered > 3.9f) shrink_panes();
    hold_picture(*this);
}

void OutlineSaver::draw_outline() {
    const double u = rand.uniform();
    const bool filled = ftoi16(2 * u) == 1 && swin->speed != 1;
    // Declared outside the condition so that the brush lives until restore_brush, which must run
    // under the same condition as the selection.
    const Brush hollow(int16_t(1));
    if (!filled) dc->select_brush(hollow);
    if (shadow) draw_area(int16_t(filled));
    draw_area_outline(0);
    if (!filled) dc->restore_brush();
}

void OutlineSaver::draw_edges(List<FloatPoint>& points) {
    if (points.count < 2) return;
    // Two iterators one point apart run over the edges until the leading one leaves the list. The
    // edge from the last point back to the first is drawn after the loop.
    ListIter<FloatPoint> from(points), to(points);
    from.to_first();
    to.to_first();
    to++;
    for (; to.cur && step(); from++, to++) {
        extend_budget(*this);
        draw_rotated_strokes(from.cur->value.x, from.cur->value.y, to.cur->value.x, to.cur->value.y, colour);
    }
    // The closing edge, even when the edges before it were cut short.
    const FloatPoint& last = points.last->value;
    // The list is a ring: the node after the last one is the first.
    const FloatPoint& first = points.last->next->value;
    extend_budget(*this);
    draw_rotated_strokes(last.x, last.y, first.x, first.y, colour);
}

void OutlineSaver::draw_chords(List<FloatPoint>& points) {
    if (points.count < 2) return;
    ListIter<FloatPoint> a(points);
    for (a.to_first(); a.cur && step(); a++) {
        // Starting behind a's own position gives each pair once: 5 points make 4 + 3 + 2 + 1 = 10
        // chords.
        ListIter<FloatPoint> b = a;
        for (b++; b.cur; b++) {
            if (!step()) return;
            draw_stroke(*this, a.cur->value.x, a.cur->value.y, b.cur->value.x, b.cur->value.y, colour);
        }
    }
}

void OutlineSaver::draw_frame() {
    List<FloatPoint> points;
    extend_budget(*this);
    for (int16_t k = 0; k < 4 && step(); ++k) {
        frame_side(points, k, shrink);
        if (variant == 3) {
            TRACE("outline", 237, " : points = ", points);
            polyline_panes(points, 0);
        } else {
            const Colour c = side_colour(k);
            Brush fill(c);
            polygon_panes(points, &fill, 0);
            if (shadow) {
                Brush again(c);
                polygon_panes(points, &again, 0);
            }
        }
        extend_budget(*this);
    }
}

Colour OutlineSaver::side_colour(int16_t k) {
    if (!shadow) return colour;
    const double u = rand.uniform();
    const bool first_sides_dark = u < cr[23];
    // Sides 0 and 1 are halved when the draw falls below cr[23], sides 2 and 3 when it does not. A
    // colour of 200, 100, 50 becomes 100, 50, 25.
    if (first_sides_dark != (k <= 1)) return colour;
    const Rgb c = colour.rgb();
    Colour halved;
    halved.set_rgb(Rgb{c.r / 2, c.g / 2, c.b / 2});
    return halved;
}

void OutlineSaver::shrink_panes() {
    drawing = 0;
    const double s = shrink;
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        Pane& p = *it.cur->value;
        const int16_t w = p.width(), h = p.height();
        // A pane stays as it is unless more than 8 pixels would remain both ways. At a shrink of
        // 0.25 a width of 10 would leave 7.5 and is skipped.
        if (!(w * (1 - s) > 8 && h * (1 - s) > 8)) continue;
        // The strip is s of a world 2 units wide, hence s / 2 of the pane. At 0.25 a pane 400
        // pixels wide loses 50 on either side, just the strip's width.
        p.set(ftoi16(p.left + w * s / 2), ftoi16(p.top + h * s / 2), ftoi16(p.right - w * s / 2),
              ftoi16(p.bottom - h * s / 2));
    }
}

void OutlineSaver::draw_rotated_strokes(float x1, float y1, float x2, float y2, const Colour& c) {
    if (copies == 1) return draw_stroke(*this, x1, y1, x2, y2, c);
    constexpr double root_half = 0.7071067811865476;
    // A corner of the world square lies root 2 from the centre; this factor brings it to distance
    // 1, so that its turned copies stay inside the square. A single copy skips this and keeps its
    // full size.
    const double ax = x1 * root_half, ay = y1 * root_half, bx = x2 * root_half, by = y2 * root_half;
    const int16_t n = copies;
    for (int16_t i = 0; i < n && step(); ++i) {
        // With 4 copies the shares are 0, 0.25, 0.5 and 0.75: turns of 0, 90, 180 and 270 degrees,
        // and in scale mode 1 factors of 1, 0.75, 0.5 and 0.25. The factor cannot reach 0 there,
        // as i stays below n.
        const double share = double(i) / n;
        const double a = 2 * std::numbers::pi * share;
        double f = 1;
        if (scale_mode == 1) f = 1 - share;
        else if (scale_mode == 2) f = wave0.value(float(share));
        const double ca = crt::cos(a), sa = crt::sin(a);
        draw_stroke(*this, float(f * (ax * ca - ay * sa)), float(f * (ax * sa + ay * ca)), float(f * (bx * ca - by * sa)),
                    float(f * (bx * sa + by * ca)), c);
    }
}
