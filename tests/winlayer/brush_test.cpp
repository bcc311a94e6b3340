// Brushes of every kind: the colour a solid brush takes by palette mode, the stock null
// brush left alone, hatch and random kinds in their draw order, pattern rows as drawn
// through a pattern brush, and the desktop patterns of control.ini.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "display_fixture.h"
#include "platform/kernel/scratch_windows_dir.h"
#include "platform/win16.h"
#include "winlayer/brush.h"
#include "winlayer/pattern.h"

namespace {

using test::DisplayScope;
using Rows = std::array<uint16_t, 8>;

LOGBRUSH described(HBRUSH brush) {
    LOGBRUSH lb{};
    GetObject(brush, sizeof lb, &lb);
    return lb;
}

test::RunState no_palette_mode() {
    test::RunState s;
    s.cmd_line = "-p";
    return s;
}

// The rows random_pattern makes from a generator of the seed after `skip` draws.
Rows random_rows(int32_t seed, int skip) {
    test::RunRand r(seed);
    for (int k = 0; k < skip; ++k) r.rand.next();
    Rows rows;
    random_pattern(rows.data());
    return rows;
}

Rows desktop_rows(int16_t kind) {
    Rows rows;
    desktop_pattern(kind, rows.data());
    return rows;
}

// Whether the pixels of the screen's top-left 16 x 16 show the rows: a set bit x of row y
// (pixel 7 - x) in the background colour (white), a clear bit in the text colour (black).
void expect_drawn(const Brush& brush, const Rows& rows) {
    HDC dc = GetDC(0);
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 0));
    const RECT r{0, 0, 16, 16};
    FillRect(dc, &r, brush.handle);
    for (int16_t y = 0; y < 16; ++y)
        for (int16_t x = 0; x < 16; ++x) {
            const bool set = (rows[size_t(y % 8)] >> (7 - x % 8)) & 1;
            ASSERT_EQ(GetPixel(dc, x, y), set ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x << "," << y;
        }
    ReleaseDC(0, dc);
}

TEST(Brush, ASolidBrushOutsidePaletteModeDropsTheColoursKind) {
    {
        DisplayScope d(8, 3, no_palette_mode());
        const Brush index(Colour(PALETTEINDEX(5))), relative(Colour(PALETTERGB(9, 8, 7)));
        EXPECT_EQ(described(index.handle).lbColor, RGB(5, 0, 0));
        EXPECT_EQ(described(relative.handle).lbColor, RGB(9, 8, 7));
        EXPECT_EQ(index.owned, 1);
    }
    DisplayScope d(8, 3);
    const Brush index(Colour(PALETTEINDEX(5)));
    EXPECT_EQ(described(index.handle).lbColor, PALETTEINDEX(5));
}

TEST(Brush, EveryKindIsDeletedWithItsHolderAndTheNullBrushNever) {
    DisplayScope d(8, 3);
    const int32_t live = gdi_testing::live_objects();
    const HGDIOBJ stock_null = GetStockObject(NULL_BRUSH);
    for (int16_t kind = 0; kind <= 5; ++kind) {
        {
            Brush b(kind);
            EXPECT_EQ(pattern_bitmap, 0);
            EXPECT_EQ(b.owned, kind == 1 || kind == 5 ? 0 : 1) << kind;
            if (kind == 1) {
                EXPECT_EQ(b.handle, stock_null);
            }
            if (kind == 5) {  // no such kind: nothing made
                EXPECT_EQ(b.handle, 0);
            }
            if (kind < 5) {
                EXPECT_EQ(gdi_testing::live_objects(), live + (kind == 1 ? 0 : 1)) << kind;
            }
        }
        EXPECT_EQ(gdi_testing::live_objects(), live) << kind;
    }
    EXPECT_EQ(described(HBRUSH(stock_null)).lbStyle, BS_NULL);
    // A bitmap left behind goes with the next solid brush or brush destroyed.
    pattern_bitmap = CreateBitmap(8, 8, 1, 1, nullptr);
    { Brush b(Colour(RGB(1, 2, 3))); }
    EXPECT_EQ(pattern_bitmap, 0);
    EXPECT_EQ(gdi_testing::live_objects(), live);
}

TEST(Brush, AHatchTakesItsStyleFromADrawAndTheColourOfEntryZero) {
    DisplayScope d(8, 21);
    for (int k = 0; k < 30; ++k) {
        Random probe = d.run.rand;
        const Brush b(int16_t(2));
        const LOGBRUSH lb = described(b.handle);
        EXPECT_EQ(lb.lbStyle, BS_HATCHED);
        EXPECT_EQ(lb.lbHatch, int16_t(probe.uniform() * 6));
        EXPECT_EQ(lb.lbColor, PALETTEINDEX(0));
    }
}

TEST(Brush, ARandomBrushDrawsItsColourThenItsKind) {
    DisplayScope d(8, 8);
    const UINT style_of_kind[5] = {BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN, BS_PATTERN};
    int count[5] = {};
    for (int k = 0; k < 600; ++k) {
        Random probe = d.run.rand;
        const int16_t index = int16_t(probe.uniform() * 236);  // colour kind 1 varies nothing
        const int16_t kind = probe.range(5, 3);
        const Brush b(RandomBrush{1});
        const LOGBRUSH lb = described(b.handle);
        ASSERT_EQ(lb.lbStyle, style_of_kind[kind]) << k;
        if (kind == 0) {
            EXPECT_EQ(lb.lbColor, PALETTEINDEX(WORD(index)));
        }
        ++count[kind];
    }
    EXPECT_GT(count[0], count[1]);
    EXPECT_GT(count[1], count[2]);
    EXPECT_GT(count[2], count[3]);
    EXPECT_GT(count[3], 0);
}

TEST(Pattern, RandomRowsTileACellThatIsNeverOneByOne) {
    DisplayScope d(8, 1);
    for (int32_t seed = 1; seed <= 400; ++seed) {
        Random probe(seed);
        int w, h;
        do {
            w = int(probe.uniform() * 8) + 1;
            h = int(probe.uniform() * 8) + 1;
        } while (w == 1 && h == 1);
        const Rows rows = random_rows(seed, 0);
        for (int y = 0; y < 8; ++y) {
            ASSERT_EQ(rows[size_t(y)] >> 8, 0) << seed;
            ASSERT_EQ(rows[size_t(y)], rows[size_t(y % h)]) << seed;
            for (int x = 0; x < 8; ++x) ASSERT_EQ((rows[size_t(y)] >> x) & 1, (rows[size_t(y)] >> (x % w)) & 1) << seed;
        }
    }
    // A density near 0 leaves every bit set.
    int32_t seed = 1;
    for (;; ++seed) {
        Random r(seed);
        const double uw = r.uniform(), uh = r.uniform();
        if (int(uw * 8) + int(uh * 8) > 0 && r.uniform() < 0.001) break;
    }
    for (uint16_t row : random_rows(seed, 0)) EXPECT_EQ(row, 0x00FF);
}

TEST(Pattern, PatternBrushesDrawTheRowsBitSevenMinusXAtPixelX) {
    DisplayScope d(8, 1);
    for (int32_t seed : {5, 6, 7}) {
        const Rows rows = random_rows(seed, 0);
        d.run.rand.set_seed(seed);
        const Brush b(int16_t(3));
        EXPECT_EQ(described(b.handle).lbStyle, BS_PATTERN);
        expect_drawn(b, rows);
    }
}

TEST(Pattern, DesktopPatternsComeFromControlIni) {
    kernel::ScratchWindowsDir windows;
    DisplayScope d(8, 1);
    // A seed whose first draw chooses the first of two keys.
    int32_t seed = 1;
    while (Random(seed).uniform() >= 0.5) ++seed;
    const Rows checker = {170, 85, 170, 85, 170, 85, 170, 85};
    struct Case {
        const char* what;
        const char* ini;  // null: no control.ini
        bool fixed;       // the rows are `checker`, else those of random_pattern
        int draws;        // draws before random_pattern's own
    };
    const Case cases[] = {
        {"no file", nullptr, false, 0},
        {"no section", "[Other]\r\nA=1 2 3 4 5 6 7 8\r\n", false, 0},
        {"one key", "[Patterns]\r\nA=170 85 170 85 170 85 170 85\r\n", false, 0},
        {"eight numbers", "[Patterns]\r\nA=170 85 170 85 170 85 170 85\r\nB=1\r\n", true, 1},
        {"truncated numbers", "[patterns]\r\nA=170.9 85 170 85.2 170   85 170 85\r\nB=1\r\n", true, 1},
        {"(none)", "[Patterns]\r\n(none)=170 85 170 85 170 85 170 85\r\nB=1\r\n", false, 1},
        {"three numbers", "[Patterns]\r\nA=1 2 3\r\nB=1\r\n", false, 1},
        {"nine numbers", "[Patterns]\r\nA=170 85 170 85 170 85 170 85 1\r\nB=1\r\n", false, 1},
        {"empty value", "[Patterns]\r\nA=\r\nB=1\r\n", false, 1},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(windows.path("control.ini"));
        if (c.ini) windows.write("control.ini", c.ini);
        d.run.rand.set_seed(seed);
        EXPECT_EQ(desktop_rows(4), c.fixed ? checker : random_rows(seed, c.draws)) << c.what;
        d.run.rand.set_seed(seed);
        EXPECT_EQ(desktop_rows(3), random_rows(seed, 0)) << c.what;
    }
    windows.write("control.ini", "[Patterns]\r\nA=170 85 170 85 170 85 170 85\r\nB=170 85 170 85 170 85 170 85\r\n");
    const Brush b(int16_t(4));
    expect_drawn(b, checker);
    Rows odd;
    windows.write("control.ini", "[Patterns]\r\nA=abc 1 2 3 4 5 6 99999\r\nB=1\r\n");
    d.run.rand.set_seed(seed);
    desktop_pattern(4, odd.data());
    EXPECT_EQ(odd, (Rows{0, 1, 2, 3, 4, 5, 6, 0x8000}));  // no number reads 0; too large, indefinite
}

}  // namespace
