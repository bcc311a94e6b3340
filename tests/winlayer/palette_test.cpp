// The palette: its mode and size by depth and "-p", the entries of the stripe, long-ramp
// and system fills for seeds that choose them, colour lookup, nearest entries, and
// rotation and animation seen on the screen.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "display_fixture.h"
#include "platform/win16.h"
#include "winlayer/colour.h"

namespace {

using test::DisplayScope;
using test::draws_between;

// Checks the palette by predicting it from the random generator. A DisplayScope builds a display
// from a depth, a seed and a run state; the fill tests first search for a seed whose draws choose
// the wanted branch, replay the same draws on a generator of their own and compare the entries.
// The order and number of draws are therefore part of what is tested: one draw more or less shifts
// all that follow. Lookup, rotation and animation are checked on the entries themselves or on
// screen pixels.
COLORREF rgb_of(const PALETTEENTRY& e) { return RGB(e.peRed, e.peGreen, e.peBlue); }

// Compares colours only: the flags are dropped, and entries beyond the palette's size are not
// read.
std::vector<COLORREF> entries_of(const Palette& p) {
    std::vector<COLORREF> out;
    for (int16_t i = 0; i < p.size; ++i) out.push_back(rgb_of(p.entries->palPalEntry[i]));
    return out;
}

// A generator of the seed after `skip` draws.
Random after(int32_t seed, int skip) {
    Random r(seed);
    // next() and uniform() each advance the generator by one draw, so after(seed, 6) stands
    // exactly where draw(r, 6) leaves off.
    for (int k = 0; k < skip; ++k) r.next();
    return r;
}

// The first seed from 1 on whose generator satisfies the test.
int32_t find_seed(const std::function<bool(Random&)>& test) {
    for (int32_t seed = 1; seed < 2000000; ++seed) {
        // Each candidate gets a fresh generator, so the test may use up as many draws as it likes.
        Random r(seed);
        if (test(r)) return seed;
    }
    // The failure is recorded without stopping the test, which goes on with seed 1.
    ADD_FAILURE() << "no seed found";
    return 1;
}

// Draw k of a fresh generator (1-based).
double draw(Random& r, int k) {
    double u = 0;
    // The generator is left behind draw k, so a caller can go on with draw k + 1.
    for (int i = 0; i < k; ++i) u = r.uniform();
    return u;
}

TEST(Palette, ModeAndSizeFollowTheDepthAndTheCommandLine) {
    {
        DisplayScope d(8, 11);
        EXPECT_EQ(d.palette().size, 236);  // 256 less the 20 reserved entries
        EXPECT_EQ(d.palette().reserved, 20);
        EXPECT_EQ(d.palette().bits_per_pixel, 8);
        EXPECT_EQ(d.palette().palette_mode, 1);
        EXPECT_EQ(d.palette().animated, 1);
        EXPECT_NE(d.palette().handle, 0);
        EXPECT_EQ(true_colour, 0);
        EXPECT_EQ(d.palette().entries->palNumEntries, 236);
        EXPECT_EQ(d.palette().entries->palVersion, 0x300);
        // AnimatePalette changes only entries that carry PC_RESERVED, so an animated palette needs
        // the flag on all of them.
        for (int16_t i = 0; i < d.palette().size; ++i) EXPECT_EQ(d.palette().entries->palPalEntry[i].peFlags, PC_RESERVED);
        WORD count = 0;
        // For a palette, GetObject writes just the number of entries, as a WORD.
        GetObject(d.palette().handle, sizeof count, &count);
        EXPECT_EQ(count, 236);
    }
    {
        test::RunState state;
        // The switch has to be found behind another one, not just at the start of the line.
        state.cmd_line = "/s -p";
        DisplayScope d(8, 11, state);
        EXPECT_EQ(d.palette().size, 256);
        EXPECT_EQ(d.palette().palette_mode, 0);
        EXPECT_EQ(d.palette().animated, 0);
        EXPECT_EQ(d.palette().handle, 0);
    }
    // At depth 24 the display reports no palette size: 256 or 512 by the first draw.
    for (bool large : {false, true}) {
        // A first draw of 0.7 gives 512 entries, one of 0.3 gives 256.
        const int32_t seed = find_seed([&](Random& r) { return (r.uniform() >= 0.5) == large; });
        DisplayScope d(24, seed);
        EXPECT_EQ(d.palette().size, large ? 512 : 256);
        EXPECT_EQ(true_colour, 1);
        EXPECT_EQ(d.palette().palette_mode, 1);
        EXPECT_EQ(d.palette().animated, 0);
        EXPECT_EQ(d.palette().reserved, 0);
        EXPECT_NE(d.palette().handle, 0);
    }
}

TEST(Palette, TheSameSeedFillsTheSameEntries) {
    std::vector<COLORREF> first, again, other;
    {
        // Each display has a block of its own, so it is gone before the next one is built.
        DisplayScope d(8, 1234, test::later_run());
        first = entries_of(d.palette());
    }
    {
        DisplayScope d(8, 1234, test::later_run());
        again = entries_of(d.palette());
    }
    {
        DisplayScope d(8, 1235, test::later_run());
        other = entries_of(d.palette());
    }
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

// The stripe codes as the fill draws them: tried in this order, each kept when its draw is
// below its chance, the round repeated until one is kept.
std::vector<int> stripe_codes(Random& r) {
    // The order of this table matters, since each code is matched with its own draw. The chances
    // add up to 2.3, so a round keeps a little over two codes on average.
    const struct {
        int code;
        double chance;
    } tries[] = {{0, 0.2}, {2, 0.2}, {4, 0.2},  {6, 0.1},  {12, 0.2}, {10, 0.1}, {8, 0.05}, {1, 0.2},
                 {3, 0.1}, {5, 0.2}, {7, 0.2}, {13, 0.2}, {11, 0.1}, {9, 0.05}, {14, 0.2}};
    std::vector<int> codes;
    // A round takes 15 draws whether or not it keeps anything, so the draws used are a multiple of
    // 15.
    while (codes.empty())
        for (const auto& t : tries)
            if (r.uniform() < t.chance) codes.push_back(t.code);
    return codes;
}

COLORREF stripe_start(int code) {
    const COLORREF hues[7] = {RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255),  RGB(255, 255, 0),
                              RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 127, 0)};
    // Codes 2h and 2h + 1 share hue h: 6 and 7 both start at hues[3], yellow. Code 14 must be
    // tested first, as 14 / 2 would index past the seven hues.
    return code == 14 ? RGB(0, 0, 0) : hues[code / 2];
}

// Odd codes run to white and even ones to black, except 14, which is even but runs from black to
// white.
COLORREF stripe_end(int code) { return code == 14 || code % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0); }

TEST(Palette, StripesRunInListOrderAndTheLeftOverEntriesEndAtTheFinalColour) {
    // At depth 8 the sixth draw chooses the layout: stripes between 0.025 and 0.075.
    for (int wanted_codes : {2, 3}) {
        const int32_t seed = find_seed([&](Random& r) {
            const double u1 = draw(r, 6);
            // draw() has used six draws, so stripe_codes() reads from the seventh on, as the fill
            // does.
            return u1 >= 0.025 && u1 < 0.075 && int(stripe_codes(r).size()) == wanted_codes;
        });
        Random probe = after(seed, 6);
        const std::vector<int> codes = stripe_codes(probe);
        // One more draw after the codes picks the final colour; probe then stands where the
        // display's generator should be.
        const COLORREF final_colour = probe.uniform() < 0.5 ? RGB(0, 0, 0) : RGB(255, 255, 255);
        DisplayScope d(8, seed, test::later_run());
        const std::vector<COLORREF> e = entries_of(d.palette());
        // Two codes give stripes of 118 entries and nothing left over; three give 78 each and
        // leave entries 234 and 235.
        const int n = int(codes.size()), s = 236 / n;
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(e[size_t(k * s)], stripe_start(codes[size_t(k)])) << "stripe " << k;
            // Only when the stripes fill the table exactly does the last one end at entry 235 and
            // take the final colour; otherwise it keeps its own end.
            const bool last = k == n - 1 && 236 % n == 0;
            EXPECT_EQ(e[size_t(k * s + s - 1)], last ? final_colour : stripe_end(codes[size_t(k)])) << "stripe " << k;
        }
        if (236 % n) {
            // The left-over entries start again from the last stripe's first colour.
            EXPECT_EQ(e[size_t(n * s)], stripe_start(codes.back()));
            EXPECT_EQ(e.back(), final_colour);
        }
        // The fill must use exactly the six leading draws plus those for the codes and the final
        // colour.
        EXPECT_EQ(draws_between(Random(seed), d.run.rand), 6 + int(draws_between(after(seed, 6), probe)));
    }
}

TEST(Palette, LongRampsStartAndEndBlackAndTheFirstRunsToWhite) {
    // A seventh draw below 0.5 keeps the shortest length at 119 or less (117 + 2), well short of
    // the 236 entries, so the first ramp has room to reach white.
    const int32_t seed = find_seed([](Random& r) { return draw(r, 6) < 0.025 && r.uniform() < 0.5; });
    DisplayScope d(8, seed, test::later_run());
    const std::vector<COLORREF> e = entries_of(d.palette());
    EXPECT_EQ(e.front(), RGB(0, 0, 0));
    EXPECT_EQ(e.back(), RGB(0, 0, 0));
    size_t i = 1;
    while (i < e.size() && e[i] != RGB(255, 255, 255)) {
        EXPECT_EQ(GetRValue(e[i]), GetGValue(e[i]));  // a grey ramp
        EXPECT_EQ(GetRValue(e[i]), GetBValue(e[i]));
        EXPECT_GE(GetRValue(e[i]), GetRValue(e[i - 1]));
        ++i;
    }
    // The loop must have stopped at a white entry, not at the end of the table.
    EXPECT_LT(i, e.size());
}

TEST(Palette, LongRampsAsLongAsThePaletteMakeItAllBlack) {
    // The seventh draw gives the shortest length floor(u * 236) + 2, here at least 236.
    const int32_t seed = find_seed([](Random& r) { return draw(r, 6) < 0.025 && r.uniform() >= 234.0 / 236; });
    DisplayScope d(8, seed, test::later_run());
    for (COLORREF c : entries_of(d.palette())) EXPECT_EQ(c, RGB(0, 0, 0));
}

// The final colour of a fill of random ramps, drawn as the fill draws it after the drift
// steps, the continuity, the layout draw and the ramp lengths.
COLORREF ramps_final_colour(int32_t seed, uint16_t m) {
    Random r = after(seed, 1);  // the palette mode's draw
    int16_t drift[3];
    for (int16_t& step : drift) {
        // The draw gives -3 to 1, and 0 is turned into 1, so 1 comes up for two of the five
        // outcomes.
        step = int16_t(int(r.uniform() * 5) - 3);
        if (step == 0) step = 1;
    }
    r.next();  // continuity
    r.next();  // the layout
    int lo, hi;
    // Both lengths are drawn again when they come out in the wrong order, so the number of draws
    // used here varies with the seed.
    do {
        lo = r.range(m, 4) + 2;
        hi = r.range(m, 2) + 2;
    } while (hi < lo);
    if (r.uniform() < 0.75) return RGB(0, 0, 0);
    // Three separate statements fix the order of the draws; as arguments of one call they could be
    // evaluated in any order.
    const int red = r.range(256, drift[0]);
    const int green = r.range(256, drift[1]);
    const int blue = r.range(256, drift[2]);
    return RGB(BYTE(red), BYTE(green), BYTE(blue));
}

TEST(Palette, RandomRampsEndAtTheFinalColour) {
    int black = 0, coloured = 0;
    // Seeds are tried until both kinds of final colour have come up three times; the counts
    // checked at the end catch a search that ran out first.
    for (int32_t seed = 1; seed < 400 && (black < 3 || coloured < 3); ++seed) {
        Random r(seed);
        if (draw(r, 6) < 0.075) continue;  // not random ramps
        for (const test::RunState& state : {test::RunState{}, test::later_run()}) {
            // With a duration_total of 1 or less the lengths are drawn from 59, a quarter of the
            // 236 entries.
            const COLORREF f = ramps_final_colour(seed, state.duration_total > 1 ? 236 : 59);
            DisplayScope d(8, seed, state);
            EXPECT_EQ(entries_of(d.palette()).back(), f) << seed;
            ++(f == RGB(0, 0, 0) ? black : coloured);
        }
    }
    EXPECT_GE(black, 3);
    EXPECT_GE(coloured, 3);
}

TEST(Palette, EarlyPicturesAndFirstRunsGetNoStripes) {
    // A seed whose sixth draw chooses stripes later in a run.
    const int32_t seed = find_seed([](Random& r) {
        const double u1 = draw(r, 6);
        return u1 >= 0.025 && u1 < 0.075;
    });
    std::vector<COLORREF> striped;
    {
        DisplayScope d(8, seed, test::later_run());
        striped = entries_of(d.palette());
        Random probe = after(seed, 6);
        // Makes sure that the seed really gives stripes before the two other states are compared
        // with it.
        EXPECT_EQ(striped.front(), stripe_start(stripe_codes(probe)[0]));
    }
    test::RunState first = test::later_run();
    first.first_run = 1;
    test::RunState one_shown = test::later_run();
    one_shown.duration_total = 1;
    // Each state differs from the striped run in one field, so either condition alone has to rule
    // the stripes out.
    for (const test::RunState& state : {one_shown, first}) {
        DisplayScope d(8, seed, state);
        EXPECT_NE(entries_of(d.palette()), striped);
    }
}

TEST(Palette, OutsidePaletteModeTheEntriesCopyTheSystemPalette) {
    test::RunState state;
    state.cmd_line = "-p";
    PALETTEENTRY system[256];
    for (bool fixed : {false, true}) {
        // Draws: palette mode, three drift steps, then the choice of the fill.
        const int32_t seed = find_seed([&](Random& r) { return (draw(r, 5) < 0.25) == fixed; });
        DisplayScope d(8, seed, state);
        HDC dc = GetDC(0);
        GetSystemPaletteEntries(dc, 0, 256, system);
        ReleaseDC(0, dc);
        const Palette& p = d.palette();
        if (!fixed) {
            for (int i = 0; i < 256; ++i) EXPECT_EQ(rgb_of(p.entries->palPalEntry[i]), rgb_of(system[i])) << i;
            continue;
        }
        const COLORREF first[4] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(128, 128, 128), RGB(192, 192, 192)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(rgb_of(p.entries->palPalEntry[i]), first[i]);
            EXPECT_EQ(p.entries->palPalEntry[i].peFlags, PC_RESERVED);
        }
        // The first five draws are spent on the mode, the drift and the choice of fill; the picks
        // start with the sixth.
        Random probe = after(seed, 5);
        for (int i = 4; i < 256; ++i) {
            // A draw of 0.5 picks system entry 128; picks are independent, so the same one may
            // come up more than once.
            const int k = int(probe.uniform() * 256);
            EXPECT_EQ(rgb_of(p.entries->palPalEntry[i]), rgb_of(system[k])) << i;
        }
        // 252 entries took one draw each, and the fill drew nothing more.
        EXPECT_EQ(draws_between(probe, d.run.rand), 0);
    }
}

TEST(Palette, ColourWrapsTheIndexAndNamesEntriesByMode) {
    {
        DisplayScope d(8, 5);
        const Palette& p = d.palette();
        EXPECT_EQ(p.colour(-1), PALETTEINDEX(235));
        EXPECT_EQ(p.colour(236), PALETTEINDEX(0));
        // -237 lies more than one whole palette below zero, so adding the size once would not be
        // enough.
        EXPECT_EQ(p.colour(-237), PALETTEINDEX(235));
        EXPECT_EQ(p.colour(500), PALETTEINDEX(500 % 236));
    }
    test::RunState state;
    state.cmd_line = "-p";
    DisplayScope d(8, 5, state);
    const Palette& p = d.palette();
    // Without palette mode there is no palette to index, so the colour itself comes back from the
    // table.
    EXPECT_EQ(p.colour(-1), rgb_of(p.entries->palPalEntry[255]));
    EXPECT_EQ(p.colour(256), rgb_of(p.entries->palPalEntry[0]));
    EXPECT_EQ(p.colour(7), rgb_of(p.entries->palPalEntry[7]));
}

TEST(Palette, NearestTakesTheLowestIndexOfATieAndStopsAtAnExactMatch) {
    test::RunState state;
    state.cmd_line = "-p";
    DisplayScope d(8, 5, state);
    Palette& p = d.palette();
    // With all other entries black, the four set below decide the results.
    for (int i = 0; i < p.size; ++i) p.entries->palPalEntry[i] = PALETTEENTRY{0, 0, 0, 0};
    p.entries->palPalEntry[3] = PALETTEENTRY{100, 100, 100, 0};
    p.entries->palPalEntry[5] = PALETTEENTRY{110, 100, 100, 0};
    p.entries->palPalEntry[9] = PALETTEENTRY{200, 10, 10, 0};
    p.entries->palPalEntry[12] = PALETTEENTRY{200, 10, 10, 0};
    EXPECT_EQ(p.nearest(RGB(105, 100, 100)), 3);  // 3 and 5 are equally near
    // Red is 8 away from entry 3 but only 2 from entry 5.
    EXPECT_EQ(p.nearest(RGB(108, 100, 100)), 5);
    EXPECT_EQ(p.nearest(RGB(200, 10, 10)), 9);
    EXPECT_EQ(p.nearest(RGB(1, 1, 0)), 0);
    EXPECT_EQ(p.nearest(PALETTERGB(200, 10, 10)), 9);  // the kind byte is not compared
    EXPECT_EQ(p.index_of(RGB(110, 100, 100)), 5);
}

TEST(Palette, RotationAndAnimationShowOnThePaletteDevice) {
    DisplayScope d(8, 77);
    Palette& p = d.palette();
    HDC dc = GetDC(0);
    SelectPalette(dc, p.handle, FALSE);
    // The palette must be selected and realized before palette indices can be drawn through this
    // DC.
    RealizePalette(dc);
    // Pixel x is drawn with entry x, so reading it back gives the colour the device now shows for
    // that entry.
    for (int16_t i = 0; i < 6; ++i) SetPixel(dc, i, 0, PALETTEINDEX(WORD(i)));
    std::vector<COLORREF> before = entries_of(p);
    auto shown = [&](int16_t x) { return GetPixel(dc, x, 0); };

    p.rotate(1, IntRange(1, 4));  // towards lo: entry 1 takes entry 2, entry 4 the old entry 1
    EXPECT_EQ(shown(0), before[0]);
    EXPECT_EQ(shown(1), before[2]);
    EXPECT_EQ(shown(3), before[4]);
    EXPECT_EQ(shown(4), before[1]);
    EXPECT_EQ(shown(5), before[5]);
    p.rotate(0, IntRange(1, 4));  // back
    for (int16_t i = 0; i < 6; ++i) EXPECT_EQ(shown(i), before[size_t(i)]) << i;
    // A range of one entry leaves the table as it was.
    p.rotate(2, IntRange(2, 2));
    p.rotate(1, IntRange(0, -1));  // an empty range, as a design holds before it chooses one
    p.rotate(1, IntRange(230, 300));  // reaching past the table: nothing moves
    EXPECT_EQ(entries_of(p), before);

    // With a last argument of 0 only the table changes, and the screen follows at animate(); with
    // 1 it follows at once.
    p.set_entry(3, Colour(RGB(1, 2, 3)), 0);
    EXPECT_EQ(shown(3), before[3]);  // not yet animated
    EXPECT_EQ(rgb_of(p.entries->palPalEntry[3]), RGB(1, 2, 3));
    p.animate();
    EXPECT_EQ(shown(3), RGB(1, 2, 3));
    p.set_entry(4, Colour(RGB(9, 8, 7)), 1);
    EXPECT_EQ(shown(4), RGB(9, 8, 7));
    p.set_entry(-1, Colour(RGB(9, 8, 7)), 1);  // outside the table: nothing
    p.set_entry(236, Colour(RGB(9, 8, 7)), 1);
    // Setting the colour must keep the flag, or the entry could no longer be animated.
    EXPECT_EQ(p.entries->palPalEntry[3].peFlags, PC_RESERVED);
    ReleaseDC(0, dc);
}

TEST(Palette, RotationChangesNothingOnTheScreenAtTrueColourAndNothingOutsidePaletteMode) {
    {
        DisplayScope d(24, 77);
        Palette& p = d.palette();
        HDC dc = GetDC(0);
        SelectPalette(dc, p.handle, FALSE);
        RealizePalette(dc);
        for (int16_t i = 0; i < 4; ++i) SetPixel(dc, i, 0, PALETTEINDEX(WORD(i)));
        const std::vector<COLORREF> before = entries_of(p);
        p.rotate(1, IntRange(0, 3));
        for (int16_t i = 0; i < 4; ++i) {
            // A true-colour device stores the colour in the pixel, so later changes to the table
            // cannot reach it.
            EXPECT_EQ(GetPixel(dc, i, 0), before[size_t(i)]) << i;
            // The table itself does rotate: entry 0 takes entry 1, and entry 3 wraps round to the
            // old entry 0.
            EXPECT_EQ(rgb_of(p.entries->palPalEntry[i]), before[size_t((i + 1) % 4)]) << i;
        }
        ReleaseDC(0, dc);
    }
    test::RunState state;
    state.cmd_line = "-p";
    DisplayScope d(8, 77, state);
    const std::vector<COLORREF> before = entries_of(d.palette());
    d.palette().rotate(1, IntRange(0, 10));
    EXPECT_EQ(entries_of(d.palette()), before);
}

TEST(Palette, DriftStepsAreNeverZero) {
    DisplayScope d(8, 3);
    Palette& p = d.palette();
    int seen[5] = {};
    for (int k = 0; k < 400; ++k) {
        p.random_drift();
        for (int16_t s : p.drift) {
            // The counter at index 3 would belong to a step of 0, which must not occur.
            ASSERT_TRUE(s >= -3 && s <= 1 && s != 0) << s;
            ++seen[s + 3];
        }
    }
    EXPECT_GT(seen[4], seen[0]);  // 1 comes twice as often as each of the others
    p.drift[0] = 1;
    p.drift[1] = -1;
    p.drift[2] = -3;
    // An argument of 0 moves -3 up to -2, takes 1 to -1 and leaves -1 alone, since one step up
    // from there would be 0.
    p.step_drift(0);
    EXPECT_EQ(p.drift[0], -1);
    EXPECT_EQ(p.drift[1], -1);
    EXPECT_EQ(p.drift[2], -2);
    // An argument of 1 goes down instead: -1 becomes -2 and -2 becomes -3.
    p.step_drift(1);
    EXPECT_EQ(p.drift[0], -2);
    EXPECT_EQ(p.drift[2], -3);
}

}  // namespace
