// Design 7: the outline of the drawing area in one of five variants: the outline itself,
// its edges as rotated and shrinking copies, chords between all pairs of its points, or a
// frame (a border strip on all four sides) drawn as outlines or as filled sides with a
// bevel of halved colours. After a frame over the whole world square every pane shrinks
// to the inside of the frame, so that the next pictures nest inside it. One draw makes the
// whole picture.
#pragma once

#include <cstdint>
#include <ostream>

#include "core/saver/saver.h"

class OutlineSaver : public Saver {
public:
    // The variant (only 1 or 2 in desktop or a start mode, within 101 draws), the line
    // type, the frame's width, the scaling and the count of the rotated copies.
    OutlineSaver();

    // The variant, the copies and the scale mode, then the base parameters.
    void print(std::ostream& out) const override;
    int16_t number() const override;
    void draw() override;
    void draw_spread11() override;
    int16_t variant_count() const override;
    int16_t duration() const override;

    // One stroke from (x1, y1) to (x2, y2), or, with several copies, each copy turned by a
    // further share of the full circle and scaled by the scale mode, a step before each.
    void draw_rotated_strokes(float x1, float y1, float x2, float y2, const Colour& c);

    int16_t variant = 0;     // 0 outline, 1 rotated edges, 2 chords, 3 frame outlines, 4 filled frame
    int16_t copies = 1;      // rotated copies of each edge, 1..32
    int16_t scale_mode = 0;  // copies scaled: 0 not, 1 by 1 - i/n, 2 by wave0 at i/n
    float shrink = 0;        // the frame's width in world units and the panes' shrink, (0, 0.5]

private:
    void draw_outline();
    void draw_edges(List<FloatPoint>& points);
    void draw_chords(List<FloatPoint>& points);
    void draw_frame();
    // The colour of side k of the filled frame.
    Colour side_colour(int16_t k);
    // Every pane of every layout shrunk about its centre by the frame's width.
    void shrink_panes();
};
