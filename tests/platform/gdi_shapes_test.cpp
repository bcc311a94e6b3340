// Exact coverage of rectangles, ellipses and round rectangles: right and bottom edges left
// out, outlines of 1-pixel, wide, inside-frame and null pens.
#include <gtest/gtest.h>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::picture;
using gdi_testing::ScreenDc;

constexpr uint32_t kBlack = 0, kWhite = 255, kRed = 249;

// Draws with a white pen of the width and style and a red brush.
struct Tools {
    // Selects the new pen and brush and keeps the objects they replace for the destructor. Declare
    // it after the ScreenDc, so that it is destroyed first, while dc is still alive.
    Tools(HDC dc, int16_t style, int16_t width) : dc(dc) {
        pen = CreatePen(style, width, RGB(255, 255, 255));
        brush = CreateSolidBrush(RGB(255, 0, 0));
        old_pen = SelectObject(dc, pen);
        old_brush = SelectObject(dc, brush);
    }
    // The old objects go back before the deletes, because GDI must not delete a pen or brush that
    // is still selected into a device context.
    ~Tools() {
        SelectObject(dc, old_pen);
        SelectObject(dc, old_brush);
        DeleteObject(pen);
        DeleteObject(brush);
    }
    HDC dc;
    HGDIOBJ pen, brush, old_pen, old_brush;
};

// '.' black, 'o' the pen (white), 'x' the brush (red).
std::string colours(int w, int h) {
    // Each row takes w + 1 characters with its newline, so row y starts at (w + 1) * y, which the
    // clipping test relies on. A '?' marks a value that is none of the three colours.
    std::string out;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t v = gdi_testing::raw_pixel(x, y);
            out += v == kBlack ? '.' : v == kWhite ? 'o' : v == kRed ? 'x' : '?';
        }
        out += '\n';
    }
    return out;
}

TEST(GdiShapes, RectangleWithThinPenLeavesOutRightAndBottom) {
    ScreenDc dc(8, 6);
    Tools t(dc, PS_SOLID, 1);
    EXPECT_TRUE(Rectangle(dc, 1, 1, 6, 5));
    EXPECT_EQ(colours(8, 6),
              "........\n"
              ".ooooo..\n"
              ".oxxxo..\n"
              ".oxxxo..\n"
              ".ooooo..\n"
              "........\n");
}

TEST(GdiShapes, RectangleWithNullPenIsOnePixelSmaller) {
    ScreenDc dc(8, 6);
    Tools t(dc, PS_NULL, 1);
    // Once sorted, the box is columns 1 to 5 and rows 1 to 4; the null pen then drops the last
    // column and row, leaving 4 by 3 pixels of brush.
    Rectangle(dc, 6, 5, 1, 1);  // corners in any order
    EXPECT_EQ(colours(8, 6),
              "........\n"
              ".xxxx...\n"
              ".xxxx...\n"
              ".xxxx...\n"
              "........\n"
              "........\n");
}

TEST(GdiShapes, WidePenCentresOnTheThinOutline) {
    {
        // The thin outline would be columns 2 and 7, rows 2 and 7.
        ScreenDc dc(10, 10);
        Tools t(dc, PS_SOLID, 3);
        // Three pixels centred on columns 2 and 7 cover 1 to 3 and 6 to 8, which leaves columns 4
        // and 5 to the brush; the rows work the same way.
        Rectangle(dc, 2, 2, 8, 8);
        EXPECT_EQ(colours(10, 10),
                  "..........\n"
                  ".oooooooo.\n"
                  ".oooooooo.\n"
                  ".oooooooo.\n"
                  ".oooxxooo.\n"
                  ".oooxxooo.\n"
                  ".oooooooo.\n"
                  ".oooooooo.\n"
                  ".oooooooo.\n"
                  "..........\n");
    }
}

TEST(GdiShapes, InsideFramePenFitsTheBox) {
    ScreenDc dc(10, 10);
    Tools t(dc, PS_INSIDEFRAME, 2);
    // The box is columns 1 to 8 and rows 1 to 7. Both pen pixels go inward from its edge, so the
    // brush keeps columns 3 to 6 and rows 3 to 5.
    Rectangle(dc, 1, 1, 9, 8);
    EXPECT_EQ(colours(10, 10),
              "..........\n"
              ".oooooooo.\n"
              ".oooooooo.\n"
              ".ooxxxxoo.\n"
              ".ooxxxxoo.\n"
              ".ooxxxxoo.\n"
              ".oooooooo.\n"
              ".oooooooo.\n"
              "..........\n"
              "..........\n");
}

TEST(GdiShapes, EllipseIsSymmetricInsideItsBox) {
    ScreenDc dc(12, 10);
    Tools t(dc, PS_SOLID, 1);
    EXPECT_TRUE(Ellipse(dc, 1, 1, 11, 9));
    EXPECT_EQ(colours(12, 10),
              "............\n"
              "....oooo....\n"
              "..ooxxxxoo..\n"
              ".oxxxxxxxxo.\n"
              ".oxxxxxxxxo.\n"
              ".oxxxxxxxxo.\n"
              ".oxxxxxxxxo.\n"
              "..ooxxxxoo..\n"
              "....oooo....\n"
              "............\n");
}

TEST(GdiShapes, FilledEllipseRegionMatchesTheNullPenEllipse) {
    ScreenDc dc(24, 20);
    Tools t(dc, PS_NULL, 1);
    Ellipse(dc, 2, 3, 21, 18);  // null pen: the box without its last column and row
    const std::string drawn = picture(0, 0, 24, 20, kBlack);
    PatBlt(dc, 0, 0, 24, 20, BLACKNESS);
    // The region's right and bottom are one less than the ellipse's 21 and 18, since a region has
    // no pen whose column and row could be dropped.
    HRGN r = CreateEllipticRgn(2, 3, 20, 17);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRgn(dc, r, red);
    EXPECT_EQ(picture(0, 0, 24, 20, kBlack), drawn);
    // Symmetric about both axes, and inside its box.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x) {
            const bool in = gdi_testing::raw_pixel(x, y) == kRed;
            // The box's first and last columns, 2 and 19, add up to 21, so column x mirrors column
            // 21 - x; rows mirror about 3 + 16 in the same way.
            EXPECT_EQ(in, gdi_testing::raw_pixel(2 + 19 - x, y) == kRed) << x << "," << y;
            EXPECT_EQ(in, gdi_testing::raw_pixel(x, 3 + 16 - y) == kRed) << x << "," << y;
            if (in) {
                EXPECT_TRUE(x >= 2 && x < 20 && y >= 3 && y < 17);
            }
        }
    DeleteObject(r);
    DeleteObject(red);
}

TEST(GdiShapes, RoundRectCornersAndDegenerateSizes) {
    ScreenDc dc(12, 8);
    Tools t(dc, PS_SOLID, 1);
    EXPECT_TRUE(RoundRect(dc, 1, 1, 11, 7, 4, 4));
    EXPECT_EQ(colours(12, 8),
              "............\n"
              "..oooooooo..\n"
              ".oxxxxxxxxo.\n"
              ".oxxxxxxxxo.\n"
              ".oxxxxxxxxo.\n"
              ".oxxxxxxxxo.\n"
              "..oooooooo..\n"
              "............\n");
    // Corner sizes of zero make a rectangle; larger than the box, an ellipse.
    PatBlt(dc, 0, 0, 12, 8, BLACKNESS);
    RoundRect(dc, 1, 1, 11, 7, 0, 0);
    const std::string square = colours(12, 8);
    PatBlt(dc, 0, 0, 12, 8, BLACKNESS);
    Rectangle(dc, 1, 1, 11, 7);
    EXPECT_EQ(colours(12, 8), square);
    PatBlt(dc, 0, 0, 12, 8, BLACKNESS);
    // Corners of 100 by 100 are cut down to the 10 by 6 box, so the four arcs meet and form the
    // plain ellipse.
    RoundRect(dc, 1, 1, 11, 7, 100, 100);
    const std::string round = colours(12, 8);
    PatBlt(dc, 0, 0, 12, 8, BLACKNESS);
    Ellipse(dc, 1, 1, 11, 7);
    EXPECT_EQ(colours(12, 8), round);
}

TEST(GdiShapes, ClippingLeavesTheVisibleRowsAsTheyWere) {
    for (int16_t width : {1, 4}) {
        ScreenDc dc(40, 30);
        // A dashed thin pen and a solid wide one. The dashes must keep their phase through rows
        // that are clipped away, or the visible band would differ from the whole drawing.
        Tools t(dc, width == 1 ? PS_DASHDOT : PS_SOLID, width);
        Ellipse(dc, 2, 3, 37, 28);
        RoundRect(dc, 5, 1, 30, 20, 9, 7);
        const std::string whole = colours(40, 30);
        PatBlt(dc, 0, 0, 40, 30, BLACKNESS);
        HRGN band = CreateRectRgn(0, 10, 40, 16);
        SelectClipRgn(dc, band);
        Ellipse(dc, 2, 3, 37, 28);
        RoundRect(dc, 5, 1, 30, 20, 9, 7);
        SelectClipRgn(dc, 0);
        DeleteObject(band);
        const std::string part = colours(40, 30);
        // A row is 40 pixels and a newline, 41 characters, so this compares rows 10 to 15, the
        // rows of the band.
        EXPECT_EQ(part.substr(41 * 10, 41 * 6), whole.substr(41 * 10, 41 * 6)) << width;
        for (size_t i = 0; i < part.size(); ++i)
            if (i < 41 * 10 || i >= 41 * 16) {
                EXPECT_TRUE(part[i] == '.' || part[i] == '\n') << i;
            }
    }
}

TEST(GdiShapes, FarOutsideAndEmptyFiguresAreSafe) {
    ScreenDc dc(8, 8);
    Tools t(dc, PS_SOLID, 7);
    EXPECT_TRUE(Ellipse(dc, -32768, -32768, 32767, 32767));
    EXPECT_TRUE(Rectangle(dc, 30000, 30000, 30001, 30001));
    EXPECT_TRUE(RoundRect(dc, -32768, 5, 32767, 5, 32767, 32767));
    // An empty box succeeds but draws nothing: even the 7-pixel pen must leave no mark, as the
    // picture below is still red throughout.
    EXPECT_TRUE(Ellipse(dc, 3, 3, 3, 3));
    // The huge ellipse's interior covers the screen; an inverted rectangle fills nothing.
    RECT r{5, 5, -32768, 32767};
    // Right lies left of left, and FillRect must not swap them as Rectangle does: swapped, the
    // fill would turn columns 0 to 4 white from row 5 down.
    FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(picture(0, 0, 8, 8, kRed), std::string(8, '.') + "\n" + std::string(8, '.') + "\n" +
                                              std::string(8, '.') + "\n" + std::string(8, '.') + "\n" +
                                              std::string(8, '.') + "\n" + std::string(8, '.') + "\n" +
                                              std::string(8, '.') + "\n" + std::string(8, '.') + "\n");
}

}  // namespace
