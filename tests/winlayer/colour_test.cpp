// Colour operations on a table of inputs at both depths, the random and varied colours,
// jitter's wrap, printing, and the channels of palette-index colours.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <sstream>
#include <tuple>

#include "display_fixture.h"
#include "platform/win16.h"
#include "winlayer/colour.h"

namespace {

using test::DisplayScope;

std::tuple<int, int, int> channels(const Colour& c) {
    const Rgb v = c.rgb();
    return {v.r, v.g, v.b};
}

std::string text(const Colour& c) {
    std::ostringstream s;
    c.print(s);
    return s.str();
}

TEST(Colour, ChannelOperationsOnATableOfInputs) {
    struct Case {
        // Also read by the loop below, which finds the jitter 0 case by this text.
        const char* what;
        COLORREF in;
        void (*op)(Colour&);
        // Red, green and blue after op, with fractions cut off, not rounded.
        std::tuple<int, int, int> out;
    };
    // The mask's bits 0, 1 and 2 select red, green and blue, so lighten(5) leaves green alone.
    // Lighten goes a third of the way to 255 (100 + 155 / 3 gives 151) and darken takes a third
    // off (100 gives 66). The fade entries fit a distance scaled by 1 - f * f: 0.5 leaves 0.75 of
    // 101, which is 75, and -0.5 leaves 0.75 of the distance to 255. In the wrapping glow, a
    // weight of 2 takes 100 to 100 + 2 * 155 = 410, and 410 - 256 = 154.
    const Case cases[] = {
        {"lighten 7 black", RGB(0, 0, 0), [](Colour& c) { c.lighten(7); }, {85, 85, 85}},
        {"lighten 2", RGB(0, 0, 0), [](Colour& c) { c.lighten(2); }, {0, 85, 0}},
        {"lighten 5", RGB(100, 100, 100), [](Colour& c) { c.lighten(5); }, {151, 100, 151}},
        {"darken 7 white", RGB(255, 255, 255), [](Colour& c) { c.darken(7); }, {170, 170, 170}},
        {"darken 1", RGB(100, 101, 102), [](Colour& c) { c.darken(1); }, {66, 101, 102}},
        {"fade 1", RGB(200, 100, 50), [](Colour& c) { c.fade(1); }, {0, 0, 0}},
        {"fade -1", RGB(200, 100, 50), [](Colour& c) { c.fade(-1); }, {255, 255, 255}},
        {"fade 0.5", RGB(200, 101, 50), [](Colour& c) { c.fade(0.5f); }, {150, 75, 37}},
        {"fade -0.5", RGB(200, 101, 50), [](Colour& c) { c.fade(-0.5f); }, {213, 139, 101}},
        {"shade centre", RGB(200, 100, 50), [](Colour& c) { c.shade(0, 0, 0.5f, 1); }, {200, 100, 50}},
        // d = 1, f = 0.5, w = sqrt(0.5) = 0.70710677
        {"shade corner", RGB(200, 100, 50), [](Colour& c) { c.shade(1, 1, 0.5f, 1); }, {141, 70, 35}},
        // flag clear: f = intensity + d limited to 1
        {"shade no flag", RGB(200, 100, 50), [](Colour& c) { c.shade(1, 1, 0.5f, 0); }, {200, 100, 50}},
        {"shade no flag centre", RGB(200, 100, 50), [](Colour& c) { c.shade(0, 0, 0.25f, 0); }, {100, 50, 25}},
        {"glow centre", RGB(200, 100, 50), [](Colour& c) { c.glow(0, 0, 1, 1); }, {255, 255, 255}},
        {"glow corner", RGB(200, 100, 50), [](Colour& c) { c.glow(1, 1, 1, 1); }, {200, 100, 50}},
        {"glow no flag corner", RGB(200, 100, 50), [](Colour& c) { c.glow(1, 1, 0.5f, 0); }, {227, 177, 152}},
        // a weight above 1 overshoots 255 and keeps the low 8 bits
        {"glow wraps", RGB(0, 100, 255), [](Colour& c) { c.glow(0, 0, 2, 1); }, {254, 154, 255}},
        {"jitter 0", RGB(7, 8, 9), [](Colour& c) { c.jitter(0); }, {7, 8, 9}},  // changes nothing
        {"jitter 1", RGB(7, 8, 9), [](Colour& c) { c.jitter(1); }, {7, 8, 9}},
    };
    // The channels must come out the same at both depths; only the high byte of the value may
    // differ.
    for (int16_t depth : {8, 24}) {
        DisplayScope d(depth, 9);
        for (const Case& c : cases) {
            Colour colour(c.in);
            c.op(colour);
            EXPECT_EQ(channels(colour), c.out) << c.what << " at depth " << depth;
            // A made colour is a plain RGB at true colour, else palette-relative.
            if (std::string(c.what) != "jitter 0") {
                // jitter(0) keeps the input's high byte of 0, which would fail the 2 expected at
                // depth 8. jitter(1) can only move by 0 but still makes a new colour, so it is
                // checked.
                EXPECT_EQ(colour.value >> 24, depth == 24 ? 0u : 2u) << c.what;
            }
        }
    }
}

TEST(Colour, FadeByNothingLeavesTheValueAsItIs) {
    DisplayScope d(8, 9);
    // A palette index shows the difference: had the colour been resolved and made again, the high
    // byte would no longer be 1.
    Colour c(PALETTEINDEX(5));
    c.fade(0);
    EXPECT_EQ(c.value, PALETTEINDEX(5));
}

TEST(Colour, JitterMovesEachChannelByMinusHalfToLessThanHalfWrappingOnce) {
    DisplayScope d(24, 31);
    std::set<int> offsets;
    bool wrapped_up = false, wrapped_down = false;
    for (int k = 0; k < 3000; ++k) {
        Colour c(RGB(250, 3, 128));
        c.jitter(20);
        const auto [r, g, b] = channels(c);
        for (auto [from, to] : {std::pair{250, r}, std::pair{3, g}, std::pair{128, b}}) {
            // Folds the difference into -128 .. 127 so that a wrapped channel still shows its true
            // step: 250 to 3 is -247, then 137 after adding 384, and so an offset of 9.
            const int offset = ((to - from + 256 + 128) % 256) - 128;
            ASSERT_GE(offset, -10);
            ASSERT_LE(offset, 9);
            offsets.insert(offset);
        }
        // Red starts at 250 and moves by 10 at most, so a value below 10 means it passed 255.
        // Green starts at 3 and gets above 240 only by passing below 0.
        wrapped_up |= r < 10;
        wrapped_down |= g > 240;
    }
    // With the bounds asserted above, 20 distinct offsets means that every step from -10 to 9
    // occurred.
    EXPECT_EQ(offsets.size(), 20u);
    EXPECT_TRUE(wrapped_up);
    EXPECT_TRUE(wrapped_down);
}

TEST(Colour, VaryKeepsAColourFamilyPerKind) {
    DisplayScope d(24, 4);
    const COLORREF in = RGB(100, 150, 200);
    // The complete set of results of kind 5 for this input. The comparison after the loop fails on
    // a colour outside the set as well as on one that never appeared.
    const std::set<std::tuple<int, int, int>> kind5 = {{0, 0, 200}, {0, 200, 200}, {200, 200, 200}, {50, 0, 200}, {255, 255, 0}};
    std::set<std::tuple<int, int, int>> seen5, seen4;
    for (int k = 0; k < 4000; ++k) {
        Colour c5(in), c4(in);
        c5.vary(5);
        c4.vary(4);
        EXPECT_EQ(c5.value >> 24, 2u);  // palette-relative also at true colour
        seen5.insert(channels(c5));
        seen4.insert(channels(c4));
    }
    EXPECT_EQ(seen5, kind5);
    EXPECT_EQ(seen4, (std::set<std::tuple<int, int, int>>{{100, 150, 0}, {200, 200, 200}}));
    for (int16_t kind : {9, 10, 11, 12}) {
        // Two inputs, one with green above red and one with green below it. Blue becomes 0 and
        // green is held at red: 150 drops to 100 in c but stays 150 in e, where red is 200.
        Colour c(in), e(RGB(200, 150, 100));
        c.vary(kind);
        e.vary(kind);
        EXPECT_EQ(channels(c), std::make_tuple(100, 100, 0));
        EXPECT_EQ(channels(e), std::make_tuple(200, 150, 0));
    }
    // Taken after the varying above, so that the count covers just the kinds that leave a colour
    // alone. They must not use up a draw either, since that would shift whatever is drawn later.
    const Random before = d.run.rand;
    for (int16_t kind : {0, 1, 3, 6, 13}) {
        Colour c(in);
        c.vary(kind);
        EXPECT_EQ(c.value, in);
    }
    EXPECT_EQ(test::draws_between(before, d.run.rand), 0);
}

TEST(Colour, RandomTakesAnEntryOfThePalette) {
    {
        DisplayScope d(8, 12);
        for (int k = 0; k < 200; ++k) {
            Colour c;
            c.random(1);
            EXPECT_EQ(c.value >> 24, 1u);
            // The low word is the index, and the palette has 236 entries in this mode.
            EXPECT_LT(c.value & 0xFFFF, 236u);
        }
    }
    test::RunState state;
    state.cmd_line = "-p";
    DisplayScope d(8, 12, state);
    // Copied before random() so that its first draw is the one random() will use.
    Random probe = d.run.rand;
    Colour c;
    c.random(1);
    const int16_t i = int16_t(probe.uniform() * 256);
    // Without palette mode the entry's own colour is stored, not a reference to its index.
    EXPECT_EQ(c.value, d.palette().colour(i));
    EXPECT_EQ(c.value >> 24, 0u);
}

TEST(Colour, NextIsTheEntryAfterTheNearestInPaletteModeElseRandom) {
    {
        DisplayScope d(8, 12);
        Colour c(PALETTEINDEX(17));
        c.next(1);
        EXPECT_EQ(c.value, PALETTEINDEX(18));
        // 235 is the last of the 236 entries, so the next one wraps to 0.
        c = Colour(PALETTEINDEX(235));
        c.next(1);
        EXPECT_EQ(c.value, PALETTEINDEX(0));
    }
    test::RunState state;
    state.cmd_line = "-p";
    DisplayScope d(8, 12, state);
    Random copy = d.run.rand;
    Colour a(RGB(1, 2, 3)), b(RGB(1, 2, 3));
    a.next(1);
    // Rewinds the generator, so random() sees the draws that next() had. Equal values then show
    // that next() picked its colour the same way.
    d.run.rand = copy;
    b.random(1);
    EXPECT_EQ(a.value, b.value);
}

TEST(Colour, PaletteIndicesReadTheirEntryAlsoPastEntry255) {
    // Seeds whose first draw makes a 512-entry palette at depth 24.
    int32_t seed = 1;
    while (Random(seed).uniform() < 0.5) ++seed;
    DisplayScope d(24, seed);
    // Stops the test here if the palette is smaller, because entry 300 is written next.
    ASSERT_EQ(d.palette().size, 512);
    d.palette().set_entry(300, Colour(RGB(255, 127, 0)), 0);
    // 44 is 300 - 256. Its different colour would show up if an index were cut to its low byte.
    d.palette().set_entry(44, Colour(RGB(1, 1, 1)), 0);
    EXPECT_EQ(text(Colour(PALETTEINDEX(300))), "rgb(255, 127, 0)");
    EXPECT_EQ(text(Colour(RGB(255, 127, 0))), "rgb(255, 127, 0)");
    EXPECT_EQ(text(Colour(PALETTERGB(4, 5, 6))), "rgb(4, 5, 6)");
    // A palette index is resolved first, then the result is an RGB.
    Colour c(PALETTEINDEX(300));
    // Mask 4 is blue, which is already 0, so the channels stay and only the form of the value
    // changes.
    c.darken(4);
    EXPECT_EQ(c.value, RGB(255, 127, 0));
    // An entry set from a palette index must read as the colour of the entry it names.
    d.palette().set_entry(45, Colour(PALETTEINDEX(300)), 0);
    EXPECT_EQ(text(Colour(PALETTEINDEX(45))), "rgb(255, 127, 0)");
    EXPECT_EQ(text(Colour(PALETTEINDEX(900))), text(Colour(PALETTEINDEX(0))));  // outside: entry 0
}

}  // namespace
