// Design 27: a block of the picture on the screen in each pane, copied into a memory
// bitmap and painted back magnified over the pane as a grid of the design's shapes, each
// in the colour sampled from the block: by the nearest pixel, through piecewise-linear or
// cubic-spline curves of each channel, or with the whole pane seen as a plane that is
// scaled, turned in 3-D and viewed in perspective. One picture is one walk over the panes,
// spread over as many ticks as it takes. Until 15 units have passed since the screen was
// last cleared there is too little to magnify, and the picture ends undrawn.
#pragma once

#include <cstdint>
#include <ostream>

#include "core/saver/saver.h"
#include "platform/win16/types.h"
#include "utility/point.h"

class BlockZoomSaver : public Saver {
public:
    // The base parameters, then the variant, the fill, the block's size, the plane's zoom
    // and turns, the channels' curve kinds and a shape kind over the whole square.
    BlockZoomSaver();
    // Releases the held block and the memory device context.
    ~BlockZoomSaver() override;

    void print(std::ostream& out) const override;
    int16_t number() const override;
    // One tick of the pane walk, resumed at the pane where a message stopped it.
    void draw() override;
    int16_t works_on_erased() const override;
    int16_t variant_count() const override;
    int16_t duration() const override;

    int16_t variant = 0;       // 0 nearest pixel, 1 linear curves, 2 spline curves, 3 turned plane
    int16_t fill_first = 0;    // fill under the magnified picture with the tick's brush
    int16_t pane_filled = 0;   // the fill of the current pane is done
    HDC mem_dc = 0;            // kept from the first tick until destruction
    int16_t block_held = 0;    // block_bitmap is selected into mem_dc and holds the block
    HBITMAP block_bitmap = 0;
    HBITMAP old_bitmap = 0;
    float block_fraction = 1;  // block side as a fraction of the pane side, in (0, 1]
    int32_t block_w = 0;
    int32_t block_h = 0;
    int32_t next_col = 0;      // grid position reached in the current pane, in pixels
    int32_t next_row = 0;
    Array<int16_t> channel_curves{3};  // per channel: 1 piecewise-linear, 2 cubic spline
    float zoom = 1;            // 1 .. 128, scale of the turned plane
    float turn_x = 0;          // the plane's turns in radians, each in [-pi, pi)
    float turn_y = 0;
    float turn_z = 0;

private:
    // The grid steps along x and y in pixels.
    int32_t step_x() const;
    int32_t step_y() const;
    // One pane of the walk; its block is grabbed first when none is held. 0 when the
    // turned plane ended the picture and the tick is to return at once.
    int16_t draw_pane(Pane& p);
    // Sizes the block by the variant and makes its bitmap.
    void make_block(int32_t w, int32_t h);
    // Copies the block from a random place of the pane; block_held tells whether it worked.
    void grab_block(const Pane& p, int32_t w, int32_t h);
    void release_block();
    // The pixel of the view window's top-left corner in the pane (unmirrored).
    Point view_corner(const Pane& p) const;
    // The fill of the pane under variants 0 to 2.
    void fill_pane(const Pane& p, int32_t w, int32_t h);
    void draw_nearest(Pane& p, int32_t w, int32_t h);
    void draw_curves(Pane& p, int32_t w, int32_t h);
    // 0 when a zero denominator ended the picture.
    int16_t draw_plane(Pane& p, int32_t w, int32_t h);
};
