// The pen object: a style, a width in pixels and a colour.
#pragma once

#include "platform/gdi/handle_table.h"
#include "platform/win16/gdi.h"

namespace gdi {

class Pen : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Pen;
    Pen(int16_t s, int16_t w, COLORREF c) : GdiObject(kKind), style(s), width(w), colour(c) {}
    int16_t describe(int16_t size, void* out) const override;

    int16_t style;   // PS_*; styles outside PS_SOLID..PS_INSIDEFRAME are taken as PS_SOLID
    int16_t width;   // as given; drawn with at least 1 pixel
    COLORREF colour;

    bool null() const { return style == PS_NULL; }
    int32_t pixels() const { return width < 1 ? 1 : width; }
    // Dashed patterns apply to 1-pixel pens only; wider pens draw solid.
    bool styled() const { return pixels() == 1 && style >= PS_DASH && style <= PS_DASHDOTDOT; }
};

}  // namespace gdi
