/*
 * Sets up a 64 x 64 screen and a saver with fixed settings for shape tests, then reads back what
 * was painted. open_screen comes before restart, which resets the current saver for each case;
 * pane and listed_pane supply the areas to draw in. pixels reads raw values, while painted and
 * painted_bounds work from the set that drawn() returns.
 */
#include "pane_shape_support.h"

#include <algorithm>

#include "app/saver_win.h"
#include "core/spread/panes.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"
#include "platform/win16/clock.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"

namespace core_test {

Colour orange() {
    Colour c;
    c.set_rgb(Rgb{200, 150, 100});
    return c;
}

void ShapeTest::TearDown() {
    swin->current_saver = nullptr;
    PaintTest::TearDown();
}

void ShapeTest::open_screen(int16_t depth) {
    // Cleared before paint_on and set again after it, so that current_saver does not keep an
    // earlier saver during the rebuild.
    swin->current_saver = nullptr;
    spread_life = 1000000;  // a design's construction keeps the tests' panes
    paint_on(64, 64, depth);
    swin->current_saver = saver.get();
}

TestSaver& ShapeTest::restart(int16_t kind) {
    TestSaver& s = *saver;
    delete_brush_tip(s.tip);
    // The old tip is gone, so the pointer must not stay for the next restart to delete again.
    s.tip = nullptr;
    s.dt = kind;
    s.pw = s.ph = 8;
    s.daw = s.dah = 12;
    for (int16_t i = 0; i < s.cr.count; ++i) s.cr[i] = 0.25f;
    s.at = 0;
    s.cur_x = s.cur_y = 0;
    s.pdt = 1;
    s.passes = 1;
    s.index_jitter = 0;
    s.prdt = 25;
    s.shape_colour_mode = 0;
    s.outline_on = 0;
    s.index_window = 0;
    s.index_state[0] = s.index_state[1] = 0;
    s.backdrop_on = 1;
    s.backdrop_done = 0;
    s.patch = Matrix<int16_t>(6, 6);
    s.patch.fill(200);
    s.ic = 1000;
    s.start_ms = crt::clock_ms();
    // Seeding both generators lets each restart begin from the same random state.
    s.rand.set_seed(99);
    seed(4242);
    return s;
}

Pane ShapeTest::pane(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t flip_x, int16_t flip_y) {
    Pane p(left, top, right, bottom, flip_x, flip_y, 0);
    p.x_unit = p.y_unit = unit;
    return p;
}

Pane* ShapeTest::listed_pane(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t layout, int16_t flip_x,
                             int16_t flip_y) {
    Pane* p = add_pane(left, top, right, bottom, layout, flip_x, flip_y);
    p->x_unit = p->y_unit = unit;
    return p;
}

void ShapeTest::clear_screen() { fill(0, 0, 63, 63, RGB(0, 0, 0)); }

// Goes row by row: on a screen 64 wide, pixel (3, 2) is element 2 * 64 + 3 = 131.
std::vector<uint32_t> ShapeTest::pixels() {
    std::vector<uint32_t> v;
    for (int16_t y = 0; y < display.height; ++y)
        for (int16_t x = 0; x < display.width; ++x) v.push_back(gdi_testing::raw_pixel(x, y));
    return v;
}

int32_t ShapeTest::painted() { return int32_t(drawn().size()); }

Rect ShapeTest::painted_bounds() {
    const PixelSet set = drawn();
    // An empty set has no first element to start the bounds from.
    if (set.empty()) return Rect(0, 0, -1, -1);
    Rect r(set.begin()->first, set.begin()->second, set.begin()->first, set.begin()->second);
    for (const Pixel& p : set) {
        r.left = std::min(r.left, p.first), r.right = std::max(r.right, p.first);
        r.top = std::min(r.top, p.second), r.bottom = std::max(r.bottom, p.second);
    }
    return r;
}

}  // namespace core_test
