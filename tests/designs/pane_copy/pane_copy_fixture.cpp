/*
 * Prepares a screen and a seeded design for the pane copy tests and measures what the design did
 * to the pixels. A test takes a design from make, paints a ground, keeps a screen copy, runs ticks
 * and counts the changed pixels against that copy. The hook installed by SetUp reads a shared
 * countdown of polls, which message_after sets, so that a test can stop a pass at a chosen point.
 */
#include "pane_copy_fixture.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/saver_globals.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "utility/app_hooks.h"
#include "winlayer/app.h"

namespace design_test {

namespace {

int32_t polls_left = -1;
bool (*saved_hook)() = nullptr;

// Answers from the countdown: with 2 left it says false twice, then true. It stays true at zero
// until message_after sets a new count.
bool counted_poll() {
    if (polls_left < 0) return false;
    if (polls_left == 0) return true;
    --polls_left;
    return false;
}

// The seed last found for each variant (of the run's generator and of its choice orders).
int32_t seeds[13] = {};

}  // namespace

void PaneCopyTest::SetUp() {
    DesignTest::SetUp();
    swin->speed = 2;
    duration_total = 30;
    // The window's first update region goes with its first paint, so that the live GDI
    // objects counted from now on are the tests' own.
    InvalidateRect(swin->hwnd, nullptr, FALSE);
    { PaintDc settle(*swin); }
    spread_life = 1000000000;
    saved_hook = app_hooks.message_waits;
    polls_left = -1;
    app_hooks.message_waits = counted_poll;
}

void PaneCopyTest::TearDown() {
    app_hooks.message_waits = saved_hook;
    DesignTest::TearDown();
}

void PaneCopyTest::message_after(int32_t polls) { polls_left = polls; }

std::unique_ptr<PaneCopySaver> PaneCopyTest::make(int16_t variant) {
    for (int32_t n = 0; n < 3000; ++n) {
        // The seed that last gave this variant is tried first, which spares the search on later
        // calls. If it no longer chooses the variant, say at another speed, the search goes on
        // from 1001.
        const int32_t seed = n == 0 && seeds[variant] ? seeds[variant] : 1000 + n;
        app.rand.set_seed(seed);
        swin->run_seed = seed;
        spread_life = 0;  // each design on a spread of its own
        std::unique_ptr<PaneCopySaver> s(new PaneCopySaver);
        if (s->variant != variant) continue;
        seeds[variant] = seed;
        quiet(*s);
        return s;
    }
    ADD_FAILURE() << "no seed chooses variant " << variant;
    return nullptr;
}

void PaneCopyTest::paint_positions() {
    HDC dc = GetDC(swin->hwnd);
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < width; ++x) SetPixel(dc, x, y, RGB(x, y, 77));
    ReleaseDC(swin->hwnd, dc);
}

void PaneCopyTest::paint_picture() {
    HDC dc = GetDC(swin->hwnd);
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < width; ++x) {
            const int32_t dx = x - width / 3, dy = y - height / 2;
            // Rings four pixels wide repeat every 24 pixels of distance: 50 leaves 2 and is
            // yellow, 60 leaves 12 and shows the ground.
            const bool ring = int32_t(std::sqrt(double(dx * dx + dy * dy))) % 24 < 4;
            const bool check = (x / 16 + y / 16) % 2 == 0;
            const BYTE r = BYTE(255 * x / width), g = BYTE(255 * y / height);
            SetPixel(dc, x, y, ring ? RGB(255, 255, 0) : RGB(r, g, check ? 220 : 40));
        }
    ReleaseDC(swin->hwnd, dc);
}

void PaneCopyTest::paint_checker() {
    HDC dc = GetDC(swin->hwnd);
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < width; ++x) SetPixel(dc, x, y, (x + y) % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0));
    ReleaseDC(swin->hwnd, dc);
}

Pane& PaneCopyTest::one_pane(const PaneCopySaver& s, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    clear_panes();
    Pane* p = new_pane(left, top, right, bottom, 0, 0, s.layout);
    append_pane(p);
    // The scales are set only once the new pane has replaced the old ones in the list.
    const_cast<PaneCopySaver&>(s).set_pane_scales();
    return *p;
}

void PaneCopyTest::tick(PaneCopySaver& s, COLORREF brush_colour) {
    in_paint(s, RGB(1, 2, 3), &brush_colour, [&] { s.draw(); });
}

int PaneCopyTest::run(PaneCopySaver& s, int limit) {
    int ticks = 0;
    // The limit ends the loop when ic stays above zero, so a result equal to it may mean an
    // unfinished picture.
    while (s.ic > 0 && ticks < limit) {
        tick(s);
        ++ticks;
    }
    return ticks;
}

std::unique_ptr<COLORREF[]> PaneCopyTest::screen_copy() const {
    std::unique_ptr<COLORREF[]> c(new COLORREF[size_t(width) * height]);
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < width; ++x) c[size_t(y) * width + x] = pixel(x, y);
    return c;
}

int32_t PaneCopyTest::changed_since(const std::unique_ptr<COLORREF[]>& before) const {
    int32_t n = 0;
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < width; ++x) n += pixel(x, y) != before[size_t(y) * width + x];
    return n;
}

void PaneCopyTest::snapshot(const std::string& name) const {
    const char* dir = std::getenv("MIROVANT_DESIGN_SNAPSHOTS");
    if (dir) gdi_testing::save_screen_png((std::string(dir) + "/" + name + ".png").c_str());
}

}  // namespace design_test
