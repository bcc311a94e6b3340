// The holder of one GDI brush: solid, the stock null brush, a random hatch, a random 8 x 8
// pattern or a desktop pattern. It deletes the brush it created when it goes; the stock
// null brush is never deleted. Random draws come from the run's generator.
#pragma once

#include <cstdint>

#include "platform/win16/types.h"
#include "winlayer/colour.h"

// The 8 x 8 monochrome bitmap of a pattern brush being made; 0 at any other time.
extern HBITMAP pattern_bitmap;

// Asks for a brush of a random kind in a random colour of the colour kind.
struct RandomBrush {
    int16_t colour_kind;
};

class Brush {
public:
    // A solid brush of the colour.
    explicit Brush(const Colour& colour);
    // A brush of the kind (0 solid, 1 null, 2 hatch, 3 random pattern, 4 desktop pattern)
    // in the colour of palette entry 0.
    explicit Brush(int16_t kind);
    // A random colour of the kind, then a random brush kind: about 0.668 solid, 0.211 null,
    // 0.083 hatch, 0.031 random pattern and 0.008 desktop pattern.
    explicit Brush(RandomBrush random);
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;
    ~Brush();

    // Creates the brush of the kind (a brush this holder created before is deleted
    // first); any other kind creates nothing. Solid brushes outside palette mode take the
    // colour with its kind byte cleared; hatch brushes take it as it is; pattern brushes
    // draw in the text and background colours of the device context.
    void make(int16_t kind, const Colour& colour);

    HBRUSH handle = 0;
    int16_t owned = 0;

private:
    void release();
};
