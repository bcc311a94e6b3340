// The paint's device context: each selection keeps what it replaced, a restore puts it
// back, and the end of the paint restores everything and deletes the font it made.
#include <gtest/gtest.h>

#include <functional>

#include "platform/testing.h"
#include "winlayer/brush.h"
#include "winlayer/create_params.h"
#include "winlayer/display.h"
#include "winlayer/font_choice.h"
#include "winlayer/font_lists.h"
#include "winlayer/frame_window.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"
#include "winlayer/pen.h"

namespace {

class PaintedFrame : public FrameWindow {
public:
    PaintedFrame() : FrameWindow("PaintedFrame") {
        create_params.style = WS_POPUP | WS_VISIBLE;
        create_params.rect = Rect(0, 0, 39, 29);
        create(nullptr);
    }
    ~PaintedFrame() override { DestroyWindow(hwnd); }
    void paint(PaintDc& dc) override {
        ++paints;
        if (on_paint_dc) on_paint_dc(dc);
    }
    // One WM_PAINT now.
    void repaint() {
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
    }

    int paints = 0;
    std::function<void(PaintDc&)> on_paint_dc;
};

// The object of that stock kind's slot now selected in the DC.
HGDIOBJ selected(HDC dc, int16_t stock) {
    HGDIOBJ now = SelectObject(dc, GetStockObject(stock));
    SelectObject(dc, now);
    return now;
}

class Painting : public ::testing::Test {
protected:
    void SetUp() override {
        user_testing::reset(128, 96);
        build_display();
        display.make_palette();
    }
    void TearDown() override { clear_font_lists(); }
};

TEST_F(Painting, PensAndBrushesAreKeptAndPutBack) {
    PaintedFrame frame;
    Pen red(Colour(RGB(255, 0, 0)), 1, PS_SOLID), blue(Colour(RGB(0, 0, 255)), 3, PS_SOLID);
    Brush green(Colour(RGB(0, 255, 0))), grey(Colour(RGB(128, 128, 128)));
    frame.on_paint_dc = [&](PaintDc& dc) {
        EXPECT_NE(dc.hdc, 0);
        EXPECT_EQ(dc.tab_count, 0);
        const HGDIOBJ pen0 = selected(dc.hdc, NULL_PEN), brush0 = selected(dc.hdc, NULL_BRUSH);
        dc.select_pen(red);
        dc.select_pen(blue);  // the first pen is put back before the second goes in
        EXPECT_EQ(selected(dc.hdc, NULL_PEN), blue.handle);
        EXPECT_EQ(dc.kept_pen, pen0);
        dc.restore_pen();
        EXPECT_EQ(selected(dc.hdc, NULL_PEN), pen0);
        EXPECT_EQ(dc.kept_pen, 0);
        dc.restore_pen();  // nothing kept: nothing changes
        EXPECT_EQ(selected(dc.hdc, NULL_PEN), pen0);

        dc.select_brush(green);
        dc.select_brush(grey);
        EXPECT_EQ(selected(dc.hdc, NULL_BRUSH), grey.handle);
        EXPECT_EQ(dc.kept_brush, brush0);
        dc.restore_brush();
        EXPECT_EQ(selected(dc.hdc, NULL_BRUSH), brush0);
    };
    frame.repaint();
    EXPECT_EQ(frame.paints, 1);
}

TEST_F(Painting, AFontMadeForThePaintIsDeletedWhenPutBack) {
    PaintedFrame frame;
    FontChoice choice;
    choice.text_metric = TEXTMETRIC{};
    const int32_t fonts = gdi_testing::live_objects(gdi::ObjectKind::Font);
    frame.on_paint_dc = [&](PaintDc& dc) {
        const HGDIOBJ font0 = selected(dc.hdc, SYSTEM_FONT);
        dc.restore_font();  // nothing selected yet: nothing happens
        EXPECT_EQ(selected(dc.hdc, SYSTEM_FONT), font0);
        dc.select_font(choice);
        dc.select_font(choice);  // the first made font goes before the second is made
        EXPECT_EQ(gdi_testing::live_objects(gdi::ObjectKind::Font), fonts + 1);
        EXPECT_EQ(dc.kept_font, font0);
        EXPECT_GT(choice.text_metric.tmHeight, 0);  // read back from the selected font
        dc.restore_font();
        EXPECT_EQ(gdi_testing::live_objects(gdi::ObjectKind::Font), fonts);
        EXPECT_EQ(selected(dc.hdc, SYSTEM_FONT), font0);
    };
    frame.repaint();
    EXPECT_EQ(frame.paints, 1);
}

TEST_F(Painting, TheEndOfThePaintRestoresEverything) {
    PaintedFrame frame;
    FontChoice choice;
    Pen pen(Colour(RGB(255, 0, 0)), 1, PS_SOLID);
    Brush brush(Colour(RGB(0, 255, 0)));
    const int32_t fonts = gdi_testing::live_objects(gdi::ObjectKind::Font);
    Rect painted;
    frame.on_paint_dc = [&](PaintDc& dc) {
        dc.select_pen(pen);
        dc.select_brush(brush);
        dc.select_font(choice);
        painted = dc.paint_rect();
    };
    frame.repaint();
    EXPECT_EQ(gdi_testing::live_objects(gdi::ObjectKind::Font), fonts);
    EXPECT_EQ(painted.right, 40);
    EXPECT_EQ(painted.bottom, 30);
    // Nothing is left to paint: EndPaint ran.
    MSG m;
    EXPECT_FALSE(PeekMessage(&m, frame.hwnd, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

}  // namespace
