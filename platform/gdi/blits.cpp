// Block transfers: PatBlt, BitBlt and StretchBlt with ROP3 raster operations.
//
// A code that reads no source is a ROP2 of brush and destination and is drawn as one
// (PatBlt always reads the source as all-zero bits). A code with a source converts the
// source pixels into the destination's format first: monochrome to colour gives 0-bits the
// destination's text colour and 1-bits its background colour; colour to monochrome gives 1
// where a pixel has the source DC's background colour; 8-bit and true colour convert
// through the system palette. Destination pixels whose source lies outside the source
// surface are left alone. A source in the destination's own surface is read before any
// pixel is written.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/colour.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/screen_surface.h"
#include "platform/gdi/span_painter.h"
#include "platform/gdi/system_palette.h"
#include "platform/win16/gdi.h"

namespace gdi {
namespace {

constexpr uint8_t code_of(DWORD rop) { return uint8_t(rop >> 16); }
constexpr bool uses_source(uint8_t c) { return ((c >> 2) & 0x33) != (c & 0x33); }
constexpr bool uses_pattern(uint8_t c) { return ((c >> 4) & 0x0F) != (c & 0x0F); }
// The ROP2 mode of a code read with the source all zero.
constexpr int16_t rop2_of(uint8_t c) {
    return int16_t(1 + ((c & 3) | (c >> 2 & 12)));
}

// A destination rectangle from a corner and signed extents: a negative extent runs from the
// corner backwards (x + w + 1 .. x).
Box extent_box(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t l = w < 0 ? x + w + 1 : x, t = h < 0 ? y + h + 1 : y;
    return Box{l, t, l + std::abs(w), t + std::abs(h)};
}

bool pattern_only(Dc& d, const Box& box, uint8_t code) {
    const Paint paint = uses_pattern(code) ? brush_paint(d, d.state.brush) : Paint::colour(0);
    SpanPainter p(d, paint, rop2_of(code));
    p.box(box);
    return true;
}

// Converts source pixel values to the destination's format.
class SourceConverter {
public:
    SourceConverter(Dc& dst, Dc& src) : from_(src.surface()->format()), to_(dst.surface()->format()) {
        if (from_ == Format::Mono && to_ != Format::Mono) {
            zero_ = dst.physical(dst.state.text_colour);
            one_ = dst.physical(dst.state.bk_colour);
        }
        if (to_ == Format::Mono && from_ != Format::Mono) src_bk_ = src.physical(src.state.bk_colour);
    }
    uint32_t operator()(uint32_t v) const {
        if (from_ == to_) return v;
        if (from_ == Format::Mono) return v & 1 ? one_ : zero_;
        if (to_ == Format::Mono) return v == src_bk_ ? 1u : 0u;
        return xrgb_to_pixel(to_, pixel_xrgb(from_, v));
    }
    bool identity() const { return from_ == to_; }

private:
    Format from_, to_;
    uint32_t zero_ = 0, one_ = 0, src_bk_ = 0;
};

// One ROP3 applied to a destination row span with source and pattern values given.
template <class T>
void apply_row(T* d, int32_t n, const uint32_t* s, const uint32_t* p, uint8_t code, uint32_t mask) {
    switch (code) {
        case 0xCC: for (int32_t i = 0; i < n; ++i) d[i] = T(s[i]); return;
        case 0x33: for (int32_t i = 0; i < n; ++i) d[i] = T(~s[i] & mask); return;
        case 0x66: for (int32_t i = 0; i < n; ++i) d[i] = T(d[i] ^ s[i]); return;
        case 0x88: for (int32_t i = 0; i < n; ++i) d[i] = T(d[i] & s[i]); return;
        case 0xEE: for (int32_t i = 0; i < n; ++i) d[i] = T(d[i] | s[i]); return;
        case 0xC0: for (int32_t i = 0; i < n; ++i) d[i] = T(s[i] & p[i]); return;
        case 0xBB: for (int32_t i = 0; i < n; ++i) d[i] = T((~s[i] | d[i]) & mask); return;
        case 0x44: for (int32_t i = 0; i < n; ++i) d[i] = T(s[i] & ~d[i] & mask); return;
        case 0x11: for (int32_t i = 0; i < n; ++i) d[i] = T(~(s[i] | d[i]) & mask); return;
        default:
            for (int32_t i = 0; i < n; ++i) d[i] = T(rop3_apply(code, p[i], s[i], d[i]) & mask);
    }
}

// The source side of a transfer: for destination column k (0 .. |dw| - 1) and row j, the
// first source pixel and how many make up its block.
struct AxisMap {
    std::vector<int32_t> first;
    std::vector<int32_t> count;
    void build(int32_t s0, int32_t sw, int32_t dw, bool combine) {
        const int32_t n = std::abs(dw), m = std::abs(sw), dir = sw < 0 ? -1 : 1;
        first.resize(size_t(n));
        count.resize(size_t(n));
        for (int32_t k = 0; k < n; ++k) {
            const int32_t a = int32_t(int64_t(k) * m / n);
            const int32_t b = int32_t(int64_t(k + 1) * m / n);
            first[size_t(k)] = s0 + dir * a;
            count[size_t(k)] = combine ? std::max(1, b - a) : 1;
        }
        step = dir;
    }
    int32_t step = 1;
};

// Pixels of the source block, combined as the stretch mode says.
uint32_t combine_block(const Surface& s, const AxisMap& cols, const AxisMap& rows, size_t k, size_t j,
                       int16_t mode, bool& inside) {
    const int32_t x0 = cols.first[k], y0 = rows.first[j];
    inside = s.contains(x0, y0);
    if (!inside) return 0;
    const int32_t nx = cols.count[k], ny = rows.count[j];
    if (nx == 1 && ny == 1) return s.get(x0, y0);
    uint32_t acc = mode == WHITEONBLACK ? 0u : 0xFFFFFFFFu;
    uint32_t r = 0, g = 0, b = 0, n = 0;
    for (int32_t v = 0; v < ny; ++v) {
        const int32_t y = y0 + v * rows.step;
        for (int32_t u = 0; u < nx; ++u) {
            const int32_t x = x0 + u * cols.step;
            if (!s.contains(x, y)) continue;
            const uint32_t px = s.get(x, y);
            if (mode == HALFTONE) {
                const uint32_t c = pixel_xrgb(s.format(), px);
                r += c >> 16 & 0xFF, g += c >> 8 & 0xFF, b += c & 0xFF, ++n;
            } else if (mode == WHITEONBLACK) {
                acc |= px;
            } else {
                acc &= px;
            }
        }
    }
    if (mode == HALFTONE) return xrgb_to_pixel(s.format(), (r / n) << 16 | (g / n) << 8 | (b / n));
    return acc & s.value_mask();
}

// Steps k in [0, n) whose position o + k * dir lies in [lo, hi).
std::pair<int32_t, int32_t> steps_inside(int32_t o, int32_t dir, int32_t lo, int32_t hi, int32_t n) {
    int64_t a, b;
    if (dir > 0) a = int64_t(lo) - o, b = int64_t(hi) - o;
    else a = int64_t(o) - hi + 1, b = int64_t(o) - lo + 1;
    a = std::max<int64_t>(a, 0);
    b = std::min<int64_t>(b, n);
    return a < b ? std::pair<int32_t, int32_t>{int32_t(a), int32_t(b)} : std::pair<int32_t, int32_t>{0, 0};
}

// A snapshot of a source rectangle, so that the destination can be written while it is read.
struct SourceCopy {
    Surface copy;
    int32_t ox = 0, oy = 0;  // source position of the copy's (0, 0)
};

bool same_surface(Dc& a, Dc& b) { return a.surface() == b.surface(); }

// The general transfer: the block of source pixels behind each destination pixel, through
// the stretch mode, converted, then the ROP3.
bool transfer(Dc& dst, int32_t dx, int32_t dy, int32_t dw, int32_t dh, Dc& src, int32_t sx, int32_t sy,
              int32_t sw, int32_t sh, uint8_t code) {
    const Paint pat = uses_pattern(code) ? brush_paint(dst, dst.state.brush) : Paint::colour(0);
    if (pat.none) return true;
    const int16_t mode = dst.state.stretch_mode;
    const bool shrink_x = std::abs(sw) > std::abs(dw), shrink_y = std::abs(sh) > std::abs(dh);
    const bool combine = mode != COLORONCOLOR;
    AxisMap cols, rows;
    cols.build(sx + src.origin_x, sw, dw, combine && shrink_x);
    rows.build(sy + src.origin_y, sh, dh, combine && shrink_y);

    // Read the source first when it shares the destination's surface.
    const Surface* in = src.surface();
    SourceCopy snapshot;
    if (same_surface(dst, src)) {
        const Box need = extent_box(sx + src.origin_x, sy + src.origin_y, sw, sh)
                             .intersect(Box{0, 0, in->width(), in->height()});
        if (need.empty()) return true;
        if (!snapshot.copy.reset(in->format(), need.right - need.left, need.bottom - need.top)) return false;
        for (int32_t y = need.top; y < need.bottom; ++y)
            std::memcpy(snapshot.copy.row(y - need.top), in->row(y) + int64_t(need.left) * in->bytes_per_pixel(),
                        size_t(need.right - need.left) * size_t(in->bytes_per_pixel()));
        for (int32_t& v : cols.first) v -= need.left;
        for (int32_t& v : rows.first) v -= need.top;
        in = &snapshot.copy;
    }

    const SourceConverter convert(dst, src);
    Surface& out = *dst.surface();
    const Region& clip = dst.clip();
    const int32_t n = std::abs(dw);
    std::vector<uint32_t> srow(static_cast<size_t>(n)), prow(static_cast<size_t>(n));
    std::vector<uint8_t> have(static_cast<size_t>(n));
    const int32_t xdir = dw < 0 ? -1 : 1, ydir = dh < 0 ? -1 : 1;
    const int32_t ox = dst.origin_x + dx, oy = dst.origin_y + dy;
    const uint32_t mask = out.value_mask();
    const bool box_clip = clip.is_box();
    // Only the destination columns and rows inside the clip's bounds are worked out.
    const Box& cb = clip.bounds();
    const auto [k_lo, k_hi] = steps_inside(ox, xdir, cb.left, cb.right, n);
    const auto [j_lo, j_hi] = steps_inside(oy, ydir, cb.top, cb.bottom, std::abs(dh));
    for (int32_t j = j_lo; j < j_hi; ++j) {
        const int32_t y = oy + j * ydir;
        auto visible = [&](int32_t x) { return box_clip ? cb.contains(x, y) : clip.contains(x, y); };
        for (int32_t k = k_lo; k < k_hi; ++k) {
            bool inside = false;
            const uint32_t v = combine_block(*in, cols, rows, size_t(k), size_t(j), mode, inside);
            have[size_t(k)] = inside;
            srow[size_t(k)] = inside ? convert(v) : 0;
            prow[size_t(k)] = pat.at(ox + k * xdir, y);
        }
        // Runs of destination pixels that are inside the clip and have a source.
        for (int32_t k = k_lo; k < k_hi;) {
            const int32_t x = ox + k * xdir;
            if (!have[size_t(k)] || !visible(x)) {
                ++k;
                continue;
            }
            int32_t e = k + 1;
            while (e < k_hi && have[size_t(e)] && visible(ox + e * xdir)) ++e;
            if (xdir > 0) {
                if (out.format() == Format::Xrgb32)
                    apply_row(out.row32(y) + x, e - k, &srow[size_t(k)], &prow[size_t(k)], code, mask);
                else
                    apply_row(out.row(y) + x, e - k, &srow[size_t(k)], &prow[size_t(k)], code, mask);
            } else {
                for (int32_t i = k; i < e; ++i) {
                    const int32_t px = ox + i * xdir;
                    const uint32_t r = uint32_t(rop3_apply(code, prow[size_t(i)], srow[size_t(i)], out.get(px, y)));
                    out.set(px, y, r & mask);
                }
            }
            k = e;
        }
    }
    if (dst.on_screen()) touch_screen();
    return true;
}

// The box's columns are the source's whole rows.
bool rx_full(const Box& box, int32_t tx, int32_t fx, const Surface& in) {
    return box.left - tx + fx == 0 && box.right - box.left == in.width();
}

// BitBlt of equal extents, both positive: row copies where the formats agree.
bool copy_block(Dc& dst, int32_t dx, int32_t dy, int32_t w, int32_t h, Dc& src, int32_t sx, int32_t sy, uint8_t code) {
    Surface& out = *dst.surface();
    const Surface& in = *src.surface();
    const SourceConverter convert(dst, src);
    const bool plain = code == 0xCC && convert.identity();
    if (!plain && same_surface(dst, src))
        return transfer(dst, dx, dy, w, h, src, sx, sy, w, h, code);
    // Surface positions; the destination box limited to where the source exists.
    const int32_t tx = dx + dst.origin_x, ty = dy + dst.origin_y;
    const int32_t fx = sx + src.origin_x, fy = sy + src.origin_y;
    Box box{tx, ty, tx + w, ty + h};
    box = box.intersect(Box{tx - fx, ty - fy, tx - fx + in.width(), ty - fy + in.height()});
    const Region& clip = dst.clip();
    box = box.intersect(clip.bounds());
    if (box.empty()) return true;
    const Paint pat = uses_pattern(code) ? brush_paint(dst, dst.state.brush) : Paint::colour(0);
    if (pat.none) return true;
    const int bpp = out.bytes_per_pixel();
    if (plain && clip.is_box() && box.left == 0 && box.right == out.width() && rx_full(box, tx, fx, in) &&
        out.pitch() == in.pitch()) {
        // Whole rows of equal pitch: one move of the block.
        std::memmove(out.row(box.top), in.row(box.top - ty + fy), size_t(box.bottom - box.top) * size_t(out.pitch()));
        if (dst.on_screen()) touch_screen();
        return true;
    }
    std::vector<uint32_t> srow, prow;
    // Overlapping rows of one surface are copied in the order that reads each before writing.
    const bool upward = same_surface(dst, src) && fy < ty;
    const auto& bands = clip.bands();
    const Span whole{box.left, box.right};
    for (int32_t step = 0; step < box.bottom - box.top; ++step) {
        const int32_t y = upward ? box.bottom - 1 - step : box.top + step;
        const Span* spans = &whole;
        uint32_t count = 1;
        if (!clip.is_box()) {
            const size_t bi = clip.band_from(y);
            if (bi >= bands.size() || bands[bi].top > y) continue;
            spans = clip.spans(bands[bi]);
            count = bands[bi].count;
        }
        for (uint32_t s = 0; s < count; ++s) {
            const int32_t x0 = std::max(box.left, spans[s].left), x1 = std::min(box.right, spans[s].right);
            if (x0 >= x1) continue;
            const int32_t n = x1 - x0;
            const int32_t rx = x0 - tx + fx, ry = y - ty + fy;
            if (plain) {
                std::memmove(out.row(y) + int64_t(x0) * bpp, in.row(ry) + int64_t(rx) * bpp, size_t(n) * size_t(bpp));
                continue;
            }
            srow.resize(size_t(n));
            prow.resize(size_t(n));
            for (int32_t i = 0; i < n; ++i) {
                srow[size_t(i)] = convert(in.get(rx + i, ry));
                prow[size_t(i)] = pat.at(x0 + i, y);
            }
            if (bpp == 4) apply_row(out.row32(y) + x0, n, srow.data(), prow.data(), code, out.value_mask());
            else apply_row(out.row(y) + x0, n, srow.data(), prow.data(), code, out.value_mask());
        }
    }
    if (dst.on_screen()) touch_screen();
    return true;
}

}  // namespace
}  // namespace gdi

using namespace gdi;

BOOL PatBlt(HDC h, int16_t x, int16_t y, int16_t width, int16_t height, DWORD rop) {
    Dc* d = drawable_dc(h);
    if (!d) return FALSE;
    return pattern_only(*d, extent_box(x, y, width, height), code_of(rop)) ? TRUE : FALSE;
}

BOOL StretchBlt(HDC dst, int16_t x, int16_t y, int16_t w, int16_t h, HDC src, int16_t sx, int16_t sy, int16_t sw,
                int16_t sh, DWORD rop) {
    Dc* d = drawable_dc(dst);
    if (!d) return FALSE;
    const uint8_t code = code_of(rop);
    if (!uses_source(code)) return pattern_only(*d, extent_box(x, y, w, h), code) ? TRUE : FALSE;
    Dc* s = drawable_dc(src);
    if (!s || w == 0 || h == 0 || sw == 0 || sh == 0) return FALSE;
    if (w == sw && h == sh && w > 0 && h > 0) return copy_block(*d, x, y, w, h, *s, sx, sy, code) ? TRUE : FALSE;
    return transfer(*d, x, y, w, h, *s, sx, sy, sw, sh, code) ? TRUE : FALSE;
}

BOOL BitBlt(HDC dst, int16_t x, int16_t y, int16_t w, int16_t h, HDC src, int16_t sx, int16_t sy, DWORD rop) {
    return StretchBlt(dst, x, y, w, h, src, sx, sy, w, h, rop);
}
