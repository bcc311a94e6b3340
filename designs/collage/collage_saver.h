// Design 12: a collage from the picture on the screen. Each tick takes one random rectangle
// of the screen and stretches it into the view box of every pane, clipped to the drawing
// area in that pane, combining it with what is there by a random raster operation, with a
// plain copy every k-th time. A picture is usually one tick; a waiting message interrupts
// it and the next tick resumes at the pane where it stopped, with a new source rectangle.
#pragma once

#include <cstdint>

#include "core/saver/many_panes_declined.h"
#include "platform/win16/types.h"
#include "utility/point.h"

class CollageSaver : public ManyPanesDeclined {
public:
    // The base parameters, then the raster operation (high word first), the period; no
    // copies yet and no shadows.
    CollageSaver();

    int16_t number() const override;
    void draw() override;
    int16_t works_on_erased() const override;
    int16_t duration() const override;

    DWORD rop = 0;       // high word 0..255, low word 0..32766
    int16_t period = 1;  // every period-th copy is a plain copy, 1..16
    int16_t copies = 0;  // pane copies made so far, over the panes and ticks of the design

private:
    // A rectangle of the screen: its corner and size.
    struct Source {
        int16_t x, y, w, h;
    };
    // The source stretched into the view box of one pane, clipped to the drawing area (the
    // outline's points, or without them the ellipse of the view box); points holds room
    // for the outline's pixels.
    void copy_into(const Pane& p, List<FloatPoint>& outline, Point* points, const Source& source);
};
