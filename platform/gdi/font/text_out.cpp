// Text output: ExtTextOut, and TextOut through it. The cell box (in OPAQUE mode) and the
// ETO_OPAQUE rectangle are filled with the background colour, the glyphs and the underline
// and strike-out lines painted with the text colour, every pixel copied whatever the DC's
// drawing mode, inside the DC's clip (and ETO_CLIPPED's rectangle).
#include <algorithm>
#include <cmath>

#include "platform/gdi/font/font_object.h"
#include "platform/gdi/font/strike_cache.h"
#include "platform/gdi/font/text_placement.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/polygon_scan.h"
#include "platform/win16/convert.h"
#include "platform/win16/gdi_text.h"

namespace gdi::font {
namespace {

// Spans of one colour, limited to the DC's clip and to an optional rectangle (device units).
class TextPainter {
public:
    TextPainter(Dc& dc, COLORREF colour, const Box* limit)
        : painter_(dc, colour_paint(dc, colour), R2_COPYPEN), limited_(limit != nullptr) {
        // The rectangle is copied, and limit_ may be read only while limited_ is true.
        if (limit) limit_ = *limit;
    }

    void span(int32_t y, int32_t x0, int32_t x1) {
        if (limited_) {
            // The limit is half-open: row top is drawn, row bottom is not. With left 10 and right
            // 20, a span from 5 to 30 becomes 10 to 20.
            if (y < limit_.top || y >= limit_.bottom) return;
            x0 = std::max(x0, limit_.left);
            x1 = std::min(x1, limit_.right);
        }
        painter_.span(y, x0, x1);
    }

    void box(Box b) {
        if (limited_) b = b.intersect(limit_);
        if (!b.empty()) painter_.box(b);
    }

    // Whether anything of a device rectangle can be drawn.
    bool may_touch(const Box& b) const {
        // The clip box is in surface coordinates, so the origin is subtracted to compare it with a
        // device rectangle. Only boxes are compared: a true answer does not promise a visible
        // pixel, and span still does the exact clipping.
        Box device = painter_.clip_box();
        device.left -= painter_.origin_x();
        device.right -= painter_.origin_x();
        device.top -= painter_.origin_y();
        device.bottom -= painter_.origin_y();
        if (limited_) device = device.intersect(limit_);
        return !b.intersect(device).empty();
    }

    // The text-space rectangle [u0, u1) x [v0, v1), turned as the text is.
    void quad(const TextPlacement& p, int32_t u0, int32_t v0, int32_t u1, int32_t v1) {
        if (u0 >= u1 || v0 >= v1 || !painter_.active()) return;
        int32_t x[4], y[4];
        // The corners go round the rectangle in order, so 0 and 2 are opposite each other whatever
        // the rotation.
        p.at(u0, v0, x[0], y[0]);
        p.at(u1, v0, x[1], y[1]);
        p.at(u1, v1, x[2], y[2]);
        p.at(u0, v1, x[3], y[3]);
        if ((x[0] == x[1] || y[0] == y[1]) && (x[1] == x[2] || y[1] == y[2])) {  // axis-aligned
            // Min and max are needed because a turn can swap which corner is left or top. With
            // origin (100, 100) and escapement 900, a 30 by 10 rectangle has opposite corners
            // (100, 100) and (110, 70), giving the box 100, 70, 110, 100.
            box(Box{std::min(x[0], x[2]), std::min(y[0], y[2]), std::max(x[0], x[2]), std::max(y[0], y[2])});
            return;
        }
        POINT corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = POINT{sat16(x[i]), sat16(y[i])};
        const int16_t count = 4;
        PolygonScan scan(corners, &count, 1, WINDING);
        // Any other angle is filled row by row as a four-cornered polygon; each piece goes through
        // span, so the limit rectangle applies here too.
        scan.scan(scan.top(), scan.bottom(), [&](int32_t row, const Span* spans, size_t n) {
            for (size_t i = 0; i < n; ++i) span(row, spans[i].left, spans[i].right);
        });
    }

    bool active() const { return painter_.active(); }

private:
    SpanPainter painter_;
    Box limit_;
    bool limited_;
};

// Pixels from the start of the text to character i's start.
class Pens {
public:
    Pens(const RealizedFont& f, const char* text, const int16_t* dx) : font_(f), text_(text), dx_(dx) {}
    // The step from character i to the next: the caller's dx entry if there is an array, else the
    // font's advance. ExtTextOut's extent and the pen in paint_glyphs both add up these values, so
    // the background box, the alignment and the glyphs agree.
    int32_t width(UINT i) const { return dx_ ? dx_[i] : font_.advance(uint8_t(text_[i])); }

private:
    const RealizedFont& font_;
    const char* text_;
    const int16_t* dx_;
};

void paint_glyphs(TextPainter& ink, const RealizedFont& f, const TextPlacement& p, const char* text, UINT count,
                  const Pens& pens) {
    int32_t pen = 0;
    for (UINT i = 0; i < count; ++i) {
        const uint8_t code = uint8_t(text[i]);
        const Glyph& g = f.strike->glyph(code, f.angle);
        int32_t gx, gy;
        // The glyph's runs and bounds are relative to this baseline point. It is worked out afresh
        // from the summed pen for each character, so rounding on slanted text does not build up.
        p.at(pen, f.metrics.tmAscent, gx, gy);
        // The pen moves before the test below, so a blank or clipped character still takes up its
        // width: steps of 10, 12 and 8 start the characters at 0, 10 and 22.
        pen += pens.width(i);
        if (g.runs.empty() || !ink.may_touch(Box{gx + g.left, gy + g.top, gx + g.right, gy + g.bottom})) continue;
        for (const GlyphRun& r : g.runs) ink.span(gy + r.y, gx + r.x0, gx + r.x1);
    }
}

void paint_lines(TextPainter& ink, const RealizedFont& f, const TextPlacement& p, int32_t extent) {
    // Line offsets count from the baseline: with an ascent of 13, an underline_top of 1 and a
    // height of 1, the underline covers v from 14 to 15. Using quad turns the lines with the text.
    const int32_t base = f.metrics.tmAscent;
    if (f.underline)
        ink.quad(p, 0, base + f.underline_top, extent, base + f.underline_top + f.underline_height);
    if (f.strike_out)
        ink.quad(p, 0, base + f.strikeout_top, extent, base + f.strikeout_top + f.strikeout_height);
}

void move_position(Dc& dc, const TextPlacement& p, UINT align, int32_t extent) {
    // TA_CENTER contains the TA_RIGHT bit, so it has to be tested first, as a whole. Centred text
    // leaves the position alone.
    if ((align & TA_CENTER) == TA_CENTER) return;
    const int32_t step = (align & TA_RIGHT) ? -extent : extent;
    POINT& cp = dc.state.position;
    // The step follows the baseline: left-aligned text 50 pixels wide at escapement 900 moves y by
    // -50 and x by 0. The 64-bit sum cannot overflow before it is narrowed.
    cp.x = sat16(cp.x + int64_t(ftoi32(std::floor(step * p.along_x + 0.5))));
    cp.y = sat16(cp.y + int64_t(ftoi32(std::floor(step * p.along_y + 0.5))));
}

}  // namespace
}  // namespace gdi::font

using namespace gdi;
using namespace gdi::font;

BOOL ExtTextOut(HDC h, int16_t x, int16_t y, UINT options, const RECT* rect, const char* text, UINT count,
                const int16_t* dx) {
    Dc* d = drawable_dc(h);
    if (!d || (count > 0 && !text)) return FALSE;
    trim_glyphs();
    const RealizedFont& f = dc_font(*d);
    const UINT align = d->state.text_align;
    int32_t ref_x = x, ref_y = y;
    // With TA_UPDATECP the current position replaces the x and y arguments.
    if (align & TA_UPDATECP) ref_x = d->state.position.x, ref_y = d->state.position.y;

    const Pens pens(f, text, dx);
    int32_t extent = 0;
    // The whole width is needed before placement, because right and centre alignment shift the
    // origin by it.
    for (UINT i = 0; i < count; ++i) extent += pens.width(i);
    const TextPlacement p = place_text(f, ref_x, ref_y, align, extent);

    Box limit;
    if (rect) limit = Box{rect->left, rect->top, rect->right, rect->bottom};
    const Box* clip = rect && (options & ETO_CLIPPED) ? &limit : nullptr;
    // This fill ignores count, so a call without text can paint just the rectangle. It comes
    // first, because the cell box and then the text must land on top of it.
    if (rect && (options & ETO_OPAQUE)) TextPainter(*d, d->state.bk_colour, nullptr).box(limit);
    if (d->state.bk_mode == OPAQUE && count > 0)
        TextPainter(*d, d->state.bk_colour, clip).quad(p, 0, 0, extent, f.metrics.tmHeight);
    if (count > 0) {
        TextPainter ink(*d, d->state.text_colour, clip);
        // Without a strike no glyphs are drawn, but the underline and strike-out lines still are.
        if (ink.active() && f.strike) paint_glyphs(ink, f, p, text, count, pens);
        paint_lines(ink, f, p, extent);
    }
    if (align & TA_UPDATECP) move_position(*d, p, align, extent);
    return TRUE;
}

BOOL TextOut(HDC h, int16_t x, int16_t y, const char* text, int16_t count) {
    // A negative count would turn into a large unsigned one in the cast below.
    if (count < 0) return FALSE;
    return ExtTextOut(h, x, y, 0, nullptr, text, UINT(count), nullptr);
}
