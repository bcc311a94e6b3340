// The grey screen patch of the blend fill.
#include <gtest/gtest.h>

#include "app/saver_win.h"
#include "core/saver_construction_fixture.h"
#include "winlayer/paint_dc.h"

namespace core_test {
namespace {

class GrabPatchTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        use_depth(24);
        design = new Saver;
        paint = new PaintDc(*swin);  // a tick's context on the whole screen
        paint->hdc = screen_dc().hdc;
        design->dc = paint;
    }
    void TearDown() override {
        paint->hdc = 0;
        delete paint;
        delete design;
        DesignTest::TearDown();
    }
    void fill(int16_t l, int16_t r, COLORREF c) {
        RECT box{l, 0, r, 480};
        HBRUSH b = CreateSolidBrush(c);
        FillRect(screen_dc().hdc, &box, b);
        DeleteObject(b);
    }
    // The draws the grab took of the design's generator.
    int32_t draws_since(Random before) const {
        for (int32_t n = 0; n < 100; ++n) {
            if (before.inext == design->rand.inext && before.table == design->rand.table) return n;
            before.next();
        }
        return -1;
    }
    Saver* design = nullptr;
    PaintDc* paint = nullptr;
};

TEST_F(GrabPatchTest, StretchedToTheFullRange) {
    fill(0, 320, RGB(100, 100, 100));
    fill(320, 640, RGB(30, 60, 60));  // brightness 50
    design->mfbw = 640.7f;            // the block spans the screen's width
    design->mfbh = 3;
    const Random before = design->rand;
    design->grab_patch();
    ASSERT_EQ(design->patch.m, 3);
    ASSERT_EQ(design->patch.n, 640);
    // The first cell becomes 0; 50 wraps to 206, the top, stretched to 255 (206 * (255 /
    // 206) truncates to 254 in double precision).
    EXPECT_EQ(design->patch(0, 0), 0);
    EXPECT_EQ(design->patch(2, 319), 0);
    EXPECT_EQ(design->patch(1, 320), 254);
    EXPECT_EQ(draws_since(before), 2);
}

TEST_F(GrabPatchTest, AFlatScreenGivesUpAfterElevenBlocks) {
    fill(0, 640, RGB(7, 8, 9));
    design->mfbw = 12;
    design->mfbh = 5;
    const Random before = design->rand;
    design->grab_patch();
    EXPECT_EQ(draws_since(before), 22);
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t c = 0; c < 12; ++c) EXPECT_EQ(design->patch(r, c), 255);
    // A shape box below one pixel still makes a 1 x 1 patch; a waiting message ends the
    // attempts after the first.
    design->mfbw = 0.4f;
    design->mfbh = -3;
    message_after(0);
    const Random again = design->rand;
    design->grab_patch();
    EXPECT_EQ(design->patch.m, 1);
    EXPECT_EQ(design->patch.n, 1);
    EXPECT_EQ(design->patch(0, 0), 255);
    EXPECT_EQ(draws_since(again), 2);
}

}  // namespace
}  // namespace core_test
