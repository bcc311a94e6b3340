// Design 14: turns the picture on the screen into a mosaic. Each pane of the spread is
// walked in blocks of a fixed pixel size; the screen pixels under a block are averaged and
// the block painted over in that colour as a rectangle, ellipse, triangle or rounded
// rectangle (style 0), as one shape of the design's kind sized to the block (style 1), or
// in the design's colour darkened by the block's brightness (style 2). A window of the
// picture may stay untouched, and the sampled places may be moved by the warp. Every pane
// it visits stays unmirrored until the spread is rebuilt. One picture is one walk over the
// panes, resumed across the ticks a message interrupts.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"

class MosaicSaver : public Saver {
public:
    MosaicSaver();

    void print(std::ostream& out) const override;
    int16_t number() const override;
    void draw() override;
    void draw_spread11() override;
    int16_t duration() const override;

    // One block with its corner (smallest x and y) at (x, y) in the pane.
    void paint_block(Pane& p, float x, float y);

    // The fields, in the order of the print's labels.
    int16_t xa = 0;  // block size in pixels
    int16_t ya = 0;
    int16_t bb = 0;  // the block's rectangle in the tick's brush under ellipses and triangles
    int16_t ca = 0;  // sample exactly the block; 0: offset and enlarged at random per block
    int16_t st = 0;  // style 0, 1 or 2
    int16_t sh = 0;  // block shape of styles 0 and 2: rectangle, ellipse, triangle, rounded
    int16_t warp_blocks = 0;  // sample at the warped corner
    float xma[2] = {1, -1};   // low and high x of the window left untouched
    float yma[2] = {1, -1};

private:
    // The style, the shape kind and its repeats (construction step by step).
    void choose_style();
    void choose_window();
    void choose_block_size();
    void test_warp();
    void choose_shape();
    // The block rows of one pane from the current point on.
    void walk_pane(Pane& p);
    // x truncated towards 0 to a multiple of the block width: the grid is anchored at 0.
    float on_grid(float x) const;
    bool untouched(float x, float y) const;
    // The colour of the average of the samples by the style (and the colour variation).
    Colour block_colour(const Rgb& sum, uint32_t n, float x, float y);
    void paint_shape(Pane& p, const Colour& c, float x, float y, int16_t a, int16_t b, int16_t wa, int16_t wb);
};
