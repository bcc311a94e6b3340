// The fixture of the tests of designs that work on the picture already on the screen
// (mosaic, gradient over a known ground, scroll, zoom blend): a spread of panes the test
// lays out, known pictures to start from, a waiting message after a number of polls, a
// tick with the palette realised as the painting tick realises it, and snapshots for the
// eye under MIROVANT_DESIGN_SNAPSHOTS.
#pragma once

#include <cstdlib>
#include <string>

#include "core/spread/panes.h"
#include "app/saver_globals.h"
#include "core/spread/spread.h"
#include "design_fixture.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace design_test {

class ScreenDesignTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        saved_hook = app_hooks.message_waits;
        app_hooks.message_waits = polled;
        polls_left() = -1;
        // The panes a test lays out keep their size when its designs go.
        swin->shrink_panes = 0;
    }
    void TearDown() override {
        app_hooks.message_waits = saved_hook;
        DesignTest::TearDown();
    }

    // A message waits once `polls` more tests of the queue have found none; -1: never.
    static void message_after(int32_t polls) { polls_left() = polls; }

    // columns x rows panes of layout 0 over the screen, every other one mirrored in x (and
    // in y) when asked; the design draws into them over the whole view.
    void lay_out(Saver& s, int16_t columns, int16_t rows, bool mirrored) {
        clear_panes();
        const int16_t w = int16_t(width / columns), h = int16_t(height / rows);
        for (int16_t j = 0; j < rows; ++j)
            for (int16_t i = 0; i < columns; ++i)
                append_pane(new_pane(int16_t(i * w), int16_t(j * h), int16_t((i + 1) * w - 1),
                                     int16_t((j + 1) * h - 1), int16_t(mirrored ? i % 2 : 0),
                                     int16_t(mirrored ? j % 2 : 0), 0));
        s.view.reset();
        s.layout = 0;
        layout_width = w;
        layout_height = h;
        s.set_pane_scales();
        s.x_unit = 2.0f / w;
        s.y_unit = 2.0f / h;
        s.pane = nullptr;
    }

    // Vertical stripes of one pixel, alternately black and white.
    void paint_stripes() {
        for (int16_t x = 0; x < width; ++x)
            paint_rect(x, 0, int16_t(x + 1), height, x % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0));
    }

    // Four quadrants of red, green, blue and yellow with a white cross at the centre.
    void paint_quadrants() {
        const int16_t w2 = int16_t(width / 2), h2 = int16_t(height / 2);
        paint_rect(0, 0, w2, h2, RGB(255, 0, 0));
        paint_rect(w2, 0, width, h2, RGB(0, 255, 0));
        paint_rect(0, h2, w2, height, RGB(0, 0, 255));
        paint_rect(w2, h2, width, height, RGB(255, 255, 0));
        paint_rect(int16_t(w2 - 20), int16_t(h2 - 4), int16_t(w2 + 20), int16_t(h2 + 4), RGB(255, 255, 255));
        paint_rect(int16_t(w2 - 4), int16_t(h2 - 20), int16_t(w2 + 4), int16_t(h2 + 20), RGB(255, 255, 255));
    }

    // One draw operation inside a paint, the palette realised, a black pen and the brush;
    // objects_left counts the GDI objects it made and did not delete.
    void run(Saver& s, void (Saver::*operation)(), const COLORREF* brush = nullptr) {
        in_paint(s, RGB(0, 0, 0), brush, [&] {
            s.dc->realize(*display.palette);
            const int32_t before = gdi_testing::live_objects();
            (s.*operation)();
            objects_left = gdi_testing::live_objects() - before;
        });
    }

    // Ticks of the design as the saver paints them (its own pen, random brush and draw slot
    // of the spread type) until its picture ends or `limit` ticks have passed; answers the
    // ticks. The design is the running one meanwhile; at speed 2 long designs are not held
    // back.
    int painting_ticks(Saver& s, int limit) {
        duration_total = units_since_clear = 100;
        swin->speed = 2;
        swin->current_saver = &s;
        int ticks = 0;
        for (; ticks < limit && s.ic > 0; ++ticks) {
            InvalidateRect(swin->hwnd, nullptr, FALSE);
            PaintDc dc(*swin);
            const int32_t before = gdi_testing::live_objects();
            s.paint(&dc);
            objects_left = gdi_testing::live_objects() - before;
            if (objects_left != 0) break;
        }
        swin->current_saver = nullptr;
        return ticks;
    }

    static void snapshot(const std::string& name) {
        const char* dir = std::getenv("MIROVANT_DESIGN_SNAPSHOTS");
        if (dir) gdi_testing::save_screen_png((std::string(dir) + "/" + name + ".png").c_str());
    }

private:
    static int32_t& polls_left() {
        static int32_t left = -1;
        return left;
    }
    static bool polled() {
        int32_t& left = polls_left();
        if (left < 0) return false;
        if (left == 0) return true;
        --left;
        return false;
    }

    bool (*saved_hook)() = nullptr;

protected:
    int32_t objects_left = 0;
};

}  // namespace design_test
