// The fixture of the pane copy design's tests: a design of a chosen variant (built from the
// first run seed that chooses it), pictures to rework, a spread of one pane when a test needs
// to know where every pixel comes from, ticks run until the picture ends, and a waiting
// message after a given number of tests of the queue.
#pragma once

#include <cstdint>
#include <memory>

#include "designs/design_fixture.h"
#include "designs/pane_copy/pane_copy_saver.h"

namespace design_test {

class PaneCopyTest : public DesignTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A design of the variant; null when no seed below the bound chooses it.
    static std::unique_ptr<PaneCopySaver> make(int16_t variant);

    // Pixel (x, y) of the screen takes (x, y, 77) as red, green and blue.
    void paint_positions();
    // Colour bands across, a checker of blue and rings: a picture for the eye.
    void paint_picture();
    // A checker of one-pixel squares, black and white.
    void paint_checker();
    // The spread replaced by one unmirrored pane of the design's layout.
    static Pane& one_pane(const PaneCopySaver& s, int16_t left, int16_t top, int16_t right, int16_t bottom);

    // One tick of the design with a brush of the colour.
    void tick(PaneCopySaver& s, COLORREF brush_colour = RGB(200, 30, 60));
    // Ticks until the picture ends, at most `limit`; the ticks run.
    int run(PaneCopySaver& s, int limit = 20);

    // From now on a message waits after that many more tests of the queue; -1: none.
    static void message_after(int32_t polls);

    // Screen pixels whose colour differs from a copy taken before.
    int32_t changed_since(const std::unique_ptr<COLORREF[]>& before) const;
    std::unique_ptr<COLORREF[]> screen_copy() const;

    // The screen as a PNG named after the test when MIROVANT_DESIGN_SNAPSHOTS names a folder.
    void snapshot(const std::string& name) const;
};

}  // namespace design_test
