/*
 * Sets up the small painting stage for the painter tests, takes it down, and reads back what was
 * drawn. Calling paint_on again within a test drops the old stage first, so each depth or case
 * starts afresh. The design borrows the pen, brush and paint by bare pointer while the fixture
 * owns them, which fixes the order of release.
 */
#include "core/strokes_fixture.h"

#include "core/spread/panes.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace core_test {

// The design goes first, as it points at the paint, pen and brush; the paint goes before the
// screen whose device context it uses. Resetting an empty pointer does nothing, so this also works
// before the first paint.
void PaintTest::release() {
    saver.reset();
    dc.reset();
    pen.reset();
    brush.reset();
    window.reset();
    screen.reset();
    clear_panes();
}

void PaintTest::TearDown() {
    release();
    delete display.palette;
    // SetUp makes a palette only when this is null, so the next test gets one of its own.
    display.palette = nullptr;
    true_colour = 0;
    CoreTest::TearDown();
}

void PaintTest::paint_on(int16_t width, int16_t height, int16_t depth) {
    release();
    screen = std::make_unique<gdi_testing::ScreenDc>(width, height, depth);
    use_screen(Screen{width, height, "test"});
    display.make_palette();
    // A paint without a window: its device context is the screen's.
    window = std::make_unique<FrameWindow>("PaintTestWindow");
    dc = std::make_unique<PaintDc>(*window);
    dc->hdc = *screen;
    dc->realize(*display.palette);
    saver = std::make_unique<TestSaver>();
    // Building the design may have drawn a spread; tests add their panes to an empty list.
    clear_panes();
    Saver& s = *saver;
    // Seeded after construction, so the constructor's draws cannot shift the sequence a test sees.
    s.rand.set_seed(4242);
    for (int16_t i = 0; i < s.cr.count; ++i) s.cr[i] = 0.5f;
    s.view.reset();
    s.layout = 0;
    // The world runs from -1 to 1, so on 64 pixels one pixel is 2 / 64 = 0.03125.
    s.x_unit = 2.0f / width;
    s.y_unit = 2.0f / height;
    s.mlw = 2;
    s.min_width = 1;
    s.shadow = 0;
    s.shadow_colour = Colour(RGB(0, 0, 255));
    s.index_jitter = 1;
    s.glow_mode = 0;
    s.repeats = 1;
    s.spray_density = 1;
    s.spray_follow = 0;
    s.spray_shape = 0;
    s.spray_skew = 1;
    s.daw = s.dah = 1;
    s.pdt = 0;
    s.lt = 0;
    s.passes = 1;
    s.echo = 0;
    s.anchor_on = 0;
    s.shape_colour_mode = 0;
    s.stroke_colour_mode = 0;
    s.mirror_x = s.mirror_y = 0;
    s.connect_restart = 0;
    s.cycle_mode = 0;
    s.bounce = 0;
    s.outline_on = 0;
    s.outline_param = 0;
    s.bz = 1;
    s.bzdt = 0;
    s.curve_w = s.curve_h = 1;
    s.ic = 1000;
    s.decr = 1;
    s.start_ms = 0;
    pen = std::make_unique<Pen>(Colour(RGB(255, 255, 255)), 1, PS_SOLID);
    brush = std::make_unique<Brush>(Colour(RGB(255, 255, 255)));
    s.pen = pen.get();
    s.brush = brush.get();
    s.dc = dc.get();
    dc->select_pen(*pen);
    dc->select_brush(*brush);
}

void PaintTest::fill(int16_t left, int16_t top, int16_t right, int16_t bottom, COLORREF colour) {
    for (int16_t y = top; y <= bottom; ++y)
        for (int16_t x = left; x <= right; ++x) SetPixel(*screen, x, y, colour);
}

PixelSet PaintTest::drawn(COLORREF background) {
    PixelSet set;
    for (int16_t y = 0; y < display.height; ++y)
        for (int16_t x = 0; x < display.width; ++x)
            if (at(x, y) != background) set.insert({x, y});
    return set;
}

::testing::AssertionResult PaintTest::made_draws(int32_t n) const {
    // Works on copies, so checking uses up none of the design's draws; mark_draws must have been
    // called before.
    Random expected = *draws_from;
    for (int32_t i = 0; i < n; ++i) expected.next();
    Random probe = saver->rand, reference = expected;
    // Two outputs in a row must agree, since a single match could be chance.
    if (probe.next() == reference.next() && probe.next() == reference.next()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the design's generator did not make exactly " << n << " draws";
}

}  // namespace core_test
