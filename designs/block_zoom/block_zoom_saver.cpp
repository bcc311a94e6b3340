/*
 * Magnifies a piece of each pane by way of a bitmap held in mem_dc. The pane walk calls draw_pane,
 * which sizes and grabs a block and hands it to the painter of the chosen variant. The painters
 * keep their place in next_col and next_row, and a waiting message leaves both the place and the
 * block intact, so a later tick continues from the same source pixels. Once a pane ends with no
 * message waiting, its block is released, and the walk resets the place for the next pane.
 */
#include "designs/block_zoom/block_zoom_saver.h"

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/fills/backdrop.h"
#include "core/saver/pacing.h"
#include "core/shapes/pane_shape.h"
#include "core/spread/pane_walk.h"
#include "core/saver/scan_budget.h"
#include "core/strokes/strokes.h"
#include "platform/win16.h"
#include "utility/app_hooks.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr uint32_t units_before_zoom = 15;
constexpr int32_t curve_block_max = 128;  // block side of the curve variants

int32_t max32(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t min32(int32_t a, int32_t b) { return a < b ? a : b; }

}  // namespace

BlockZoomSaver::BlockZoomSaver() {
    step_delay = 0;
    shadow = 0;
    choose_functions(0);
    variant = swin->choose_variant(4, 27);
    double u = rand.uniform();
    fill_first = u < swin->run_rands[63] ? 1 : 0;
    u = rand.uniform();
    block_fraction = float(1 - u);
    u = rand.uniform();
    // The zoom is a whole power of two: u = 0.4 gives 3.2, exponent 3 and zoom 8.
    zoom = float(crt::pow(2, ftoi16(8 * u)));
    u = rand.uniform();
    turn_x = float((2 * u - 1) * pi);
    u = rand.uniform();
    turn_y = float((2 * u - 1) * pi);
    u = rand.uniform();
    turn_z = float((2 * u - 1) * pi);
    u = rand.uniform();
    const bool keep = u < 0.75;
    channel_curves.fill(variant);
    // In a quarter of the runs with a curve variant each channel picks its own kind, so linear and
    // spline channels can mix.
    if ((variant == 1 || variant == 2) && !keep) {
        for (int16_t c = 0; c < 3; ++c) {
            u = rand.uniform();
            channel_curves[c] = ftoi16(2 * u) == 1 ? 1 : 2;
        }
    }
    view.reset();
    dt = choose_kind(-1);
    swin->note_variant(27, variant);
}

BlockZoomSaver::~BlockZoomSaver() {
    // The block must go first, because release_block needs mem_dc alive to select the old bitmap
    // back.
    release_block();
    if (mem_dc) DeleteDC(mem_dc);
    mem_dc = 0;
}

void BlockZoomSaver::print(std::ostream& out) const {
    out << variant << " " << block_fraction << " " << turn_x << " " << turn_y << " " << turn_z << " " << zoom;
    Saver::print(out);
}

int16_t BlockZoomSaver::number() const { return 27; }
int16_t BlockZoomSaver::works_on_erased() const { return 0; }
int16_t BlockZoomSaver::variant_count() const { return 4; }

int16_t BlockZoomSaver::duration() const {
    const int16_t side = pw > ph ? pw : ph;
    // Small shapes get longer: a side of 4 pixels gives 15 / 4 = 3, and a side above 7 gives 1.
    const int16_t d = int16_t(15 / (side > 0 ? side : 1));
    return d > 1 ? d : 1;
}

// With pw = 8 and cr[13] = 0.5 the step is 8 * 0.875 = 7. The minimum of 1 keeps the painters'
// loops advancing.
int32_t BlockZoomSaver::step_x() const { return pw == 1 ? 1 : max32(1, ftoi32(pw * (0.75 + 0.25 * cr[13]))); }
int32_t BlockZoomSaver::step_y() const { return ph == 1 ? 1 : max32(1, ftoi32(ph * (0.75 + 0.25 * cr[15]))); }

void BlockZoomSaver::draw() {
    if (units_since_clear >= units_before_zoom) {
        extend_budget(*this);
        dc->set_rop2(R2_COPYPEN);
        if (!mem_dc) {
            mem_dc = CreateCompatibleDC(dc->hdc);
            SelectPalette(mem_dc, display.palette->handle, FALSE);
            RealizePalette(mem_dc);
        }
        const bool walked = resumable_pane_walk(
            *this,
            [&](const Pane&) {
                // A new pane starts unfilled at its top-left grid point; a resumed pane must keep
                // these values or it would be painted again from the start.
                pane_filled = 0;
                next_col = next_row = 0;
            },
            [&](Pane& p) {
                extend_budget(*this);
                // Panes of another layout count as done. A 0 from draw_pane means draw_plane has
                // already held the picture, so the tick returns below without holding it twice.
                return p.layout != layout || draw_pane(p);
            },
            [&] { return time_up(*this) != 0; });
        if (!walked) return;
    }
    // With a message waiting the picture stays open for the next tick to continue.
    if (message_waits()) return;
    hold_picture(*this);
    backdrop_armed = 0;
}

int16_t BlockZoomSaver::draw_pane(Pane& p) {
    const int32_t w = p.width(), h = p.height();
    if (w <= 2 || h <= 2) return 1;
    // A block still held belongs to this pane's interrupted painting and is used again instead of
    // being copied from the partly painted screen.
    if (!block_held) make_block(w, h);
    if (!block_bitmap) return 1;
    if (!block_held) grab_block(p, w, h);
    if (block_held) {
        switch (variant) {
        case 0: draw_nearest(p, w, h); break;
        case 3:
            if (!draw_plane(p, w, h)) return 0;
            break;
        default: draw_curves(p, w, h); break;
        }
    }
    if (!message_waits()) release_block();
    return 1;
}

void BlockZoomSaver::make_block(int32_t w, int32_t h) {
    switch (variant) {
    case 0:
        // A pane of 200 by 100 with fraction 0.25 gives a block of 50 by 25. Multiplying before
        // dividing keeps the pane's proportions in integer arithmetic.
        block_w = max32(2, ftoi32(w * block_fraction));
        block_h = max32(2, h * block_w / w);
        break;
    case 3:
        block_w = w;
        block_h = h;
        break;
    default:
        // The cap bounds the number of samples and curves: a pane of 400 by 300 with fraction 0.5
        // gives 64 by 48. In a tall pane the height cap can break the proportions.
        block_w = max32(2, ftoi32(min32(w, curve_block_max) * block_fraction));
        block_h = min32(curve_block_max, max32(2, h * block_w / w));
        break;
    }
    block_bitmap = CreateCompatibleBitmap(dc->hdc, int16_t(block_w + 1), int16_t(block_h + 1));
}

void BlockZoomSaver::grab_block(const Pane& p, int32_t w, int32_t h) {
    // The previous bitmap serves as the success test below and is what release_block puts back.
    old_bitmap = HBITMAP(SelectObject(mem_dc, block_bitmap));
    double u = rand.uniform();
    const int32_t x = p.left + ftoi32(u * (w - block_w));
    u = rand.uniform();
    const int32_t y = p.top + ftoi32(u * (h - block_h));
    if (old_bitmap && BitBlt(mem_dc, 0, 0, int16_t(block_w), int16_t(block_h), dc->hdc, int16_t(x), int16_t(y), SRCCOPY)) {
        block_held = 1;
        return;
    }
    // A block that could not be copied is of no use, whatever waits.
    release_block();
}

void BlockZoomSaver::release_block() {
    if (!block_bitmap) return;
    // GDI does not delete a bitmap properly while it is selected into a device context, so the old
    // one goes back first.
    if (old_bitmap) SelectObject(mem_dc, old_bitmap);
    DeleteObject(block_bitmap);
    block_bitmap = old_bitmap = 0;
    block_held = 0;
}

void BlockZoomSaver::fill_pane(const Pane& p, int32_t w, int32_t h) {
    // The pane_filled test keeps a resumed pane from being filled over shapes already painted.
    if (pane_filled || dt == 9 || at != 0 || !fill_first) return;
    pane_filled = 1;
    const Point c = view_corner(p);
    dc->fill_rect(Rect(c.x, c.y, int16_t(c.x + w), int16_t(c.y + h)), *brush);
}

Point BlockZoomSaver::view_corner(const Pane& p) const {
    return Point{ftoi16(p.ox + p.sx * (view.mid_x - view.half_w)), ftoi16(p.oy + p.sy * (view.mid_y - view.half_h))};
}

void BlockZoomSaver::draw_nearest(Pane& p, int32_t w, int32_t h) {
    fill_pane(p, w, h);
    const int32_t a = step_x(), b = step_y();
    cur_y = float(2.0 * next_row / h - 1);
    while (next_row < h && !message_waits()) {
        // Scales the grid column into the block and clamps it: with w = 200 and block_w = 50,
        // column 103 reads block column 25.
        const int32_t px = min32(max32(0, next_col * block_w / w), block_w - 1);
        const int32_t py = min32(max32(0, next_row * block_h / h), block_h - 1);
        const Rgb c = pixel_channels(mem_dc, int16_t(px), int16_t(py));
        Colour colour = made_colour(c.r, c.g, c.b);
        // Maps pixel positions to pane coordinates, 0 to -1 and w to 1.
        cur_x = float(2.0 * next_col / w - 1);
        draw_shape_in(*this, &p, cur_x, cur_y, &colour, 0);
        next_col += a;
        if (next_col >= w) {
            next_col = 0;
            next_row += b;
            cur_y = float(2.0 * next_row / h - 1);
        }
    }
}
