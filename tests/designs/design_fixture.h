// The fixture of the design tests: a saver window of a known version whose first design is
// put aside, so that a test builds the design it examines, paints the screen it starts
// from and runs the design's draw operation with a pen and brush of its choosing.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/saver_run_fixture.h"
#include "core/saver/saver.h"
#include "platform/testing.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"
#include "winlayer/pen.h"

namespace design_test {

// The run's generator and seed set to a seed, with a spread that lives on, so that a
// design's construction makes no spread draws.
inline void seed_run(int32_t seed) {
    app.rand.set_seed(seed);
    swin->run_seed = seed;
    spread_life = 1000000000;
}

// The design generator a plain design with its function programs leaves behind on a run of
// the seed, for checking the draws a design makes after the base's; the run is seeded
// again for the design under test. No spread is built, so both constructions draw alike.
inline Random base_generator(int32_t seed) {
    spread_life = 1000000000;
    run_rand().set_seed(seed);
    Random r(0);
    {
        Saver base;
        base.choose_functions(0);
        r = base.rand;
    }
    run_rand().set_seed(seed);
    return r;
}

// A design built on a run seeded so.
template <class D>
std::unique_ptr<D> design_of(int32_t seed) {
    seed_run(seed);
    return std::make_unique<D>();
}

// The colour of an entry of the display's palette.
inline COLORREF palette_colour(int32_t i) {
    const PALETTEENTRY& e = display.palette->entry(uint16_t(i));
    return RGB(e.peRed, e.peGreen, e.peBlue);
}

class DesignTest : public saver_test::SaverRun {
protected:
    // Exact colours; a test that needs the palette sets depth 8 in its constructor.
    DesignTest() { depth = 24; }

    void SetUp() override {
        SaverRun::SetUp();
        settings(saver_test::known_version);
        start("/s -l -d");
        swin->shrink_panes = 0;  // the first design leaves the spread's panes as they were built
        delete swin->current_saver;
        swin->current_saver = nullptr;
        swin->start_mode = 0;
        show();
    }

    // Keeps the design's steps from changing colour, pen width, palette or spread.
    static void quiet(Saver& s) {
        s.colour_countdown = s.width_countdown = 1000000000;
        s.rotation_mode = 0;
        s.bounce = 0;
        spread_life = 1000000000;
    }

    // The screen painted with a rectangle of a colour.
    static void paint_rect(int16_t left, int16_t top, int16_t right, int16_t bottom, COLORREF colour) {
        HDC dc = GetDC(swin->hwnd);
        HBRUSH b = CreateSolidBrush(colour);
        RECT r{left, top, right, bottom};
        FillRect(dc, &r, b);
        DeleteObject(b);
        ReleaseDC(swin->hwnd, dc);
    }

    // Runs f inside one WM_PAINT of the whole window, with the design's device context, a
    // solid pen and a brush of the colours (the null brush for a null colour) selected as
    // the tick selects them; afterwards both are deleted.
    static void in_paint(Saver& s, COLORREF pen_colour, const COLORREF* brush_colour, const std::function<void()>& f) {
        InvalidateRect(swin->hwnd, nullptr, FALSE);
        PaintDc dc(*swin);
        s.dc = &dc;
        s.pen = new Pen(Colour(pen_colour), 1, PS_SOLID);
        s.brush = brush_colour ? new Brush(Colour(*brush_colour)) : new Brush(int16_t(1));
        dc.select_pen(*s.pen);
        dc.select_brush(*s.brush);
        f();
        dc.restore_pen();
        dc.restore_brush();
        delete s.pen;
        delete s.brush;
        s.pen = nullptr;
        s.brush = nullptr;
        s.dc = nullptr;
    }

    // The first seed from 1 on whose generator meets the test.
    static int32_t seed_where(const std::function<bool(Random&)>& meets) {
        for (int32_t seed = 1; seed < 1000000; ++seed) {
            Random r(seed);
            if (meets(r)) return seed;
        }
        ADD_FAILURE() << "no seed found";
        return 1;
    }

    static COLORREF pixel(int16_t x, int16_t y) { return gdi_testing::screen_colour(x, y); }

    // Every pixel of the screen, row by row.
    std::vector<COLORREF> screen() const {
        std::vector<COLORREF> all;
        all.reserve(size_t(width) * size_t(height));
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) all.push_back(pixel(x, y));
        return all;
    }

    // Every pixel painted in the colour the function gives it, then the picture kept as
    // the ground that was() and changed_pixels() compare with.
    void paint_ground(const std::function<COLORREF(int16_t, int16_t)>& colour) {
        HDC dc = GetDC(swin->hwnd);
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) SetPixel(dc, x, y, colour(x, y));
        ReleaseDC(swin->hwnd, dc);
        before = screen();
    }
    COLORREF was(int x, int y) const { return before[size_t(y) * width + x]; }
    // The pixels of the box [0, w) x [0, h) that differ from the ground.
    int32_t changed_pixels(int16_t w, int16_t h) const {
        int32_t n = 0;
        for (int16_t y = 0; y < h; ++y)
            for (int16_t x = 0; x < w; ++x) n += pixel(x, y) != was(x, y);
        return n;
    }

    // The pixels of the screen of that colour.
    int32_t pixels_of(COLORREF c) const {
        int32_t n = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) n += pixel(x, y) == c;
        return n;
    }

    // The pixels of the screen that are not black.
    int32_t inked() const {
        int32_t n = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) n += pixel(x, y) != RGB(0, 0, 0);
        return n;
    }

    std::vector<COLORREF> before;  // the ground of paint_ground
};

}  // namespace design_test
