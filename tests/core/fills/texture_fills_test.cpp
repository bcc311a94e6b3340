// The texture fills: blobs and hatch lines stay inside their box (and its ellipse when the
// run clips), nothing is drawn for boxes too small, the rosette's disc and its ramp, the
// draws each fill makes, and the message test that ends each loop.
#include <algorithm>
#include <functional>

#include "app/saver_win.h"
#include "core/strokes_fixture.h"
#include "core/fills/texture_fills.h"
#include "winlayer/display.h"

namespace core_test {
namespace {

using Fill = void (*)(Saver&, const Colour&, int16_t, int16_t, int16_t, int16_t);

struct NamedFill {
    Fill fill;
    const char* name;
    int16_t reach;  // pixels past the normalised box's right and bottom edges
};

const NamedFill clipped_fills[] = {{fill_blobs, "blobs", 0}, {fill_hatch, "hatch", 1}};

class TextureFills : public PaintTest {
protected:
    Colour red{RGB(255, 0, 0)};
};

TEST_F(TextureFills, BlobsAndHatchStayInsideTheirBoxAndItsEllipse) {
    for (int16_t depth : depths)
        for (const NamedFill& f : clipped_fills)
            for (int16_t clip : {0, 1}) {
                SCOPED_TRACE(testing::Message() << f.name << " depth " << depth << " clip " << clip);
                paint_on(64, 48, depth);
                swin->blob_shape = clip;
                swin->safe_mode = 0;
                saver->cr[20] = 0.9f;
                // Corners in any order; the normalised box is (10, 8) to (41, 37).
                f.fill(*saver, red, 40, 36, 10, 8);
                const PixelSet px = drawn();
                EXPECT_GT(px.size(), 20u);
                HRGN ellipse = CreateEllipticRgn(40, 36, 10, 8);
                for (const Pixel& p : px) {
                    EXPECT_TRUE(p.first >= 10 && p.first <= 41 + f.reach && p.second >= 8 && p.second <= 37 + f.reach)
                        << p.first << ", " << p.second;
                    if (clip) {
                        EXPECT_TRUE(PtInRegion(ellipse, p.first, p.second)) << p.first << ", " << p.second;
                    }
                }
                DeleteObject(ellipse);
                // The clip is removed again: the whole screen takes a pixel.
                SetPixel(*screen, 0, 0, RGB(255, 255, 255));
                EXPECT_EQ(at(0, 0), RGB(255, 255, 255));
            }
}

TEST_F(TextureFills, BlobShadowsLieFourPixelsDownAndRight) {
    paint_on(64, 48, 24);
    swin->blob_shape = 0;
    saver->shadow = 1;
    saver->cr[20] = 0;  // one blob
    fill_blobs(*saver, red, 10, 10, 30, 30);
    int16_t min_shadow_x = 99, min_blob_x = 99, max_shadow_x = 0, max_blob_x = 0;
    for (const Pixel& p : drawn()) {
        const bool shadow = at(p.first, p.second) == RGB(0, 0, 255);
        int16_t& lo = shadow ? min_shadow_x : min_blob_x;
        int16_t& hi = shadow ? max_shadow_x : max_blob_x;
        lo = std::min(lo, p.first);
        hi = std::max(hi, p.first);
    }
    EXPECT_EQ(min_shadow_x, min_blob_x + 4);
    EXPECT_EQ(max_shadow_x, max_blob_x + 4);
}

TEST_F(TextureFills, BoxesOfTwoPixelsOrLessDrawNothingAndDrawNothing) {
    struct Box {
        int16_t l, t, r, b;
    };
    const Box small[] = {{10, 10, 12, 40}, {10, 10, 40, 12}, {12, 40, 10, 10}, {10, 10, 10, 10}};
    for (int16_t depth : depths)
        for (const Box& b : small) {
            paint_on(64, 48, depth);
            saver->cr[20] = 0.9f;
            mark_draws();
            fill_blobs(*saver, red, b.l, b.t, b.r, b.b);
            fill_hatch(*saver, red, b.l, b.t, b.r, b.b);
            fill_rosette(*saver, red, b.l, b.t, b.r, b.b);
            EXPECT_TRUE(drawn().empty()) << b.l << " " << b.t << " " << b.r << " " << b.b;
            EXPECT_TRUE(made_draws(0));
        }
}

TEST_F(TextureFills, DrawCountsFollowTheDensity) {
    paint_on(64, 48, 8);
    // With no density: one blob (four draws for its place, two for its colour), no hatch line.
    saver->cr[20] = 0;
    mark_draws();
    fill_blobs(*saver, red, 10, 10, 40, 40);
    EXPECT_TRUE(made_draws(6));
    mark_draws();
    fill_hatch(*saver, red, 10, 10, 40, 40);
    EXPECT_TRUE(made_draws(0));
    // A 31 x 31 box at density 0.5: trunc(0.5 * (961 / 8) + 1) = 61 blobs, and
    // trunc(31 * 2 * 0.5) = 31 lines of four draws for the ends and two for the colour.
    saver->cr[20] = 0.5f;
    mark_draws();
    fill_blobs(*saver, red, 10, 10, 40, 40);
    EXPECT_TRUE(made_draws(61 * 6));
    mark_draws();
    fill_hatch(*saver, red, 10, 10, 40, 40);
    EXPECT_TRUE(made_draws(31 * 6));
}

TEST_F(TextureFills, BlobsOfABoxTenWideAllStartAtItsLeftEdge) {
    paint_on(64, 48, 24);
    swin->blob_shape = 0;
    saver->cr[20] = 0.9f;
    fill_blobs(*saver, red, 20, 5, 29, 40);
    int16_t left = 99;
    for (const Pixel& p : drawn()) left = std::min(left, p.first);
    EXPECT_GE(left, 20);
    // Every blob starts at column 20: its widest row spans from there.
    EXPECT_LE(left, 21);
}

TEST_F(TextureFills, ABlobAreaBeyondSixteenBitsIsCountedInFull) {
    paint_on(320, 240, 8);
    swin->blob_shape = 0;
    saver->cr[20] = 0.001f;
    // 301 x 221 = 66521 pixels: trunc(0.001 * 8315 + 1) = 9 blobs; a 16-bit product would wrap
    // to 985 and give one.
    mark_draws();
    fill_blobs(*saver, red, 0, 0, 300, 220);
    EXPECT_TRUE(made_draws(9 * 6));
}

TEST_F(TextureFills, EachLoopStopsWhenAMessageWaits) {
    const NamedFill loops[] = {{fill_blobs, "blobs", 0}, {fill_hatch, "hatch", 0}, {fill_rosette, "rosette", 0}};
    for (const NamedFill& f : loops) {
        SCOPED_TRACE(f.name);
        paint_on(64, 48, 24);
        saver->cr[20] = 0.9f;
        message_after(0);
        f.fill(*saver, red, 10, 10, 40, 40);
        EXPECT_TRUE(drawn().empty());
        message_after(-1);
    }
    // One blob or hatch line, then the message.
    paint_on(64, 48, 24);
    saver->cr[20] = 0.9f;
    message_after(1);
    mark_draws();
    fill_blobs(*saver, red, 10, 10, 40, 40);
    EXPECT_TRUE(made_draws(6));
    message_after(1);
    mark_draws();
    fill_hatch(*saver, red, 10, 10, 40, 40);
    EXPECT_TRUE(made_draws(6));
}

TEST_F(TextureFills, RosetteNeedsEightPixelsEachWay) {
    for (int16_t depth : depths) {
        paint_on(64, 48, depth);
        saver->outline_param = 1;  // 104 slices
        swin->run_rands[62] = 1;   // lit
        saver->cr[26] = 0;
        fill_rosette(*saver, red, 10, 10, 17, 30);
        EXPECT_TRUE(drawn().empty());
        // An 8 x 8 box: a disc of radius 4 round (14, 14).
        fill_rosette(*saver, red, 10, 10, 18, 18);
        const PixelSet px = drawn();
        EXPECT_TRUE(px.count({14, 14}));
        for (const Pixel& p : px) {
            const int32_t dx = p.first - 14, dy = p.second - 14;
            EXPECT_LE(dx * dx + dy * dy, 5 * 5) << p.first << ", " << p.second;
        }
    }
}

TEST_F(TextureFills, RosetteIsLitTowardWhiteOrShadedTowardBlack) {
    paint_on(64, 64, 24);
    saver->outline_on = 0;
    saver->outline_param = 0.2f;  // 24 slices
    const Colour grey(RGB(100, 100, 100));
    swin->run_rands[62] = 0.8f;
    saver->cr[26] = 0.1f;  // below 0.8 / 4: lit
    fill_rosette(*saver, grey, 0, 0, 60, 60);
    int16_t lighter = 0, darker = 0;
    for (const Pixel& p : drawn()) {
        const int32_t r = GetRValue(at(p.first, p.second));
        lighter += r > 100;
        darker += r < 100;
    }
    EXPECT_GT(lighter, 100);
    EXPECT_EQ(darker, 0);
    // Shaded: black at the first slice, about half the colour at the middle one.
    paint_on(64, 64, 24);
    saver->outline_on = 0;
    saver->outline_param = 0.2f;
    saver->cr[26] = 0.9f;
    fill_rosette(*saver, grey, 0, 0, 60, 60);
    int32_t brightest = 0;
    for (const Pixel& p : drawn()) brightest = std::max<int32_t>(brightest, GetRValue(at(p.first, p.second)));
    // t / (n - 1) peaks at 11 / 23 of the colour, in the two middle slices.
    EXPECT_EQ(brightest, 100 * 11 / 23);
}

TEST_F(TextureFills, RosetteDrawsNothingOnceThePicturesTimeIsOver) {
    paint_on(64, 48, 8);
    swin->speed = 3;
    saver->start_ms = -3 * 60000;  // more than 2 minutes ago
    fill_rosette(*saver, red, 10, 10, 40, 40);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(saver->ic, 0);
}

}  // namespace
}  // namespace core_test
