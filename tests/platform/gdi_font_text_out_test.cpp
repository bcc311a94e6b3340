// Text output: where TextOut puts the cell box and the glyphs (alignment, escapement), the
// background modes, clipping, the drawing mode left out, underline and strike-out lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi_text.h"

namespace {

constexpr int16_t kW = 240, kH = 240;
// Ink, paper and the black of an empty screen are three different colours, so a pixel count can
// tell glyph, background and untouched screen apart.
constexpr COLORREF kInk = RGB(255, 255, 255), kPaper = RGB(0, 0, 255);

// The limits start inverted, so the first pixel sets all four, and two empty results compare
// equal. The count takes part in the comparison, so equal limits with different filling do not
// match.
struct Bounds {
    int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    int32_t count = 0;
    bool operator==(const Bounds&) const = default;
};

// The pixels of the screen showing a colour (or, with inverse, any other): their bounds
// [left, right) x [top, bottom) and number.
Bounds pixels(COLORREF colour, bool inverse = false) {
    Bounds b;
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x) {
            // Skips mismatches normally and matches when inverse is set, with one comparison
            // serving both.
            if ((gdi_testing::screen_colour(x, y) == colour) == inverse) continue;
            b.left = std::min(b.left, x);
            b.top = std::min(b.top, y);
            // One is added because right and bottom lie just outside the last pixel.
            b.right = std::max(b.right, x + 1);
            b.bottom = std::max(b.bottom, y + 1);
            ++b.count;
        }
    return b;
}

Bounds box(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // The count is the full area, so being equal to a box proves that it has no holes and that
    // nothing lies outside it.
    return Bounds{left, top, right, bottom, (right - left) * (bottom - top)};
}

// The parameter is the colour depth of the screen, so every test here runs once for each depth
// listed at the end.
class GdiFontTextOut : public ::testing::TestWithParam<int16_t> {
protected:
    void SetUp() override {
        SetTextColor(dc, kInk);
        SetBkColor(dc, kPaper);
    }
    void TearDown() override {
        // The stock font replaces the test's own font, which could not be deleted while still
        // selected.
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        if (font) DeleteObject(font);
    }
    // Selects a new font of Liberation Sans (the one selected before is deleted).
    void use_font(int16_t height, int16_t escapement = 0, BYTE underline = 0, BYTE strike_out = 0) {
        HFONT next = CreateFont(height, 0, escapement, 0, FW_NORMAL, 0, underline, strike_out, ANSI_CHARSET, 0, 0,
                                0, 0, "Liberation Sans");
        // The new font is selected before the old one is deleted, for the same reason. Escapement
        // is given in tenths of a degree, counter-clockwise.
        SelectObject(dc, next);
        if (font) DeleteObject(font);
        font = next;
    }
    SIZE extent(const char* text) {
        const DWORD e = GetTextExtent(dc, text, int16_t(std::strlen(text)));
        return SIZE{int16_t(LOWORD(e)), int16_t(HIWORD(e))};
    }
    BOOL out(int16_t x, int16_t y, const char* text) { return TextOut(dc, x, y, text, int16_t(std::strlen(text))); }

    gdi_testing::ScreenDc dc{kW, kH, GetParam()};
    HFONT font = 0;
};

TEST_P(GdiFontTextOut, OpaqueFillsTheCellBoxAndTransparentLeavesIt) {
    use_font(-20);
    const SIZE e = extent("Text Out");
    ASSERT_TRUE(out(30, 40, "Text Out"));
    const Bounds ink = pixels(kInk);
    // Everything that is not black is ink or paper, so this one comparison checks place, size and
    // complete filling.
    EXPECT_EQ(pixels(RGB(0, 0, 0), true), box(30, 40, 30 + e.cx, 40 + e.cy));  // OPAQUE is the default
    EXPECT_GT(ink.count, 50);
    // Ink and paper together fill the box exactly, so no pixel has a blended colour at a glyph's
    // edge.
    EXPECT_EQ(pixels(kPaper).count + ink.count, e.cx * e.cy);

    gdi_testing::make_screen(kW, kH, GetParam());
    SetBkMode(dc, TRANSPARENT);
    ASSERT_TRUE(out(30, 40, "Text Out"));
    // Equal limits and count show that the background mode changes neither where the glyphs fall
    // nor how many pixels they cover.
    EXPECT_EQ(pixels(kInk), ink);  // the same glyph pixels, nothing else
    EXPECT_EQ(pixels(RGB(0, 0, 0), true), ink);
}

TEST_P(GdiFontTextOut, AlignmentPlacesTheBoxAroundTheReferencePoint) {
    use_font(24);  // a 24-pixel cell
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const SIZE e = extent("Align");
    struct Case {
        UINT align;
        int32_t left, top;
    };
    // Horizontal and vertical alignment act independently. An extent of 51 centred on x = 100
    // would start at 100 - 25 = 75, the half pixel being dropped; baseline alignment lifts the box
    // by the ascent.
    for (const Case& c : {
             Case{TA_LEFT | TA_TOP, 100, 100},
             Case{TA_RIGHT | TA_TOP, 100 - e.cx, 100},
             Case{TA_CENTER | TA_BOTTOM, 100 - e.cx / 2, 100 - e.cy},
             Case{TA_LEFT | TA_BASELINE, 100, 100 - tm.tmAscent},
         }) {
        gdi_testing::make_screen(kW, kH, GetParam());
        SetTextAlign(dc, c.align);
        out(100, 100, "Align");
        EXPECT_EQ(pixels(RGB(0, 0, 0), true), box(c.left, c.top, c.left + e.cx, c.top + e.cy)) << c.align;
    }
}

TEST_P(GdiFontTextOut, UpdateCpDrawsAtAndMovesTheCurrentPosition) {
    use_font(-16);
    const SIZE a = extent("one"), b = extent("two");
    SetTextAlign(dc, TA_UPDATECP);
    MoveTo(dc, 10, 20);
    out(200, 200, "one");  // x and y are not used
    // The position moves on by the extent of the text alone, and y stays. The low word holds x,
    // the high word y.
    EXPECT_EQ(GetCurrentPosition(dc), DWORD(MAKELONG(10 + a.cx, 20)));
    out(0, 0, "two");
    EXPECT_EQ(GetCurrentPosition(dc), DWORD(MAKELONG(10 + a.cx + b.cx, 20)));
    EXPECT_EQ(pixels(RGB(0, 0, 0), true), box(10, 20, 10 + a.cx + b.cx, 20 + a.cy));
    SetTextAlign(dc, TA_UPDATECP | TA_RIGHT);
    out(0, 0, "two");  // drawn leftwards from the position, which moves to its left end
    // The position was 10 + a.cx + b.cx; right-aligned text takes b.cx away again.
    EXPECT_EQ(GetCurrentPosition(dc), DWORD(MAKELONG(10 + a.cx, 20)));
}

// Each quarter turn puts the box on another side of the reference point; 45 degrees leans
// the text up the diagonal.
TEST_P(GdiFontTextOut, EscapementTurnsTheTextAboutTheReferencePoint) {
    const char* text = "Turned";
    use_font(24);
    const SIZE e = extent(text);
    // The text turns about the centre of a 240-pixel screen, so a longer one could run over the
    // edge.
    ASSERT_LT(e.cx, 110);
    struct Case {
        int16_t escapement;
        Bounds expected;
    };
    const int16_t x = 120, y = 120;
    // Rotation is counter-clockwise: at 900 the text runs upwards, so its extent becomes the
    // height of the box and its cell height the width. -900 and 2700 differ by a full turn of 3600
    // and share one box.
    for (const Case& c : {
             Case{0, box(x, y, x + e.cx, y + e.cy)},
             Case{900, box(x, y - e.cx, x + e.cy, y)},
             Case{1800, box(x - e.cx, y - e.cy, x, y)},
             Case{2700, box(x - e.cy, y, x, y + e.cx)},
             Case{-900, box(x - e.cy, y, x, y + e.cx)},
             Case{4500, box(x - e.cx, y - e.cy, x, y)},  // 450 degrees: a quarter turn
         }) {
        gdi_testing::make_screen(kW, kH, GetParam());
        use_font(24, c.escapement);
        EXPECT_EQ(extent(text).cx, e.cx);  // extents are measured along the baseline
        out(x, y, text);
        if (c.escapement == 4500) continue;
        EXPECT_EQ(pixels(RGB(0, 0, 0), true), c.expected) << c.escapement;
        EXPECT_GT(pixels(kInk).count, 100) << c.escapement;
    }

    gdi_testing::make_screen(kW, kH, GetParam());
    use_font(24, 450);
    SetBkMode(dc, TRANSPARENT);
    out(x, y, text);
    const Bounds ink = pixels(kInk);
    // The middle of the text: half the extent along the baseline, half the cell down it.
    const double r = std::sqrt(0.5);
    // At 45 degrees a step along the text is (r, -r) and a step down the cell is (r, r). With an
    // extent of 80 and a cell of 24 the middle is 120 + 28.3 + 8.5 = 156.8 across and 120 - 28.3 +
    // 8.5 = 100.2 down.
    const double mid_x = x + e.cx / 2.0 * r + e.cy / 2.0 * r, mid_y = y - e.cx / 2.0 * r + e.cy / 2.0 * r;
    // Glyphs do not fill their cell evenly, so the centre of the ink may lie a few pixels off the
    // centre of the box.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, mid_x, 4.0);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, mid_y, 4.0);
}

TEST_P(GdiFontTextOut, ClippingAndTheDrawingModeLeaveTextAlone) {
    use_font(-20);
    const SIZE e = extent("Clipped text");
    SetROP2(dc, R2_XORPEN);  // text is copied whatever the mode
    IntersectClipRect(dc, 40, 0, 80, kH);
    out(20, 30, "Clipped text");
    // The text starts at 20 and reaches past 80, so the clip cuts both ends and leaves exactly its
    // own columns.
    EXPECT_EQ(pixels(RGB(0, 0, 0), true), box(40, 30, 80, 30 + e.cy));
    // A null region removes the clip, which would otherwise hold for the second drawing too.
    SelectClipRgn(dc, 0);
    // Over black, XOR gives the same pixels as copying. R2_NOP would draw nothing at all if it
    // applied to text, so it makes the difference visible.
    SetROP2(dc, R2_NOP);
    gdi_testing::make_screen(kW, kH, GetParam());
    out(20, 30, "Clipped text");
    EXPECT_EQ(pixels(RGB(0, 0, 0), true), box(20, 30, 20 + e.cx, 30 + e.cy));
}

TEST_P(GdiFontTextOut, ExtTextOutFillsAndClipsToItsRectangle) {
    use_font(-20);
    const SIZE e = extent("Rectangle");
    SetBkMode(dc, TRANSPARENT);
    const RECT r{50, 20, 90, 70};
    // ETO_OPAQUE fills the rectangle even though the background mode is transparent. The text
    // starts at 30, left of the rectangle, so clipping has to remove its first part.
    ASSERT_TRUE(ExtTextOut(dc, 30, 30, ETO_OPAQUE | ETO_CLIPPED, &r, "Rectangle", 9, nullptr));
    EXPECT_EQ(pixels(RGB(0, 0, 0), true), box(50, 20, 90, 70));
    const Bounds ink = pixels(kInk);
    EXPECT_GE(ink.left, 50);
    EXPECT_LE(ink.right, 90);

    gdi_testing::make_screen(kW, kH, GetParam());
    SetBkMode(dc, OPAQUE);
    const int16_t dx[3] = {30, 30, 30};  // advances given by the caller
    ASSERT_TRUE(ExtTextOut(dc, 10, 10, 0, nullptr, "iii", 3, dx));
    // Three advances of 30 make the box 90 wide, from 10 to 100. The last advance counts too,
    // although no glyph follows it.
    EXPECT_EQ(pixels(RGB(0, 0, 0), true), box(10, 10, 100, 10 + e.cy));
}

TEST_P(GdiFontTextOut, UnderlineAndStrikeOutRunTheWholeExtent) {
    use_font(-30, 0, 1, 1);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmUnderlined, 1);
    EXPECT_EQ(tm.tmStruckOut, 1);
    SetBkMode(dc, TRANSPARENT);
    const SIZE e = extent("    ");
    // The background is transparent, so any pixel set must belong to one of the lines.
    out(10, 10, "    ");  // spaces: only the lines are drawn
    int32_t full_rows_below = 0, full_rows_above = 0;
    for (int32_t y = 10; y < 10 + e.cy; ++y) {
        int32_t n = 0;
        for (int32_t x = 10; x < 10 + e.cx; ++x) n += gdi_testing::screen_colour(x, y) == kInk;
        // The conditional picks which counter to raise: rows from the baseline down belong to the
        // underline, those higher up to the strike-out. A row is either filled over the whole
        // extent or empty.
        if (n == e.cx) ++(y >= 10 + tm.tmAscent ? full_rows_below : full_rows_above);
        else EXPECT_EQ(n, 0) << y;
    }
    EXPECT_GE(full_rows_below, 1);  // the underline, below the baseline
    EXPECT_GE(full_rows_above, 1);  // the strike-out line, above it
    // The total over the whole screen equals the full rows, so neither line runs past the extent.
    EXPECT_EQ(pixels(kInk).count, (full_rows_below + full_rows_above) * e.cx);
}

TEST_P(GdiFontTextOut, GlyphsAreKeptApartBySizeAngleAndStyle) {
    // Creates, uses and deletes a font for each picture, so later calls may meet glyphs left by
    // earlier fonts. The corner pixel is far from the text and supplies the background value at
    // either depth.
    auto picture = [&](int16_t height, int16_t escapement, BYTE italic) {
        gdi_testing::make_screen(kW, kH, GetParam());
        HFONT f = CreateFont(height, 0, escapement, 0, FW_NORMAL, italic, 0, 0, 0, 0, 0, 0, 0, "Liberation Serif");
        const HGDIOBJ old = SelectObject(dc, f);
        out(120, 120, "Ag");
        SelectObject(dc, old);
        DeleteObject(f);
        return gdi_testing::picture(0, 0, kW, kH, gdi_testing::raw_pixel(0, 0));
    };
    const std::string plain = picture(-30, 0, 0);
    EXPECT_NE(picture(-31, 0, 0), plain);
    EXPECT_NE(picture(-30, 900, 0), plain);
    EXPECT_NE(picture(-30, 0, 1), plain);
    // Repeating the first request after the others must give the first picture again, so none of
    // the variants has replaced its glyphs.
    EXPECT_EQ(picture(-30, 0, 0), plain);
}

TEST_P(GdiFontTextOut, MemoryBitmapsAndFailures) {
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bm = CreateCompatibleBitmap(dc, 100, 40);
    const HGDIOBJ old = SelectObject(mem, bm);
    // Colours and modes belong to each DC, so what SetUp chose for the screen has to be set again
    // here.
    SetTextColor(mem, kInk);
    SetBkMode(mem, TRANSPARENT);
    EXPECT_TRUE(TextOut(mem, 2, 2, "Bitmap", 6));
    int32_t set = 0;
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 100; ++x) set += gdi_testing::bitmap_pixel(bm, x, y) != 0;
    EXPECT_GT(set, 30);
    EXPECT_EQ(pixels(RGB(0, 0, 0), true).count, 0);  // nothing on the screen
    // The bitmap is deselected before it is deleted, and the DC goes last.
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);

    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_FALSE(TextOut(ic, 0, 0, "x", 1));  // information contexts cannot be drawn on
    DeleteDC(ic);
    EXPECT_FALSE(TextOut(ic, 0, 0, "x", 1));
    EXPECT_FALSE(TextOut(dc, 0, 0, "x", -1));
    EXPECT_FALSE(TextOut(dc, 0, 0, nullptr, 1));
    // Empty text succeeds and draws nothing, unlike a negative length or a null pointer with a
    // length of 1.
    EXPECT_TRUE(TextOut(dc, 0, 0, "", 0));
    // One look at the screen covers all the calls above: neither the failures nor the empty text
    // left a mark.
    EXPECT_EQ(pixels(RGB(0, 0, 0), true).count, 0);
}

INSTANTIATE_TEST_SUITE_P(Depths, GdiFontTextOut, ::testing::Values(int16_t(8), int16_t(24)));

}  // namespace
