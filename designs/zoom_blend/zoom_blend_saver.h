// Design 17: blends a magnified piece of the screen into the picture. Every tick takes a
// random rectangle of the screen, stretches it to the size of the spread's first pane in a
// memory bitmap, and blends that into every pane of the layout pixel by pixel: each channel
// is the screen's weighted by the design's weight plus the magnified one's weighted by the
// rest, plus a fixed shift, modulo 256. A pane mirrored against the first reads the
// magnified picture mirrored. Nothing in safe mode. One picture is one walk over the panes,
// resumed across the ticks a message interrupts, each tick with a new piece.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"

struct Rect;

class ZoomBlendSaver : public Saver {
public:
    ZoomBlendSaver();

    int16_t number() const override;
    void draw() override;
    void draw_spread10() override;
    void draw_spread12() override;
    int16_t works_on_erased() const override;
    int16_t variant_count() const override;
    int16_t duration() const override;

    float weight = 0;  // of the screen's pixel; the magnified one's is 1 - weight
    int16_t red_shift = 0;
    int16_t green_shift = 0;
    int16_t blue_shift = 0;
    int16_t variant = 0;  // always 0: the design has one variant

private:
    // The tick's work with the first pane of the spread, of w1 x h1 pixels.
    void zoom_into_panes(const Pane& first, int16_t w1, int16_t h1);
    // A random screen rectangle whose magnification onto w1 x h1 is 1 to 255 across and
    // down and 1 at least one way; 0 when a message waits or no rectangle was found.
    int16_t choose_source(int16_t w1, int16_t h1, Rect& source);
    // The magnified picture: its memory context, its size and the pixel of the first
    // pane's layout corner (-1, -1), mirrored as that pane is.
    struct Zoom {
        HDC dc;
        int16_t w, h, x0, y0;
    };
    // The blend of the magnified picture into the layout's panes.
    void blend(const Pane& first, HDC zoom);
    void blend_pane(const Pane& p, const Pane& first, const Zoom& z);
    // One channel of the blend.
    int32_t mixed(int32_t old, int32_t zoomed, int16_t shift) const;
};
