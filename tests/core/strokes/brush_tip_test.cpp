// The brush tip: its sizes and weights, and stamps blended on the screen.
#include <gtest/gtest.h>

#include <set>

#include "app/saver_win.h"
#include "core/strokes/brush_tip.h"
#include "platform/testing.h"
#include "core/saver_construction_fixture.h"
#include "winlayer/app.h"
#include "winlayer/colour.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace core_test {
namespace {

// Holds a live design as the current saver for each test. stamp draws nothing without one or once
// the picture's time is over, so a test that paints first calls screen_of, which sets the depth,
// restarts the time and clears the screen.
class BrushTipTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        design = new Saver;
        swin->current_saver = design;
    }
    // The pointer in swin is cleared before the design is deleted, so nothing reached from the
    // base TearDown sees a dead object. The design member still owns it, which lets a test null
    // current_saver itself.
    void TearDown() override {
        swin->current_saver = nullptr;
        delete design;
        DesignTest::TearDown();
    }
    // A fresh screen of the depth in one colour, and the design's tick on it.
    void screen_of(int16_t depth, COLORREF c) {
        use_depth(depth);
        // Taken after the depth change, so the picture's time counts from here; a stale start
        // could end the time and suppress the stamps under test.
        design->start_ms = crt::clock_ms();
        HDC dc = screen_dc().hdc;
        RECT all{0, 0, 640, 480};
        HBRUSH b = CreateSolidBrush(c);
        FillRect(dc, &all, b);
        DeleteObject(b);
    }
    // FillRect leaves out the right and bottom edges: l = 0, r = 1 paints column 0 alone.
    void paint_rect(int16_t l, int16_t t, int16_t r, int16_t b, COLORREF c) {
        RECT box{l, t, r, b};
        HBRUSH brush = CreateSolidBrush(c);
        FillRect(screen_dc().hdc, &box, brush);
        DeleteObject(brush);
    }
    // A tip of the given weights (rows of columns), one layer, untinted, no pick-up.
    static BrushTip* plain_tip(std::initializer_list<std::initializer_list<uint16_t>> weights) {
        // The random weights and settings of this tip are all overwritten below, so stamps become
        // predictable. The caller deletes the tip.
        BrushTip* t = new BrushTip(2, 0, 0);
        // The first row sets the column count, so no later row may be longer.
        const uint16_t rows = uint16_t(weights.size()), cols = uint16_t(weights.begin()->size());
        t->resize(rows, cols, 0, 1);
        int32_t r = 0;
        for (const auto& row : weights) {
            int32_t c = 0;
            for (uint16_t w : row) (*t)(r, c++) = w;
            ++r;
        }
        t->layers = 1;
        t->layered = 0;
        t->tinted = 0;
        t->pickup = 0;
        // With no layer offsets a stamp covers exactly rows x columns, starting at the given
        // point.
        t->min_dx = t->max_dx = t->min_dy = t->max_dy = 0;
        return t;
    }
    Saver* design = nullptr;
};

// The mask drops the high byte, so the value compares equal to a plain RGB().
COLORREF rgb_at(int16_t x, int16_t y) { return gdi_testing::screen_colour(x, y) & 0xFFFFFF; }

// Expected channel value: weight 256 replaces the old value, 0 keeps it, and the division cuts off
// the fraction. For w = 64, old = 250, c = 0: 192 * 250 / 256 = 187.5, giving 187.
uint8_t blend(int32_t w, int32_t old, int32_t c) { return uint8_t(((256 - w) * old + w * c) / 256); }

TEST_F(BrushTipTest, SizesAndLayersByProfile) {
    for (int16_t profile = 0; profile < 8; ++profile) {
        std::set<int32_t> pickups;
        for (int32_t k = 0; k < 40; ++k) {
            seed(1000 * profile + k);
            // A copy of the generator from before the constructor runs. The replay.uniform() calls
            // below must follow the constructor's draws one for one; an added, dropped or
            // reordered draw shifts every later expectation.
            Random replay = app.rand;
            BrushTip t(profile, 1, 0.5f);
            const int32_t rows = t.m, cols = t.n;
            if (profile == 5) {
                // Sides run from 3 to 14. Even the largest tip, 14 x 14 = 196 cells, leaves 512 /
                // 196 = 2, so this profile has at least two layers.
                EXPECT_EQ(rows, int32_t(12 * replay.uniform()) + 3);
                EXPECT_EQ(cols, int32_t(12 * replay.uniform()) + 3);
                EXPECT_EQ(t.layers, int32_t(replay.uniform() * (512 / (rows * cols))) + 2);
                EXPECT_GE(t.layers, 2);
                EXPECT_EQ(t.tinted, 1);
            } else {
                EXPECT_EQ(rows, int32_t(40 * replay.uniform()) + 3);
                const bool square = replay.uniform() < 0.5;
                // A square tip makes no draw for its columns, so replay must not advance here
                // either.
                const int32_t drawn = square ? rows : int32_t(40 * replay.uniform()) + 3;
                EXPECT_EQ(cols, drawn);
                // The integer quotient shrinks with the area: 3 x 3 cells give 128 / 9 = 14, so 1
                // to 14 layers, while more than 128 cells give 0 and hence one layer.
                EXPECT_EQ(t.layers, int32_t(replay.uniform() * (128 / (rows * cols))) + 1);
                if (rows * cols > 128) {
                    EXPECT_EQ(t.layers, 1);
                }
            }
            EXPECT_EQ(t.layered, t.layers > 1);
            EXPECT_EQ(t.dx.count, t.layers);
            EXPECT_EQ(t.span, int32_t(8 * replay.uniform()) + 2);
            EXPECT_EQ(t.half_span, t.span / 2);
            EXPECT_EQ(t.half_h, rows / 2);
            // Only a layered tip needs the extra room, because its layers are shifted against each
            // other.
            EXPECT_EQ(t.width(), cols + (t.layered ? t.half_span : 0));
            EXPECT_EQ(t.height(), rows + (t.layered ? t.half_span : 0));
            EXPECT_GE(t.spacing, 1);
            EXPECT_LE(t.spacing, std::max(rows, cols));
            EXPECT_EQ(t.fresh, 1);
            pickups.insert(t.pickup);
            for (int32_t r = 0; r < rows; ++r)
                for (int32_t c = 0; c < cols; ++c) EXPECT_LE(t(r, c), 256);
        }
        for (int32_t p : pickups) EXPECT_EQ(p % 25, 0);
    }
}

TEST_F(BrushTipTest, WeightShapes) {
    seed(3);
    // Find tips of a few shapes among seeds; the weights are checked cell by cell.
    for (int32_t k = 0; k < 30; ++k) {
        seed(k);
        BrushTip frame(3, 0, 0);
        const int32_t m = frame.m, n = frame.n;
        const uint16_t v = frame(0, 0);
        // A zero border would make the edge check below pass for an empty tip.
        ASSERT_GE(v, 1);
        for (int32_t r = 0; r < m; ++r)
            for (int32_t c = 0; c < n; ++c) {
                const bool edge = r == 0 || c == 0 || r == m - 1 || c == n - 1;
                EXPECT_EQ(frame(r, c), edge ? v : 0);
            }
        // The same seed again, so each profile starts from the same draws as the frame did.
        seed(k);
        BrushTip round(2, 1, 0);
        EXPECT_EQ(round(0, 0), 0);  // a corner lies outside the ellipse
        EXPECT_EQ(round(round.m / 2, round.n / 2), round(round.m / 2, round.n / 2 - 1));
        EXPECT_GT(round(round.m / 2, round.n / 2), 0);
        seed(k);
        BrushTip band(6, 0, 0);
        for (int32_t r = 0; r < band.m; ++r) {
            // The band's column in this row. In a tall tip it runs past the last column: for 6
            // rows and 3 columns, row 1 gives 2, but row 2 gives 4 and is skipped.
            const int32_t c0 = r * band.m / band.n;
            if (c0 < band.n) {
                EXPECT_GT(band(r, c0), 0) << r;
            }
        }
    }
}

TEST_F(BrushTipTest, FadeAndMask) {
    BrushTip* t = plain_tip({{100, 100, 100, 100}, {100, 100, 100, 100}, {100, 100, 100, 100}, {100, 100, 100, 100}});
    // rho of (r, c) for a 4 x 4 tip: sqrt(((r - 2) / 2)^2 + ((c - 2) / 2)^2).
    t->radial_fade(0.5f);
    // Weights up to rho 0.5 stay whole, then fall linearly to 0 at rho 1. The corner, at rho 1.41,
    // must stop at 0 and not go negative.
    EXPECT_EQ((*t)(2, 2), 100);  // centre
    EXPECT_EQ((*t)(2, 3), 100);  // rho 0.5
    EXPECT_EQ((*t)(1, 3), 58);   // rho 0.707: 100 * (1 - 0.207 / 0.5)
    EXPECT_EQ((*t)(0, 2), 0);    // rho 1
    EXPECT_EQ((*t)(0, 0), 0);
    // Restores the weights the first fade reduced, so the next checks start from a full tip.
    t->fill(100);
    t->radial_fade(1.0f);  // 1 - f = 0: nothing changes
    EXPECT_EQ((*t)(0, 0), 100);
    // Only cells with rho above 1 are cleared, such as the corner at 1.41.
    t->round_mask();
    EXPECT_EQ((*t)(0, 0), 0);
    EXPECT_EQ((*t)(0, 2), 100);  // rho 1 is kept
    delete t;
}

TEST_F(BrushTipTest, StampBlendsAtDepth24) {
    screen_of(24, RGB(0, 50, 250));
    BrushTip* t = plain_tip({{0, 64, 256}, {128, 1, 200}});
    const Colour c(RGB(200, 100, 0));
    t->stamp(c, screen_dc(), 10, 20);
    const uint16_t w[2][3] = {{0, 64, 256}, {128, 1, 200}};
    for (int16_t r = 0; r < 2; ++r)
        for (int16_t col = 0; col < 3; ++col)
            EXPECT_EQ(rgb_at(int16_t(10 + col), int16_t(20 + r)),
                      RGB(blend(w[r][col], 0, 200), blend(w[r][col], 50, 100), blend(w[r][col], 250, 0)))
                << r << " " << col;
    // The neighbours just past the last column (10 + 3) and the last row (20 + 2) keep the
    // background.
    EXPECT_EQ(rgb_at(13, 20), RGB(0, 50, 250));  // exactly rows x columns
    EXPECT_EQ(rgb_at(10, 22), RGB(0, 50, 250));
    EXPECT_EQ(t->fresh, 0);
    delete t;
}

TEST_F(BrushTipTest, StampTakesTheNearestEntryAtDepth8) {
    screen_of(8, PALETTERGB(0, 50, 250));
    const Palette& palette = *display.palette;
    // Read back from the screen because at depth 8 the fill itself shows as a palette entry, which
    // may differ from the colour asked for.
    const COLORREF old = rgb_at(5, 5);
    BrushTip* t = plain_tip({{128}});
    const Colour c(PALETTERGB(200, 100, 0));
    t->stamp(c, screen_dc(), 5, 5);
    const Rgb given = c.rgb();
    const COLORREF mixed = RGB(blend(128, GetRValue(old), given.r), blend(128, GetGValue(old), given.g),
                               blend(128, GetBValue(old), given.b));
    // The 0x02 high byte makes this a PALETTERGB value, which is matched to the nearest entry.
    const PALETTEENTRY& e = palette.entry(uint16_t(palette.index_of(0x02000000u | mixed)));
    EXPECT_EQ(rgb_at(5, 5), RGB(e.peRed, e.peGreen, e.peBlue));
    delete t;
}

TEST_F(BrushTipTest, StampsAlongLines) {
    screen_of(24, RGB(0, 0, 0));
    BrushTip* t = plain_tip({{256}});
    t->spacing = 3;
    const Colour white(RGB(255, 255, 255));
    // The next step, x = 22, would pass the end at 20, so the end point itself gets no stamp. The
    // y values round to 40, 41, 42 and 44.
    t->stamp_line(white, screen_dc(), 10, 40, 20, 44);  // x-major: x 10, 13, 16, 19
    for (int16_t x = 9; x <= 21; ++x) {
        const bool stamped = x == 10 || x == 13 || x == 16 || x == 19;
        const int16_t y = int16_t(40 + (x - 10) * 4.0 / 10 + 0.5);
        EXPECT_EQ(rgb_at(x, y) == RGB(255, 255, 255), stamped) << x;
    }
    t->stamp_line(white, screen_dc(), 100, 60, 98, 51);  // y-major, backwards: y 60, 57, 54, 51
    // Stamps are counted over a window, so the rounding of x on the way is left open; only the
    // end, which the steps of 3 hit exactly, is pinned.
    int32_t count = 0;
    for (int16_t y = 49; y <= 62; ++y)
        for (int16_t x = 95; x <= 103; ++x) count += rgb_at(x, y) == RGB(255, 255, 255);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(rgb_at(98, 51), RGB(255, 255, 255));
    t->stamp_line(white, screen_dc(), 200, 200, 200, 200);  // a point: nothing
    EXPECT_EQ(rgb_at(200, 200), RGB(0, 0, 0));
    // A message waiting from the start stops the line before its first stamp.
    message_after(0);
    t->stamp_line(white, screen_dc(), 300, 10, 320, 10);
    EXPECT_EQ(rgb_at(300, 10), RGB(0, 0, 0));
    delete t;
}

TEST_F(BrushTipTest, PaintPickedUpAlongALine) {
    screen_of(24, RGB(0, 0, 0));
    // Columns 0 and 2 get different paint, exactly where the two stamps at spacing 2 will land.
    paint_rect(0, 0, 1, 10, RGB(10, 20, 30));
    paint_rect(2, 0, 3, 10, RGB(90, 90, 90));
    BrushTip* t = plain_tip({{256}});
    t->spacing = 2;
    t->pickup = 100;
    t->stamp_line(Colour(RGB(250, 0, 0)), screen_dc(), 0, 5, 2, 5);
    EXPECT_EQ(rgb_at(0, 5), RGB(250, 0, 0));   // fresh: the given colour
    EXPECT_EQ(rgb_at(2, 5), RGB(10, 20, 30));  // what the first stamp covered
    // The second stamp laid down the first one's paint and picked up the grey beneath it. All
    // three channels are 90, so the index order does not matter here.
    EXPECT_EQ(t->carried[2], 90);
    delete t;
}

TEST_F(BrushTipTest, LayersTintsAndTheScreenEdge) {
    screen_of(24, RGB(30, 200, 100));
    BrushTip* t = plain_tip({{256}});
    t->layers = 2;
    t->layered = 1;
    t->tinted = 1;
    // The offset and tint arrays must hold one element per layer before layer 1 is written.
    for (Array<int16_t>* a : {&t->dr, &t->dg, &t->db, &t->dx, &t->dy}) a->resize(2, 0, 1);
    // Layer 0 two pixels left, layer 1 at the point; red would fall below 0 in layer 0
    // and stays, then goes down by 10 in layer 1.
    t->dx[0] = -2;
    t->dx[1] = 0;
    t->dy[0] = t->dy[1] = 0;
    // The extremes are set by hand to match dx, as jitter does not run here. They make the stamp 3
    // pixels wide, the size of the bitmap below.
    t->min_dx = -2;
    t->max_dx = 0;
    t->dr[0] = -50;
    t->dr[1] = -10;
    t->dg[0] = 40;
    t->dg[1] = 0;
    t->db[0] = t->db[1] = 0;
    HDC mem = CreateCompatibleDC(screen_dc().hdc);
    HBITMAP bm = CreateCompatibleBitmap(screen_dc().hdc, 3, 1);
    HGDIOBJ old = SelectObject(mem, bm);
    const Colour c(RGB(30, 100, 60));
    t->stamp_once(c, screen_dc(), 50, 7, mem, 0);
    // Red would be 30 - 50 = -20, so it stays 30; green becomes 100 + 40 = 140.
    EXPECT_EQ(rgb_at(48, 7), RGB(30, 140, 60));
    EXPECT_EQ(rgb_at(50, 7), RGB(20, 100, 60));
    // At x = -5 the stamp is pushed inward: layer 0 lands on column 0, not -7.
    t->stamp_once(c, screen_dc(), -5, 9, mem, 0);
    EXPECT_EQ(rgb_at(0, 9), RGB(30, 140, 60));
    EXPECT_EQ(rgb_at(2, 9), RGB(20, 100, 60));
    // GDI cannot delete a bitmap that is still selected into a device context, so the old one goes
    // back first.
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);
    delete t;
}

TEST_F(BrushTipTest, NoStampWhenThePicturesTimeIsOver) {
    screen_of(24, RGB(0, 0, 0));
    BrushTip* t = plain_tip({{256}});
    swin->speed = 3;
    // Puts the start three minutes back, which at speed 3 uses up the picture's time.
    design->start_ms = crt::clock_ms() - 3 * 60000;
    t->stamp(Colour(RGB(255, 255, 255)), screen_dc(), 5, 5);
    EXPECT_EQ(rgb_at(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(design->ic, 0);
    // Without a current saver nothing is stamped either, even at another speed.
    swin->current_saver = nullptr;
    swin->speed = 2;
    t->stamp(Colour(RGB(255, 255, 255)), screen_dc(), 5, 5);
    EXPECT_EQ(rgb_at(5, 5), RGB(0, 0, 0));
    delete t;
}

TEST_F(BrushTipTest, JitterWithinTheSpan) {
    seed(77);
    // Profile 5 has at least two layers, so there are offsets to jitter.
    BrushTip t(5, 0, 0);
    ASSERT_GT(t.layers, 1);
    for (int32_t k = 0; k < 20; ++k) {
        t.jitter();
        for (int16_t i = 0; i < t.layers; ++i) {
            // The range is half open: a span of 5 has a half of 2 and allows -2 to 2.
            EXPECT_TRUE(t.dx[i] >= -t.half_span && t.dx[i] < t.span - t.half_span);
            EXPECT_TRUE(t.dx[i] >= t.min_dx && t.dx[i] <= t.max_dx);
            EXPECT_TRUE(t.dy[i] >= t.min_dy && t.dy[i] <= t.max_dy);
            EXPECT_TRUE(t.dr[i] >= -t.tint_range[0] / 2 && t.dr[i] < t.tint_range[0] - t.tint_range[0] / 2 + 1);
        }
    }
}

}  // namespace
}  // namespace core_test
