// The bitmap object: a surface that memory DCs draw on.
#pragma once

#include "platform/gdi/handle_table.h"
#include "platform/gdi/surface.h"
#include "platform/win16/gdi.h"

namespace gdi {

class Bitmap : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Bitmap;
    Bitmap() : GdiObject(kKind) {}
    int16_t describe(int16_t size, void* out) const override;

    Surface surface;
    HDC selected_into = 0;  // the memory DC holding it (not kept for the shared stock bitmap)

    // Bytes of one row of the bitmap's Windows bits (rows are word-aligned).
    int32_t width_bytes() const;
    int16_t bits_per_pixel() const;
};

// The 1 x 1 monochrome bitmap every new memory DC holds, shared by all of them.
HBITMAP default_bitmap();

}  // namespace gdi
