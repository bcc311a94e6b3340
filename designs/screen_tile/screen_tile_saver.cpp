/*
 * Covers the panes with copies of one piece of the screen, taken into memory first so that tiles
 * drawn over the source do not alter later ones. draw() checks the conditions, tile_screen() cuts
 * and copies the piece, and the pane walk calls tile_pane() for the panes. Within a pane,
 * row_start() sets the limits of each row from cur_y, so cur_y and the tile steps must be set
 * before it is called.
 */
#include "designs/screen_tile/screen_tile_saver.h"

#include <algorithm>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/saver/memory_canvas.h"
#include "core/saver/pacing.h"
#include "core/spread/panes.h"
#include "core/spread/pane_walk.h"
#include "core/saver/scan_budget.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"

namespace {

constexpr int16_t design_number = 23;
// Picture units since the last clear that the design waits for.
constexpr uint32_t units_needed = 30;

// The source start and extent along an axis of a tile mirrored by flip -1, kept by 0 or 1.
int16_t source_start(int16_t flip, int16_t size) { return flip == -1 ? int16_t(size - 1) : int16_t(0); }
// StretchBlt mirrors when an extent is negative, and then starts from the last pixel: a size of 64
// with flip -1 gives start 63 and extent -64.
int16_t source_extent(int16_t flip, int16_t size) { return int16_t(size * (flip == 0 ? 1 : flip)); }

}  // namespace

ScreenTileSaver::ScreenTileSaver() {
    tile_w = int16_t(rand.range(256, 2) + 8);
    const double u = rand.uniform();
    tile_h = ftoi16(2 * u) == 1 ? tile_w : int16_t(rand.range(256, 2) + 4);
    if (swin->speed != 1) step_delay = 0;
    shadow = 0;
}

int16_t ScreenTileSaver::number() const { return design_number; }
int16_t ScreenTileSaver::works_on_erased() const { return 0; }
int16_t ScreenTileSaver::duration() const { return 4; }

void ScreenTileSaver::draw() {
    // The test of panes.count also protects tile_screen(), which reads the first pane without a
    // check.
    if (!swin->safe_mode && units_since_clear > units_needed && panes.count > 0) tile_screen();
    if (step()) hold_picture(*this);
}

void ScreenTileSaver::tile_screen() {
    extend_budget(*this);
    dc->set_rop2(R2_COPYPEN);
    extend_budget(*this);
    const Pane& first = **panes.at(0);
    // The cut is stored in the fields, so a tile made smaller for one tick does not grow back on
    // the next.
    tile_w = std::min(tile_w, first.width());
    tile_h = std::min(tile_h, first.height());
    double u = rand.uniform();
    // Keeps the source on the screen: with a width of 640 and a tile of 100, sx is at most 537 and
    // the tile ends by 637.
    const int16_t sx = ftoi16(u * (display.width - tile_w - 3));
    u = rand.uniform();
    const int16_t sy = ftoi16(u * (display.height - tile_h - 3));
    const MemoryCanvas tile(dc->hdc, tile_w, tile_h);
    if (!tile.ready() || !BitBlt(tile.mem, 0, 0, tile_w, tile_h, dc->hdc, sx, sy, SRCCOPY)) return;
    resumable_pane_walk(*this, [&](const Pane& p) { tile_pane(p, tile.mem); });
}

// With at equal to 1 the row spans the view from -1 to 1; otherwise it follows the area's edges at
// this height. The start is then set to a whole multiple of x_adj so that tiles line up from row
// to row.
void ScreenTileSaver::row_start(const Pane& p, float& xe) {
    if (at == 1) {
        cur_x = -1;
        xe = 1;
    } else {
        cur_x = float(ftoi32(area_min_x(cur_y, &p) / x_adj)) * x_adj;
        xe = area_max_x(cur_y, &p);
    }
    // The limit is for a tile's start, so one tile width is taken off the row's right end.
    xe -= tile_w * p.x_unit;
}

void ScreenTileSaver::tile_pane(const Pane& p, HDC source) {
    extend_budget(*this);
    if (p.layout != layout) return;
    x_adj = tile_w * p.x_unit;
    y_adj = tile_h * p.y_unit;
    cur_y = -1;
    float xe;
    row_start(p, xe);
    const float ye = 1 - tile_h * p.y_unit;
    double u = rand.uniform();
    int16_t fx = int16_t(ftoi16(3 * u) - 1);
    u = rand.uniform();
    int16_t fy = int16_t(ftoi16(3 * u) - 1);
    while (cur_y <= ye && !message_waits()) {
        extend_budget(*this);
        const int16_t px = ftoi16(p.ox + p.sx * (view.mid_x + view.half_w * cur_x));
        const int16_t py = ftoi16(p.oy + p.sy * (view.mid_y + view.half_h * cur_y));
        // A tile that would reach the right or bottom edge of the display ends the whole pane, not
        // just its row.
        if (px + tile_w >= display.width || py + tile_h >= display.height) return;
        if (!StretchBlt(dc->hdc, px, py, tile_w, tile_h, source, source_start(fx, tile_w), source_start(fy, tile_h),
                        source_extent(fx, tile_w), source_extent(fy, tile_h), SRCCOPY))
            return;
        // A flip of 0 stays 0 when negated, so that axis is never mirrored; 1 and -1 alternate.
        fx = int16_t(-fx);
        cur_x += x_adj;
        if (cur_x > xe) {
            fy = int16_t(-fy);
            cur_y += y_adj;
            row_start(p, xe);
        }
        after_step();
    }
}
