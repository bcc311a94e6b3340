// The fixture of the painting tests: the core fixture's saver window and panes on a
// headless screen of a chosen depth with the display's palette, a full-screen window whose
// WM_PAINT hands its PaintDc to the test, and a design set up to draw predictably.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/support.h"
#include "platform/testing.h"
#include "winlayer/frame_window.h"

class PaintDc;

namespace core_test {

// A design whose draw operation runs what the test gives it and counts the slots called.
class PaintSaver : public TestSaver {
public:
    void draw() override {
        ++slot_calls[0];
        if (body) body(*this);
    }
    void draw_spread4() override { slot(4); }
    void draw_spread5() override { slot(5); }
    void draw_spread8() override { slot(8); }
    void draw_spread9() override { slot(9); }
    void draw_spread10() override { slot(10); }
    void draw_spread11() override { slot(11); }
    void draw_spread12() override { slot(12); }
    void spread_changed() override { ++spread_changes; }

    std::function<void(PaintSaver&)> body;
    int slot_calls[13] = {};
    int spread_changes = 0;

private:
    void slot(int n) {
        ++slot_calls[n];
        if (body) body(*this);
    }
};

// The full-screen window of the tests: each repaint is one WM_PAINT whose PaintDc goes to
// the function given.
class PaintWindow : public FrameWindow {
public:
    PaintWindow();
    ~PaintWindow() override;
    void paint(PaintDc& dc) override;
    void repaint(std::function<void(PaintDc&)> f);

private:
    std::function<void(PaintDc&)> on_paint_dc;
};

class PaintingTest : public CoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh black screen of the size and depth with the display's palette made from the
    // seed, and the painting window over it.
    void use_screen(int16_t width, int16_t height, int16_t depth, int32_t palette_seed = 4321);
    // Panes of layout 0 side by side across the screen, the odd ones mirrored in x (and,
    // with two rows, the lower ones in y), their scales set for the saver's view.
    void mirrored_layout(Saver& s, int16_t columns, int16_t rows);
    // Fixed, predictable parameters: whole view and square area, a budget and periods
    // that do not run out, no palette rotation or step delay, a one-pixel solid pen, a
    // bright colour and a grey shadow colour, every cr at 0.5 with fixed sizes and the box
    // group sized by pixels, connections from the previous point, no warp.
    void predictable(Saver& s);
    // Runs f with the saver's dc set to the paint's device context and a tick's pen and
    // brush selected (without paint's refusals and draws).
    void with_dc(Saver& s, const std::function<void()>& f);

    // Whether a pixel differs from black.
    static bool lit(int32_t x, int32_t y);
    // The bounding box of the lit pixels inside a rectangle (inclusive); right < left when
    // none is lit.
    static Rect lit_box(const Rect& within);
    static int32_t lit_count(const Rect& within);
    // The screen as a PNG in the picture folder (picture_dir); answers the path.
    static std::string save_png(const std::string& name);

    PaintWindow* window = nullptr;
    int16_t width = 640;
    int16_t height = 480;
};

}  // namespace core_test
