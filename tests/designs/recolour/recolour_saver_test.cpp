// The recolouring design on a known picture in one pane over the whole screen: each colour
// transform against its own formula, the mask, the mirrored walk (and the emboss that
// ignores it), the patch grabbed again while it has one row, a message in the middle of a
// row, and the construction's draws replayed from the design's generator.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "designs/design_fixture.h"
#include "designs/scripted_messages.h"
#include "designs/recolour/recolour_saver.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

using design_test::DesignTest;
using design_test::message_at;
using design_test::palette_colour;
using design_test::polls;
using design_test::scripted_poll;

// Runs a recolouring design over a known picture, with the queue test answered by scripted_poll. A
// test constructs a design, calls one_pane to replace its random layout, sets the fields it cares
// about, paints the picture and calls draw; it then compares pixel, the screen now, with was, the
// picture as painted. Fields must be set after one_pane, which overwrites some of them.
class RecolourSaverTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        saved_hook = app_hooks.message_waits;
        app_hooks.message_waits = scripted_poll;
        polls = message_at = 0;
    }
    void TearDown() override {
        app_hooks.message_waits = saved_hook;
        DesignTest::TearDown();
    }

    // One pane of the design's layout over the whole screen, the view the whole square.
    void one_pane(RecolourSaver& s, int16_t flip_x = 0, int16_t flip_y = 0) {
        clear_panes();
        append_pane(new_pane(0, 0, int16_t(width - 1), int16_t(height - 1), flip_x, flip_y, s.layout));
        s.view.reset();
        s.at = 0;
        s.set_pane_scales();
        // The units are read back from the pane after set_pane_scales, so that the design and its
        // only pane agree on them.
        s.x_unit = (*panes.at(0))->x_unit;
        s.y_unit = (*panes.at(0))->y_unit;
        s.pane = nullptr;
        // Without the mask every pixel is recoloured, which the formula tests rely on. The mask
        // test sets this back to 0.
        s.no_mask = 1;
        s.rotation_mode = 0;
    }

    // Every pixel a different mix of the three channels.
    void paint_picture() {
        // Red grows with the column and green with the row, each from 0 to 255, while blue wraps:
        // at (10, 20) it is 70 + 260 = 330, which leaves 74.
        paint_ground([this](int16_t x, int16_t y) {
            return RGB(x * 255 / (width - 1), y * 255 / (height - 1), (x * 7 + y * 13) % 256);
        });
    }

    // One draw call in a tick whose device context has the display palette realised.
    void draw(RecolourSaver& s) {
        quiet(s);
        in_paint(s, RGB(1, 2, 3), nullptr, [&] {
            s.dc->realize(*display.palette);
            // Counted after the palette is realised, so that the difference belongs to the
            // design's draw call alone.
            const int32_t objects = gdi_testing::live_objects();
            s.draw();
            objects_left = gdi_testing::live_objects() - objects;
        });
    }

    int32_t objects_left = 0;  // GDI objects the last draw call made and kept
    bool (*saved_hook)() = nullptr;
};

// The depth is set in the constructor because the test framework runs SetUp only after it, and the
// screen must be made with this depth.
class RecolourSaverOnPalette : public RecolourSaverTest {
protected:
    RecolourSaverOnPalette() { depth = 8; }
};

// The new colour of a pixel of the channels r, g, b.
using Expect = std::function<COLORREF(const RecolourSaver& s, int32_t r, int32_t g, int32_t b)>;

// One transform with the settings that make its result predictable. The set function replaces what
// the constructor drew at random; expect computes the new colour from the old channels, and from
// the design's own tables where those stay random.
struct TransformCase {
    int16_t transform;
    std::function<void(RecolourSaver&)> set;
    Expect expect;
};

const std::vector<TransformCase>& transform_cases() {
    // Integer arithmetic is part of each formula. The channel shift wraps, so red 250 with a pick
    // of 10 becomes 4; darkening takes 100 to 200 / 3 = 66; lightening takes 100 to 100 + 155 / 3
    // = 151.
    static const std::vector<TransformCase> cases = {
        {0, [](RecolourSaver& s) { s.pick_red = 10, s.pick_green = 200, s.pick_blue = 0, s.jitter = 0; },
         [](const RecolourSaver&, int32_t r, int32_t g, int32_t b) { return RGB((r + 10) % 256, (g + 200) % 256, b); }},
        {1, [](RecolourSaver& s) { s.channel_mask = 5, s.channel_count = 2; },
         [](const RecolourSaver&, int32_t r, int32_t, int32_t b) { return RGB((r + b) / 2, (r + b) / 2, (r + b) / 2); }},
        {2, [](RecolourSaver& s) { s.channel_mask = 7; },
         [](const RecolourSaver&, int32_t r, int32_t g, int32_t b) { return RGB(r * 2 / 3, g * 2 / 3, b * 2 / 3); }},
        {3, [](RecolourSaver& s) { s.channel_mask = 2; },
         [](const RecolourSaver&, int32_t r, int32_t g, int32_t b) { return RGB(r, g + (255 - g) / 3, b); }},
        {5, [](RecolourSaver& s) { s.avt = 2, s.channel_mask = 1; },
         [](const RecolourSaver&, int32_t r, int32_t g, int32_t b) { return RGB(r * 2 / 3, g, b); }},
        {5, [](RecolourSaver& s) { s.avt = 0; },
         [](const RecolourSaver&, int32_t r, int32_t g, int32_t b) { return RGB(r, g, b); }},
        {6, [](RecolourSaver&) {},
         [](const RecolourSaver&, int32_t r, int32_t g, int32_t b) {
             // The grey average is scaled to a palette index, multiplying before dividing. With
             // 128 entries, channels 30, 60 and 90 average 60 and give entry 60 * 128 / 256 = 30;
             // the largest average, 255, still stays below the palette's size.
             return palette_colour((r + g + b) / 3 * display.palette->size / 256);
         }},
        // A step of 1 keeps the channel, 255 sends everything below 255 to 0.
        {8, [](RecolourSaver& s) { s.pick_red = 1, s.pick_green = 255, s.pick_blue = 16; },
         [](const RecolourSaver&, int32_t r, int32_t g, int32_t b) { return RGB(r, g == 255 ? 255 : 0, b - b % 16); }},
        {9, [](RecolourSaver&) {},
         [](const RecolourSaver& s, int32_t r, int32_t g, int32_t b) {
             // The map is taken from the design, so this checks that pixels go through it, not
             // what it holds.
             return palette_colour(s.index_map[display.palette->index_of(RGB(r, g, b))]);
         }},
        {10, [](RecolourSaver&) {},
         [](const RecolourSaver& s, int32_t r, int32_t g, int32_t b) {
             return RGB(s.level_maps[0][r], s.level_maps[1][g], s.level_maps[2][b]);
         }},
        // A step of 2 clears the lowest bit; 255 sends everything below 255 to 0.
        {12, [](RecolourSaver& s) { s.quantum = 2; },
         [](const RecolourSaver&, int32_t r, int32_t g, int32_t b) { return RGB(r & ~1, g & ~1, b & ~1); }},
        {12, [](RecolourSaver& s) { s.quantum = 255; },
         [](const RecolourSaver&, int32_t r, int32_t g, int32_t b) {
             return RGB(r == 255 ? 255 : 0, g == 255 ? 255 : 0, b == 255 ? 255 : 0);
         }},
        {13, [](RecolourSaver& s) { s.colour = Colour(RGB(200, 100, 50)); },
         [](const RecolourSaver&, int32_t r, int32_t g, int32_t b) {
             // The factor is narrowed to float and widened again before each product, and this
             // rounding can decide the integer that results. White gives a factor of 1 and so the
             // colour itself, black gives 0.
             const float f = float((r + g + b) / 3 / 255.0);
             return RGB(ftoi32(200 * double(f)), ftoi32(100 * double(f)), ftoi32(50 * double(f)));
         }},
    };
    return cases;
}

TEST_F(RecolourSaverTest, EachTransformRecoloursEveryPixelByItsFormula) {
    for (const TransformCase& c : transform_cases()) {
        RecolourSaver s;
        one_pane(s);
        s.transform = c.transform;
        // Runs after the transform is chosen and the pane replaced, so that nothing later
        // overwrites the settings of the case.
        c.set(s);
        paint_picture();
        draw(s);
        EXPECT_EQ(objects_left, 0) << c.transform;
        EXPECT_EQ(s.ic, 0) << c.transform;
        int wrong = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) {
                const COLORREF w = was(x, y);
                const COLORREF want = c.expect(s, GetRValue(w), GetGValue(w), GetBValue(w));
                // Every mismatch is counted, but only the first three are printed, which keeps a
                // wrong formula from flooding the log with a message per pixel.
                if (pixel(x, y) != want && ++wrong < 4)
                    ADD_FAILURE() << "transform " << c.transform << " at " << x << "," << y << std::hex << ": "
                                  << pixel(x, y) << " for " << want;
            }
        EXPECT_EQ(wrong, 0) << c.transform;
    }
}

// The channels of the colour, modulated by a patch cell.
int32_t modulated(int32_t v, int32_t p) { return p < 128 ? v - (128 - p) * v / 256 : v + (p - 128) * (256 - v) / 256; }
// Applies the cell to each channel alike. A cell of 128 changes nothing; for a channel of 100, a
// cell of 64 gives 100 - 6400 / 256 = 75 and a cell of 192 gives 100 + 64 * 156 / 256 = 139.
COLORREF modulated(COLORREF c, int32_t p) {
    return RGB(modulated(GetRValue(c), p), modulated(GetGValue(c), p), modulated(GetBValue(c), p));
}

TEST_F(RecolourSaverTest, TheMaskLeavesItsPatternOfPixels) {
    for (const bool all_zero : {false, true}) {
        RecolourSaver s;
        one_pane(s);
        s.transform = RecolourSaver::darken;
        s.channel_mask = 7;
        s.no_mask = 0;
        s.mask_w = 3;
        s.mask_h = 2;
        s.mask.resize(3, 2, 0, 1);
        // The first index is the column and the second the row. Pixel (4, 3) falls on cell (1, 1),
        // which is 1, and is darkened; pixel (3, 1) falls on cell (0, 1), which is 0, and keeps
        // its colour. The all-zero round expects an untouched picture.
        const int16_t cells[3][2] = {{1, 0}, {0, 1}, {1, 1}};
        for (int16_t i = 0; i < 3; ++i)
            for (int16_t j = 0; j < 2; ++j) s.mask(i, j) = all_zero ? int16_t(0) : cells[i][j];
        paint_picture();
        draw(s);
        int wrong = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) {
                const COLORREF w = was(x, y);
                const bool changed = !all_zero && cells[x % 3][y % 2];
                const COLORREF want =
                    changed ? RGB(GetRValue(w) * 2 / 3, GetGValue(w) * 2 / 3, GetBValue(w) * 2 / 3) : w;
                wrong += pixel(x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << all_zero;
    }
}

TEST_F(RecolourSaverTest, ThePatchRunsAlongTheRowFromTheWalksStartMirroredWithThePane) {
    const int16_t cells[2][3] = {{0, 64, 127}, {128, 200, 255}};
    for (const int16_t flip : {0, 1}) {
        RecolourSaver s;
        one_pane(s, flip);
        s.transform = RecolourSaver::patch_modulation;
        s.patch.resize(2, 3, 0, 1);
        for (int16_t r = 0; r < 2; ++r)
            for (int16_t c = 0; c < 3; ++c) s.patch(r, c) = cells[r][c];
        paint_picture();
        draw(s);
        for (int16_t x = 0; x < width; ++x) {
            // The mirrored walk starts one pixel past the pane's right edge.
            const int16_t j = flip ? int16_t(width - x) : x;
            // The walk goes through the patch's columns and then on to its next row, wrapping
            // after the second. Step 7 reads row 7 / 3 % 2 = 0 and column 7 % 3 = 1, the cell 64.
            // Mirrored, the rightmost pixel is step 1, so step 0 falls on no pixel of the screen.
            EXPECT_EQ(pixel(x, 0), modulated(was(x, 0), cells[j / 3 % 2][j % 3])) << flip << " " << x;
        }
    }
}

TEST_F(RecolourSaverTest, APatchOfOneRowIsGrabbedAgainAtEveryDrawCall) {
    for (const float rows : {1.0f, 3.0f}) {
        RecolourSaver s;
        one_pane(s);
        s.transform = RecolourSaver::patch_modulation;
        s.mfbw = 4;
        s.mfbh = rows;
        paint_picture();
        draw(s);
        ASSERT_EQ(s.patch.m, uint16_t(rows));
        ASSERT_EQ(s.patch.n, 4);
        // Marks the patch so that a new grab shows. For one row every mark must be gone after the
        // second draw; for three rows all 12 cells must still hold theirs, and 128 is a cell that
        // leaves colours as they are.
        s.patch.fill(rows == 1 ? 300 : 128);
        // The first draw ended the picture, so ic is raised again to give the second one something
        // to do.
        s.ic = 1000;
        draw(s);
        int sentinels = 0;
        for (int16_t r = 0; r < s.patch.m; ++r)
            for (int16_t c = 0; c < 4; ++c) sentinels += s.patch(r, c) == (rows == 1 ? 300 : 128);
        EXPECT_EQ(sentinels, rows == 1 ? 0 : 12) << rows;
    }
}

// The index emboss of the unmirrored walk: the neighbour two pixels right and down is read
// before it is rewritten, or as white where it lies at the screen's edge.
COLORREF emboss(const std::function<COLORREF(int16_t, int16_t)>& was, int16_t x, int16_t y, int16_t w, int16_t h,
                int16_t shift) {
    const Palette& p = *display.palette;
    const int32_t i0 = p.index_of(was(x, y));
    const bool edge = x + 2 >= w || y + 2 >= h;
    const int32_t i1 = p.index_of(edge ? RGB(255, 255, 255) : was(int16_t(x + 2), int16_t(y + 2)));
    // The difference of the indices is shifted and wrapped into the palette. With 256 entries and
    // a shift of 37, indices 10 and 100 give -53 and so 203, while 250 and 5 give 282 and so 26.
    int32_t k = i0 + shift - i1;
    if (k < 0) k += p.size;
    if (k < 0) k = 0;
    return palette_colour(k % p.size);
}

TEST_F(RecolourSaverTest, TheIndexEmbossComparesWithTheClampedNeighbourAndOneFormIgnoresTheMirrors) {
    // Transform 11 in a mirrored pane must still match the unmirrored formula. Transform 4 must
    // match it unmirrored and differ from it on over half the pixels when mirrored, which shows
    // that it follows the mirrors.
    const struct {
        int16_t transform, flip;
        bool as_unmirrored;
    } cases[] = {{4, 0, true}, {11, 1, true}, {4, 1, false}};
    for (const auto& c : cases) {
        RecolourSaver s;
        one_pane(s, c.flip, c.flip);
        s.transform = c.transform;
        s.index_shift = 37;
        s.dx = s.dy = 2;
        paint_picture();
        draw(s);
        int wrong = 0;
        const auto was_at = [this](int16_t x, int16_t y) { return was(x, y); };
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) wrong += pixel(x, y) != emboss(was_at, x, y, width, height, 37);
        if (c.as_unmirrored) {
            EXPECT_EQ(wrong, 0) << c.transform;
        } else {
            EXPECT_GT(wrong, width * height / 2) << c.transform;
        }
    }
}

TEST_F(RecolourSaverTest, AMessageInARowLeavesItsPixelsAndTheNextTickWalksTheRowAgain) {
    RecolourSaver s;
    one_pane(s);
    s.transform = RecolourSaver::channel_shift;
    s.pick_red = 10;
    s.pick_green = s.pick_blue = 0;
    s.jitter = 0;
    paint_picture();
    // The row's own test, then one after each pixel: the message comes after pixel 10.
    message_at = 12;
    draw(s);
    EXPECT_EQ(s.pane, *panes.at(0));
    EXPECT_GT(s.ic, 0);
    // The expected colour counts from the picture as painted, however often the pixel was redrawn:
    // red 250 shifted twice by 10 is 270 % 256 = 14.
    const auto shifted = [this](int16_t x, int16_t y, int32_t times) {
        const COLORREF w = was(x, y);
        return RGB((GetRValue(w) + 10 * times) % 256, GetGValue(w), GetBValue(w));
    };
    for (int16_t x = 0; x < width; ++x) EXPECT_EQ(pixel(x, 0), shifted(x, 0, x <= 10 ? 1 : 0)) << x;
    EXPECT_EQ(pixel(0, 1), was(0, 1));
    message_at = 0;
    draw(s);
    EXPECT_EQ(s.pane, nullptr);
    EXPECT_EQ(s.ic, 0);
    // The interrupted row is walked again from its start on pixels already changed, so its first
    // eleven carry the shift twice. The rest of that row and the rows below carry it once.
    for (int16_t y = 0; y < 3; ++y)
        for (int16_t x = 0; x < width; ++x)
            EXPECT_EQ(pixel(x, y), shifted(x, y, y == 0 && x <= 10 ? 2 : 1)) << x << "," << y;
}

TEST_F(RecolourSaverTest, TheConstructionDrawsReplayFromTheDesignsGenerator) {
    bool emboss_seen = false, other_seen = false;
    for (int32_t seed = 1; seed < 400 && !(emboss_seen && other_seen); ++seed) {
        // The base part alone, from the same run state, leaves the generator where the
        // design's own draws begin.
        app.rand.set_seed(seed);
        spread_life = 1000000;
        Saver base;
        // A copy of the base's generator, from which the test repeats the design's draws. The
        // expectations below consume it in the constructor's order, so moving, adding or dropping
        // one shifts all that follow.
        Random r = base.rand;
        app.rand.set_seed(seed);
        spread_life = 1000000;
        RecolourSaver s;
        ASSERT_GE(s.transform, 0);
        ASSERT_LT(s.transform, 14);
        EXPECT_EQ(*swin->variant_histories[18].at(0), s.transform);
        EXPECT_EQ(s.mask_w, ftoi16(r.uniform() * 8) + 1);
        EXPECT_EQ(s.mask_h, ftoi16(r.uniform() * 8) + 1);
        ASSERT_EQ(s.mask.m, uint16_t(s.mask_w));
        ASSERT_EQ(s.mask.n, uint16_t(s.mask_h));
        const double p = r.uniform();
        // Each cell takes one draw, columns outside and rows inside; swapping the loops would
        // compare cells with the wrong draws.
        for (int16_t i = 0; i < s.mask_w; ++i)
            for (int16_t j = 0; j < s.mask_h; ++j) EXPECT_EQ(s.mask(i, j), int16_t(ftoi16(2 * r.uniform()) < p));
        const int16_t m = base.channel_mask;
        // Counts the set bits of the three-channel mask: 5 is binary 101 and gives 2.
        EXPECT_EQ(s.channel_count, (m & 1) + (m >> 1 & 1) + (m >> 2 & 1));
        EXPECT_EQ(s.jitter, ftoi16(r.uniform() * 65));
        EXPECT_EQ(s.quantum, r.range(254, 5) + 2);
        const bool emboss = s.transform == 4 || s.transform == 11;
        // Only the two emboss transforms draw a shift and offsets. Repeating these draws for
        // another transform would put the generator three steps ahead.
        if (emboss) {
            const int16_t spread = s.transform == 4 ? 5 : 2;
            EXPECT_EQ(s.index_shift, ftoi16(r.uniform() * display.palette->size));
            EXPECT_EQ(s.dx, ftoi16(r.uniform() * spread) + 2);
            EXPECT_EQ(s.dy, ftoi16(r.uniform() * spread) + 2);
        }
        // For transform 8 the picks are quantising steps, so a pick of 0 is raised to 1, the step
        // that keeps a channel unchanged.
        const int16_t floors = s.transform == 8;
        EXPECT_EQ(s.pick_red, floors && base.pick_red < 1 ? 1 : base.pick_red);
        const bool unmasked = s.transform == 1 || s.transform == 4 || s.transform == 7 || s.transform == 11 ||
                              s.transform == 13;
        // This draw is made even for the transforms that are unmasked anyway, so it stands before
        // the comparison and not inside it.
        const double u = r.uniform();
        EXPECT_EQ(s.no_mask, int16_t(swin->run_rands[21] > u || unmasked));
        // Equal next numbers show that both generators stand at the same place, so the constructor
        // made exactly the draws repeated here.
        EXPECT_EQ(s.rand.next(), r.next()) << "no further draws";
        EXPECT_EQ(s.step_delay, 0);
        EXPECT_EQ(s.shadow, 0);
        EXPECT_EQ(s.mask_col + s.mask_row + s.patch_col + s.patch_row, 0);
        (emboss ? emboss_seen : other_seen) = true;
    }
    // Fails if the seeds ran out before both the transforms with the extra draws and those without
    // were met.
    EXPECT_TRUE(emboss_seen && other_seen);
}

TEST_F(RecolourSaverTest, WithoutPaletteModeOnlyTheChannelShiftOrAColourVariationIsKept) {
    // Designs are constructed inside a tick, with no paint pending.
    ValidateRect(swin->hwnd, nullptr);
    ASSERT_TRUE(swin->no_msg());
    display.palette->palette_mode = 0;
    for (int i = 0; i < 30; ++i) {
        RecolourSaver s;
        // Transform 5 with avt 0 leaves colours as they are, so that combination isn't accepted
        // here.
        EXPECT_TRUE(s.transform == 0 || (s.transform == 5 && s.avt != 0)) << s.transform << " " << s.avt;
        EXPECT_EQ(*swin->variant_histories[18].at(0), s.transform);
    }
    display.palette->palette_mode = 1;
}

TEST_F(RecolourSaverTest, ItIsDesignEighteenOfEightUnitsThatNeedsAPictureAndDeclinesSpreadFive) {
    RecolourSaver s;
    EXPECT_EQ(s.number(), 18);
    EXPECT_EQ(s.duration(), 8);
    EXPECT_EQ(s.variant_count(), 14);
    EXPECT_EQ(s.works_on_erased(), 0);
    EXPECT_EQ(s.works_on_cleared(), 0);
    std::ostringstream text;
    s.print(text);
    // A search from the end limited to position 0 finds the text only at the very start of the
    // print.
    EXPECT_EQ(text.str().rfind(std::to_string(s.transform) + " s 18 ", 0), 0u) << text.str();
    one_pane(s);
    paint_picture();
    quiet(s);
    in_paint(s, RGB(1, 2, 3), nullptr, [&] { s.draw_spread5(); });
    // Declining the spread leaves the screen untouched but still ends both the picture and the
    // spread.
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(spread_life, 0);
}

// Every transform on a palette screen: the picture changes, the walk ends the picture and
// leaves no GDI object behind.
TEST_F(RecolourSaverOnPalette, EveryTransformRecoloursAPaletteScreen) {
    for (int16_t t = 0; t < 14; ++t) {
        RecolourSaver s;
        one_pane(s);
        s.transform = t;
        // Fixed settings replace the random ones because some of those change nothing, such as avt
        // 0 for transform 5 or picks of 0 for the channel shift.
        s.avt = 1;
        s.pick_red = s.pick_green = s.pick_blue = 40;
        s.index_shift = 9;
        s.dx = s.dy = 2;
        s.quantum = 64;
        s.colour = Colour(PALETTERGB(250, 40, 90));
        paint_picture();
        draw(s);
        EXPECT_EQ(objects_left, 0) << t;
        EXPECT_EQ(s.ic, 0) << t;
        // A quarter of the pixels is a loose bound that suits every transform, since some map part
        // of the colours to themselves.
        EXPECT_GT(changed_pixels(width, height), width * height / 4) << t;
    }
}

}  // namespace
