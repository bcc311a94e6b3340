// Pens, brushes and the generic object calls: stock objects, DeleteObject, GetObject,
// UnrealizeObject.
#include <cstring>
#include <memory>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/pen.h"

namespace gdi {
namespace {

// Copies as much of the structure as the caller's buffer holds: size 4 for a 10-byte structure
// copies and returns 4. A null buffer or a size of zero or less gives 0.
int16_t copy_out(const void* src, int16_t bytes, int16_t size, void* out) {
    const int16_t n = size < bytes ? size : bytes;
    if (n <= 0 || !out) return 0;
    std::memcpy(out, src, size_t(n));
    return n;
}

// One handle per stock index, 0 until GetStockObject first creates the object.
HGDIOBJ stock_slot[SYSTEM_FIXED_FONT + 1] = {};

// Makes a new object on each call; GetStockObject keeps the handle and marks the object as stock.
// An index without a case gives 0.
HGDIOBJ create_stock(int16_t index) {
    auto solid = [](COLORREF c) {
        auto b = std::make_unique<Brush>();
        b->colour = c;
        return add_object(std::move(b));
    };
    switch (index) {
        case WHITE_BRUSH: return solid(RGB(255, 255, 255));
        case LTGRAY_BRUSH: return solid(RGB(192, 192, 192));
        case GRAY_BRUSH: return solid(RGB(128, 128, 128));
        case DKGRAY_BRUSH: return solid(RGB(64, 64, 64));
        case BLACK_BRUSH: return solid(RGB(0, 0, 0));
        case NULL_BRUSH: {
            auto b = std::make_unique<Brush>();
            b->style = BS_NULL;
            return add_object(std::move(b));
        }
        case WHITE_PEN: return add_object(std::make_unique<Pen>(PS_SOLID, 1, RGB(255, 255, 255)));
        case BLACK_PEN: return add_object(std::make_unique<Pen>(PS_SOLID, 1, RGB(0, 0, 0)));
        case NULL_PEN: return add_object(std::make_unique<Pen>(PS_NULL, 1, 0));
        case DEFAULT_PALETTE: return default_palette();
        case OEM_FIXED_FONT:
        case ANSI_FIXED_FONT:
        case ANSI_VAR_FONT:
        case SYSTEM_FONT:
        case DEVICE_DEFAULT_FONT:
        case SYSTEM_FIXED_FONT: return make_stock_font(index);
        default: return 0;
    }
}

}  // namespace

int16_t Pen::describe(int16_t size, void* out) const {
    // The width is held in the x of a POINT, with y set to 0; CreatePenIndirect likewise reads
    // only x.
    const LOGPEN p{UINT(style), POINT{width, 0}, colour};
    return copy_out(&p, sizeof p, size, out);
}

int16_t Brush::describe(int16_t size, void* out) const {
    // For a pattern brush the hatch field carries the bitmap handle, which is where
    // CreateBrushIndirect looks for it, so a description can be used to create the brush again.
    const LOGBRUSH b{style, colour, style == BS_PATTERN ? int16_t(pattern_bitmap) : hatch};
    return copy_out(&b, sizeof b, size, out);
}

// Tells whether a pixel of the 8 by 8 hatch cell belongs to a line, with x and y from 0 to 7. The
// test x + y == 7 picks the diagonal from (0, 7) to (7, 0), for instance (2, 5).
bool hatch_bit(int16_t hatch, int x, int y) {
    switch (hatch) {
        case HS_HORIZONTAL: return y == 0;
        case HS_VERTICAL: return x == 0;
        case HS_FDIAGONAL: return x == y;
        case HS_BDIAGONAL: return x + y == 7;
        case HS_CROSS: return x == 0 || y == 0;
        case HS_DIAGCROSS: return x == y || x + y == 7;
        default: return false;
    }
}

}  // namespace gdi

using namespace gdi;

HPEN CreatePen(int16_t style, int16_t width, COLORREF colour) {
    // An unknown style falls back to a solid pen instead of failing, and a negative width becomes
    // 0.
    if (style < PS_SOLID || style > PS_INSIDEFRAME) style = PS_SOLID;
    return add_object(std::make_unique<Pen>(style, width < 0 ? int16_t(0) : width, colour));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    return pen ? CreatePen(int16_t(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor) : HPEN(0);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    auto b = std::make_unique<Brush>();
    b->colour = colour;
    return add_object(std::move(b));
}

HBRUSH CreateHatchBrush(int16_t hatch, COLORREF colour) {
    // Unlike CreatePen, an unknown hatch is refused with 0.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return 0;
    auto b = std::make_unique<Brush>();
    b->style = BS_HATCHED;
    b->colour = colour;
    b->hatch = hatch;
    return add_object(std::move(b));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    Bitmap* bm = find<Bitmap>(bitmap);
    if (!bm || bm->surface.width() <= 0) return 0;
    auto b = std::make_unique<Brush>();
    b->style = BS_PATTERN;
    // The pattern holds raw pixel values, so the format they were read in has to be kept with
    // them.
    b->pattern_format = bm->surface.format();
    b->pattern_bitmap = bitmap;
    // The brush takes its own 8 by 8 copy of the pixels. A smaller bitmap is repeated: at width 3,
    // column 5 reads column 2. Of a larger one only the top-left 8 by 8 pixels are used.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            b->pattern[y][x] = bm->surface.get(x % bm->surface.width(), y % bm->surface.height());
    return add_object(std::move(b));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return 0;
    switch (brush->lbStyle) {
        case BS_SOLID: return CreateSolidBrush(brush->lbColor);
        case BS_NULL: {
            auto b = std::make_unique<Brush>();
            b->style = BS_NULL;
            return add_object(std::move(b));
        }
        case BS_HATCHED: return CreateHatchBrush(brush->lbHatch, brush->lbColor);
        // lbHatch holds a bitmap handle here, and CreatePatternBrush checks that it names a
        // bitmap.
        case BS_PATTERN: return CreatePatternBrush(HBITMAP(brush->lbHatch));
        default: return 0;
    }
}

HGDIOBJ GetStockObject(int16_t index) {
    if (index < 0 || index > SYSTEM_FIXED_FONT) return 0;
    HGDIOBJ& slot = stock_slot[index];
    // The saved handle is used only while the table still has an object under it; otherwise the
    // object is created again.
    if (slot && find_object(slot)) return slot;
    slot = create_stock(index);
    // If creation failed the slot is 0, for which make_stock does nothing, and the next call tries
    // again.
    gdi::make_stock(slot);
    return slot;
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* o = find_object(object);
    // An object still selected into a DC stays alive, so the caller must select another one first.
    // DCs share the handle table but cannot be deleted through this call.
    if (!o || o->stock || o->selections > 0 || o->kind == ObjectKind::Dc) return FALSE;
    destroy_object(object);
    return TRUE;
}

int16_t GetObject(HGDIOBJ object, int16_t size, void* out) {
    GdiObject* o = find_object(object);
    if (!o || !out || size <= 0) return 0;
    // Each kind writes its own structure; a kind that does not override describe answers 0.
    return o->describe(size, out);
}

BOOL UnrealizeObject(HGDIOBJ object) {
    GdiObject* o = find_object(object);
    if (!o) return FALSE;
    if (o->kind == ObjectKind::Palette) static_cast<Palette*>(o)->unrealize();
    // Brushes report success although nothing is done to them here; other kinds apart from
    // palettes report FALSE.
    return o->kind == ObjectKind::Palette || o->kind == ObjectKind::Brush ? TRUE : FALSE;
}
