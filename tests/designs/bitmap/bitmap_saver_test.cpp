// The bitmap design: a file of the bitmaps directory at a random place, or a bright random
// shape when there is no directory, no file, no file that loads and fits, or by the chance
// 1 / (n + 3) unless "bitmaps often" is on; at most one picture a minute below speed 3.
#include <gtest/gtest.h>

#include <string>

#include "core/fills/backdrop.h"
#include "core/spread/spread.h"
#include "designs/design_fixture.h"
#include "designs/bitmap/bitmap_saver.h"
#include "platform/win16/convert.h"
#include "tests/winlayer/dib_test_files.h"
#include "winlayer/display.h"

namespace {

using design_test::DesignTest;
using dib_test::Bmp;

constexpr COLORREF black = RGB(0, 0, 0);
constexpr uint32_t file_rgb = 0x0AC81E;  // the pixels of every test file
// The same colour in the other byte order: the file's number has red on top, a COLORREF has it in
// the lowest byte.
constexpr COLORREF file_colour = RGB(0x0A, 0xC8, 0x1E);

// A 24-bit file of one colour.
std::string bitmap(int32_t w, int32_t h) {
    Bmp b;
    b.width = w;
    b.height = h;
    b.pixels = dib_test::rows24(w, h, [](int32_t, int32_t) { return file_rgb; });
    return dib_test::bytes(b);
}

class BitmapSaverTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        // The time of the last picture is static and shared by all savers. Date zero lies far
        // enough back that the one-minute gap cannot suppress a test's first picture; tests that
        // draw several in a row reset it for the same reason.
        BitmapSaver::last_shown = kz_Date(0.0);
        swin->speed_setting = 2;
        swin->bitmaps_often = 0;
        // Shape 2 fills its whole rectangle, so a count of pixels can be compared with the
        // rectangle's area.
        swin->blob_shape = 2;
        use_dir();
    }
    void TearDown() override {
        // The directory belongs to the fixture, so the setting must not go on naming it after the
        // test.
        swin->bitmaps_dir = String();
        DesignTest::TearDown();
    }

    // The bitmaps directory as the settings leave it: with a trailing backslash.
    void use_dir() { swin->bitmaps_dir = String((dir.path() + "\\").c_str()); }

    // One picture on a black screen from the seed; no GDI object stays behind.
    void draw(BitmapSaver& s, int32_t seed) {
        paint_rect(0, 0, width, height, black);
        // Seeded after construction, so the constructor's draws do not count: a test's own
        // Random(seed) starts level with the first draw of s.draw().
        s.rand = Random(seed);
        quiet(s);
        in_paint(s, RGB(1, 2, 3), nullptr, [&] {
            const int32_t objects = gdi_testing::live_objects();
            s.draw();
            EXPECT_EQ(gdi_testing::live_objects(), objects);
        });
        EXPECT_EQ(s.ic, 0);
    }
    // Pixels of a colour, and pixels that are not black.
    int count(COLORREF c) const {
        int n = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) n += pixel(x, y) == c;
        return n;
    }
    // Counts against black rather than for a colour, so it also works where the palette screen may
    // show a file's colour as another one.
    int lit() const { return width * height - count(black); }

    dib_test::BmpDir dir;
};

TEST_F(BitmapSaverTest, AFileIsShownWholeAtItsRandomPlace) {
    dir.write("a.bmp", bitmap(20, 10));
    swin->bitmaps_often = 1;
    // Set beforehand to show that constructing the saver clears it.
    backdrop_armed = 1;
    BitmapSaver s;
    EXPECT_EQ(backdrop_armed, 0);
    const int32_t seed = 7;
    draw(s, seed);
    // Repeats the four draws in order. The first two are thrown away, but have to be taken to
    // reach those for x and y.
    Random r(seed);
    r.uniform();  // the chance of the shape
    r.uniform();  // the file
    const int16_t x = ftoi16(r.uniform() * (width - 20));
    const int16_t y = ftoi16(r.uniform() * (height - 10));
    // 20 * 10 pixels. Together with the two opposite corners below, this fixes both the size and
    // the place.
    EXPECT_EQ(count(file_colour), 200);
    EXPECT_EQ(pixel(x, y), file_colour);
    EXPECT_EQ(pixel(int16_t(x + 19), int16_t(y + 9)), file_colour);
    EXPECT_NE(BitmapSaver::last_shown.days, 0.0);
    EXPECT_EQ(swin->last_bitmap_time.days, BitmapSaver::last_shown.days);
    const std::string trace = read_temp("trace.txt");
    EXPECT_NE(trace.find("bitmap line 81 : files[b] = " + dir.path() + "\\a.bmp\r\n"), std::string::npos) << trace;
}

TEST_F(BitmapSaverTest, WithoutBitmapsOftenTheShapeComesByOneInNPlusThree) {
    // The first draw u against 1 / (n + 3): a shape below it, a file at or above it.
    const struct Case {
        // One file makes the chance 1/4, two files 1/5. The band from 0.2 to 0.25 gives the shape
        // with one file but the file with two, so it tells the two limits apart. The last case
        // repeats the first with the setting on, and the same low draw then shows the file.
        int files;
        double lo, hi;
        int16_t often;
        bool file_shown;
    } cases[] = {
        {1, 0.0, 0.25, 0, false},
        {1, 0.25, 1.0, 0, true},
        {2, 0.2, 0.25, 0, true},
        {2, 0.0, 0.2, 0, false},
        {1, 0.0, 0.25, 1, true},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so that n is exactly the case's number of files.
        dib_test::BmpDir d;
        for (int i = 0; i < c.files; ++i) d.write(std::string("f").append(std::to_string(i)).append(".bmp"), bitmap(8, 8));
        swin->bitmaps_dir = String((d.path() + "\\").c_str());
        swin->bitmaps_often = c.often;
        // Searches for a seed whose first draw lies in the case's band, since that draw alone
        // decides between shape and file.
        const int32_t seed = seed_where([&](Random& r) {
            const double u = r.uniform();
            return u >= c.lo && u < c.hi;
        });
        BitmapSaver s;
        draw(s, seed);
        EXPECT_EQ(count(file_colour) == 64, c.file_shown) << c.files << " " << c.lo;
        EXPECT_GT(lit(), 0) << c.files << " " << c.lo;
        BitmapSaver::last_shown = kz_Date(0.0);
    }
}

TEST_F(BitmapSaverTest, AFileAsWideAsTheScreenIsShownAtTheLeftEdgeAndAWiderOneIsNot) {
    swin->bitmaps_often = 1;
    // The limit itself and one pixel beyond it.
    for (int extra : {0, 1}) {
        dib_test::BmpDir d;
        d.write("wide.bmp", bitmap(width + extra, 4));
        swin->bitmaps_dir = String((d.path() + "\\").c_str());
        BitmapSaver s;
        draw(s, 3);
        if (extra == 0) {
            Random r(3);
            r.uniform();  // the chance of the shape
            r.uniform();  // the file
            r.uniform();  // x: u times 0
            const int16_t y = ftoi16(r.uniform() * (height - 4));
            EXPECT_EQ(count(file_colour), width * 4);
            EXPECT_EQ(pixel(0, y), file_colour);
            EXPECT_EQ(pixel(int16_t(width - 1), int16_t(y + 3)), file_colour);
        } else {
            EXPECT_EQ(count(file_colour), 0);
            EXPECT_GT(lit(), 0);  // the shape instead
        }
        BitmapSaver::last_shown = kz_Date(0.0);
    }
}

TEST_F(BitmapSaverTest, NoDirectoryNoFileOrABadFileGivesTheShape) {
    swin->bitmaps_often = 1;
    // One row more than the screen has, so the file loads but does not fit.
    const std::string tall = bitmap(4, height + 1);
    Bmp huge;
    huge.width = 0x7FFFFFFF;
    Bmp top_down;  // loads and fits, but draws nothing
    top_down.height = -1;
    top_down.pixels = std::string(4, '\x7F');
    std::string cut = bitmap(8, 8);
    cut.resize(cut.size() - 1);  // shorter than it says
    const struct Case {
        const char* what;
        const char* name;
        std::string content;
        bool shape;
    } cases[] = {
        {"no directory setting", nullptr, "", true},
        {"an empty directory", "", "", true},
        {"a file that is no bitmap", "x.bmp", "not a bitmap", true},
        {"a file shorter than it says", "x.bmp", cut, true},
        {"a file taller than the screen", "x.bmp", tall, true},
        {"another extension only", "x.bmq", bitmap(8, 8), true},
        {"a file of a huge width", "x.bmp", dib_test::bytes(huge), true},
        {"a top-down file", "x.bmp", dib_test::bytes(top_down), false},
    };
    for (const Case& c : cases) {
        dib_test::BmpDir d;
        // Three states are told apart here: a null name leaves the setting empty, an empty name
        // gives a directory without files, and any other name puts one file into it.
        if (c.name && *c.name) d.write(c.name, c.content);
        swin->bitmaps_dir = c.name ? String((d.path() + "\\").c_str()) : String();
        BitmapSaver s;
        draw(s, 5);
        EXPECT_EQ(count(file_colour), 0) << c.what;
        // The top-down file is the one case that leaves the screen black: it passes the checks, so
        // no shape takes its place.
        EXPECT_EQ(lit() > 0, c.shape) << c.what;
        BitmapSaver::last_shown = kz_Date(0.0);
    }
    // The setting names a directory that does not exist, unlike the empty setting in the table.
    swin->bitmaps_dir = String((dir.path() + "/missing\\").c_str());
    BitmapSaver s;
    draw(s, 5);
    EXPECT_GT(lit(), 0);
}

TEST_F(BitmapSaverTest, OnePictureAMinuteUnlessTheSpeedSettingIsThree) {
    for (int16_t speed : {1, 2, 3}) {
        swin->speed_setting = speed;
        BitmapSaver::last_shown = kz_Date(0.0);
        BitmapSaver first;
        draw(first, 5);
        EXPECT_GT(lit(), 0);
        const double shown = BitmapSaver::last_shown.days;
        // Half a minute after the first picture. The draw helper blackens the screen first, so lit
        // pixels can only come from this second saver.
        user_testing::advance_clock(30000);
        BitmapSaver second;
        draw(second, 5);
        EXPECT_EQ(lit() > 0, speed == 3) << speed;
        EXPECT_EQ(BitmapSaver::last_shown.days > shown, speed == 3) << speed;
        // 61 seconds after the first picture, so the gap is over at speeds 1 and 2, where the
        // second saver did not move last_shown. At speed 3 the gap does not count.
        user_testing::advance_clock(31000);
        BitmapSaver third;
        draw(third, 5);
        EXPECT_GT(lit(), 0) << speed;
    }
}

// The shape's draws from the seed: its colour channels, size, place and rectangle.
struct ShapeDraws {
    int32_t r, g, b;
    int16_t left, top, right, bottom;
};
// Makes the shape's draws in the order the design does. The number of draws depends on the colour,
// so size and place come out right only if the colour is worked out first.
ShapeDraws shape_draws(int32_t seed, const Array<float>& leanings, int16_t w, int16_t h) {
    Random rand(seed);
    ShapeDraws d{};
    int32_t* channel[3] = {&d.r, &d.g, &d.b};
    for (int c = 0; c < 3; ++c) *channel[c] = rand.uniform() < leanings[58 + c] ? 255 : 0;
    // Black would not show on a black screen and becomes orange without a draw. White, 3 * 255 =
    // 765, takes two more draws for green and blue, which moves all the later ones along.
    if (d.r + d.g + d.b == 0) {
        d.r = 255;
        d.g = 127;
    } else if (d.r + d.g + d.b == 765) {
        d.g = ftoi32(64 * rand.uniform());
        d.b = ftoi32(64 * rand.uniform());
    }
    const int16_t sw = int16_t(rand.range(uint16_t(w / 4), 2) + 2);
    int16_t sh = int16_t(rand.range(uint16_t(h / 4), 2) + 2);
    // One time in two the height follows the width, held to the screen: a width of 300 on a screen
    // 200 high gives 200.
    if (ftoi16(2 * rand.uniform()) == 1) sh = sw < h ? sw : h;
    // The range is what the shape leaves free, so the whole rectangle stays on the screen.
    const int16_t x = ftoi16(rand.uniform() * (w - sw));
    const int16_t y = ftoi16(rand.uniform() * (h - sh));
    d.left = x;
    d.top = y;
    d.right = int16_t(x + sw);
    d.bottom = int16_t(y + sh);
    return d;
}

TEST_F(BitmapSaverTest, TheShapeIsBrightOrangeWhenDarkAndNearlyRedWhenWhite) {
    swin->bitmaps_dir = String();
    const struct Case {
        float lean;  // run_rands 58 .. 60
        // No draw lies below 0, so all channels start at 0; each lies below 1, so all start at
        // 255. The two leanings thus force the two special colours whatever the seed.
        bool orange;
    } cases[] = {{0.0f, true}, {1.0f, false}};
    for (const Case& c : cases) {
        for (int i = 58; i <= 60; ++i) swin->run_rands[i] = c.lean;
        for (int32_t seed : {2, 9, 31}) {
            BitmapSaver s;
            draw(s, seed);
            const ShapeDraws d = shape_draws(seed, swin->run_rands, width, height);
            const COLORREF expected = c.orange ? RGB(255, 127, 0) : RGB(255, d.g, d.b);
            if (!c.orange) {
                EXPECT_LT(d.g, 64);
                EXPECT_LT(d.b, 64);
            }
            // The whole rectangle in the colour (shape mode 2), right and bottom excluded.
            EXPECT_GE(d.right - d.left, 2);
            EXPECT_GE(d.bottom - d.top, 2);
            // The area must match exactly, so a row or column too many or too few fails even when
            // both corners are right.
            EXPECT_EQ(count(expected), (d.right - d.left) * (d.bottom - d.top)) << seed;
            EXPECT_EQ(pixel(d.left, d.top), expected) << seed;
            EXPECT_EQ(pixel(int16_t(d.right - 1), int16_t(d.bottom - 1)), expected) << seed;
            BitmapSaver::last_shown = kz_Date(0.0);
        }
    }
}

// Every shape mode on both depths draws inside the shape's rectangle only; mode 4 and
// beyond draw nothing.
class BitmapSaverShapes : public BitmapSaverTest, public ::testing::WithParamInterface<int16_t> {
protected:
    // gtest provides the parameter before the fixture is constructed, so the depth is set ahead of
    // SetUp.
    BitmapSaverShapes() { depth = GetParam(); }
};

TEST_P(BitmapSaverShapes, EveryShapeModeStaysInItsRectangle) {
    swin->bitmaps_dir = String();
    for (int16_t mode = 0; mode <= 4; ++mode) {
        swin->blob_shape = mode;
        // One seed for all modes: colour and rectangle stay the same and only the way of filling
        // changes.
        const int32_t seed = 11;
        BitmapSaver s;
        draw(s, seed);
        const ShapeDraws d = shape_draws(seed, swin->run_rands, width, height);
        int inside = 0, outside = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) {
                if (pixel(x, y) == black) continue;
                const bool in = x >= d.left && x < d.right && y >= d.top && y < d.bottom;
                ++(in ? inside : outside);
            }
        EXPECT_EQ(outside, 0) << mode;
        EXPECT_EQ(inside > 0, mode < 4) << mode;
        BitmapSaver::last_shown = kz_Date(0.0);
    }
}

TEST_P(BitmapSaverShapes, AFileIsShownOnEitherDepth) {
    dir.write("a.bmp", bitmap(12, 12));
    swin->bitmaps_often = 1;
    BitmapSaver s;
    draw(s, 4);
    // 12 * 12 pixels, counted as not black instead of by the file's colour, so that the same check
    // serves both depths.
    EXPECT_EQ(lit(), 144);
}

INSTANTIATE_TEST_SUITE_P(Depths, BitmapSaverShapes, ::testing::Values(int16_t(8), int16_t(24)));

TEST_F(BitmapSaverTest, ItIsDesignTwentyFourAndNeedsAPicture) {
    BitmapSaver s;
    EXPECT_EQ(s.number(), 24);
    EXPECT_EQ(s.works_on_erased(), 0);
    EXPECT_EQ(s.duration(), 1);
    EXPECT_EQ(s.variant_count(), 0);
    // Spread type 11 is declined: nothing drawn, a new spread asked for.
    paint_rect(0, 0, width, height, black);
    in_paint(s, RGB(1, 2, 3), nullptr, [&] { s.draw_spread11(); });
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(spread_life, 0);
}

}  // namespace
