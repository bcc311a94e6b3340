// What the texture fills share: the size test, the normalised box, the elliptic clip of
// the box and the palette colours near a colour.
#pragma once

#include <cstdint>

#include "winlayer/colour.h"
#include "winlayer/region.h"

class Saver;

namespace texture_fills {

// 1 when the box is 2 pixels or less across or down (|right - left| or |bottom - top|).
int16_t too_small(int16_t left, int16_t top, int16_t right, int16_t bottom);

// The box with its corners ordered and at least one pixel each way: (min(left, right),
// min(top, bottom), max(left + 1, right), max(top + 1, bottom)).
struct Box {
    Box(int16_t left, int16_t top, int16_t right, int16_t bottom);
    int32_t width() const { return int32_t(r) - l + 1; }
    int32_t height() const { return int32_t(b) - t + 1; }
    int16_t l, t, r, b;
};

// 1 when the blobs and the hatch clip to the box's ellipse: safe mode off and the run's
// blob shape 1.
int16_t blob_clip();

// The ellipse of the box selected as the clip region while the object lives, when asked
// for; the clip is removed and the region deleted when it goes.
class EllipticClip {
public:
    EllipticClip(Saver& saver, int16_t on, int16_t left, int16_t top, int16_t right, int16_t bottom);
    ~EllipticClip();
    EllipticClip(const EllipticClip&) = delete;
    EllipticClip& operator=(const EllipticClip&) = delete;

private:
    Saver& saver_;
    int16_t on_;
    Region region_;
};

// The palette colours near a colour of index idx, spread by the design's cr[8]: k is
// trunc(8 cr[8] + 1), and each pick one skewed draw of 2k + 1 entries round idx, the
// entries below it likelier.
class NearbyColours {
public:
    NearbyColours(Saver& saver, int16_t idx);
    Colour pick();

private:
    Saver& saver_;
    int16_t idx_;
    int16_t k_;
};

}  // namespace texture_fills
