// The fixture of the painter tests: a small headless screen of a chosen depth with the
// display's palette made for it, a paint device context over the whole screen with the
// palette realised, a design whose drawing fields the test sets, and readers of what was
// drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include "core/support.h"
#include "platform/testing.h"
#include "winlayer/brush.h"
#include "winlayer/frame_window.h"
#include "winlayer/paint_dc.h"
#include "winlayer/pen.h"

namespace core_test {

using Pixel = std::pair<int16_t, int16_t>;
using PixelSet = std::set<Pixel>;

class PaintTest : public CoreTest {
protected:
    void TearDown() override;

    // A fresh black screen of the size and depth, its palette, the paint and the design:
    // the whole world square as the view, one unit a pixel of a pane as wide as the
    // screen, width 1 pens, line type 0 untinted and unrepeated, no shadow, glow, echo or
    // anchor, one-pixel dots without density, cr all 0.5, the generator seeded, no panes.
    void paint_on(int16_t width, int16_t height, int16_t depth);

    // Every pixel of the rectangle (inclusive) set to the plain colour.
    void fill(int16_t left, int16_t top, int16_t right, int16_t bottom, COLORREF colour);

    // The pixels whose shown colour differs from the background colour.
    static PixelSet drawn(COLORREF background = RGB(0, 0, 0));
    // The shown colour of a pixel.
    static COLORREF at(int16_t x, int16_t y) { return gdi_testing::screen_colour(x, y); }

    // 1 when the design's generator has made exactly n draws since the mark.
    void mark_draws() { draws_from = std::make_unique<Random>(saver->rand); }
    ::testing::AssertionResult made_draws(int32_t n) const;

    std::unique_ptr<gdi_testing::ScreenDc> screen;
    std::unique_ptr<FrameWindow> window;
    std::unique_ptr<PaintDc> dc;
    std::unique_ptr<TestSaver> saver;
    std::unique_ptr<Pen> pen;
    std::unique_ptr<Brush> brush;
    std::unique_ptr<Random> draws_from;

private:
    void release();
};

// The depths every painter test runs at.
inline constexpr int16_t depths[] = {8, 24};

}  // namespace core_test
