// Block transfers: PatBlt, BitBlt and StretchBlt with ROP3 raster operations.
//
// A code that reads no source is a ROP2 of brush and destination and is drawn as one
// (PatBlt always reads the source as all-zero bits). A code with a source converts the
// source pixels into the destination's format first: monochrome to colour gives 0-bits the
// destination's text colour and 1-bits its background colour; colour to monochrome gives 1
// where a pixel has the source DC's background colour; 8-bit and true colour convert
// through the system palette. Destination pixels whose source lies outside the source
// surface are left alone. A source in the destination's own surface is read before any
// pixel is written. Rows are combined whole, through the code's ROP3 rows.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/colour.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/rop3_rows.h"
#include "platform/gdi/screen_surface.h"
#include "platform/gdi/span_painter.h"
#include "platform/gdi/stretch_rows.h"
#include "platform/win16/gdi.h"

namespace gdi {
namespace {

constexpr uint8_t code_of(DWORD rop) { return uint8_t(rop >> 16); }

// A destination rectangle from a corner and signed extents: a negative extent runs from the
// corner backwards (x + w + 1 .. x).
Box extent_box(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t l = w < 0 ? x + w + 1 : x, t = h < 0 ? y + h + 1 : y;
    return Box{l, t, l + std::abs(w), t + std::abs(h)};
}

// The brush a code combines with (a plain zero when it reads none).
Paint pattern_of(Dc& d, uint8_t code) {
    return rop3_reads_pattern(code) ? brush_paint(d, d.state.brush) : Paint::colour(0);
}

bool pattern_only(Dc& d, const Box& box, uint8_t code) {
    SpanPainter p(d, pattern_of(d, code), rop2_of_rop3(code));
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

// One row of pixel values in a surface's format, as the ROP3 rows read them.
class PixelRow {
public:
    explicit PixelRow(const Surface& s) : bpp_(size_t(s.bytes_per_pixel())) {}
    uint8_t* resize(int32_t n) {
        bytes_.resize(size_t(n) * bpp_);
        return bytes_.data();
    }
    void set(int32_t i, uint32_t v) {
        if (bpp_ == 4) std::memcpy(&bytes_[size_t(i) * 4], &v, 4);
        else bytes_[size_t(i)] = uint8_t(v);
    }
    // The row from values through f, as long as values.
    template <class F>
    void assign(const std::vector<uint32_t>& values, F f) {
        resize(int32_t(values.size()));
        if (bpp_ == 4)
            for (size_t i = 0; i < values.size(); ++i) {
                const uint32_t v = f(values[i]);
                std::memcpy(&bytes_[i * 4], &v, 4);
            }
        else
            for (size_t i = 0; i < values.size(); ++i) bytes_[i] = uint8_t(f(values[i]));
    }
    const uint8_t* at(int32_t i) const { return bytes_.data() + size_t(i) * bpp_; }

private:
    size_t bpp_;
    std::vector<uint8_t> bytes_;
};

bool same_surface(Dc& a, Dc& b) { return a.surface() == b.surface(); }

// The spans of the clip in row y of the surface (none when the row is outside it).
std::pair<const Span*, uint32_t> clip_row(const Region& clip, int32_t y) {
    const size_t bi = clip.band_from(y);
    const auto& bands = clip.bands();
    if (bi >= bands.size() || bands[bi].top > y) return {nullptr, 0};
    return {clip.spans(bands[bi]), bands[bi].count};
}

// Calls f(x0, x1) for each piece of [lo, hi) inside the clip in row y.
template <class F>
void for_clipped(const Region& clip, int32_t y, int32_t lo, int32_t hi, F f) {
    if (clip.is_box()) {
        const Box& b = clip.bounds();
        const int32_t a = std::max(lo, b.left), e = std::min(hi, b.right);
        if (y >= b.top && y < b.bottom && a < e) f(a, e);
        return;
    }
    const auto [spans, count] = clip_row(clip, y);
    for (uint32_t k = 0; k < count && spans[k].left < hi; ++k) {
        const int32_t a = std::max(lo, spans[k].left), e = std::min(hi, spans[k].right);
        if (a < e) f(a, e);
    }
}

// The general transfer: for each destination row, the source rows behind it combined through
// the stretch mode, then each column's block picked, converted, and the row through the ROP3.
bool transfer(Dc& dst, int32_t dx, int32_t dy, int32_t dw, int32_t dh, Dc& src, int32_t sx, int32_t sy,
              int32_t sw, int32_t sh, uint8_t code) {
    const Paint pat = pattern_of(dst, code);
    if (pat.none) return true;
    const int16_t mode = dst.state.stretch_mode;
    const bool combine = mode != COLORONCOLOR;
    Surface& out = *dst.surface();
    const Region& clip = dst.clip();
    const Box& cb = clip.bounds();
    const Surface* in = src.surface();
    const int32_t fx = sx + src.origin_x, fy = sy + src.origin_y;
    Axis cols = map_axis(dst.origin_x + dx, dw, fx, sw, combine && std::abs(sw) > std::abs(dw), cb.left, cb.right,
                         in->width());
    Axis rows = map_axis(dst.origin_y + dy, dh, fy, sh, combine && std::abs(sh) > std::abs(dh), cb.top, cb.bottom,
                         in->height());
    // A source in the destination's own surface is read before it is written: the rows are
    // worked bottom up when each reads only rows at or above it, top down when at or below,
    // and from a copy of the source otherwise.
    int32_t order = 1;
    Surface snapshot;
    if (same_surface(dst, src) && !cols.lo.empty() && !rows.lo.empty()) {
        bool above = true, below = true;
        for (size_t j = 0; j < rows.lo.size(); ++j) {
            above = above && rows.lo[j] + rows.len[j] - 1 <= rows.begin + int32_t(j);
            below = below && rows.lo[j] >= rows.begin + int32_t(j);
        }
        if (above) {
            order = -1;
        } else if (!below) {
            const Box need = extent_box(fx, fy, sw, sh).intersect(Box{0, 0, in->width(), in->height()});
            if (!snapshot.reset(in->format(), need.right - need.left, need.bottom - need.top)) return false;
            for (int32_t y = need.top; y < need.bottom; ++y)
                std::memcpy(snapshot.row(y - need.top), in->row(y) + int64_t(need.left) * in->bytes_per_pixel(),
                            size_t(need.right - need.left) * size_t(in->bytes_per_pixel()));
            for (int32_t& x : cols.lo) x -= need.left;
            for (int32_t& y : rows.lo) y -= need.top;
            in = &snapshot;
        }
    }
    if (!cols.lo.empty() && !rows.lo.empty()) {
        const SourceConverter convert(dst, src);
        const Rop3Rows rop(code, pat, out.format(), false);
        StretchRows source(*in, cols, mode);
        std::vector<uint32_t> values;
        PixelRow converted(out);
        const int32_t first = order > 0 ? rows.begin : rows.end() - 1;
        for (int32_t y = first; y >= rows.begin && y < rows.end(); y += order) {
            const size_t j = size_t(y - rows.begin);
            if (!clip_row(clip, y).second) continue;
            source.row(rows.lo[j], rows.len[j], rows.single[j], values);
            if (convert.identity()) converted.assign(values, [](uint32_t v) { return v; });
            else converted.assign(values, convert);
            for_clipped(clip, y, cols.begin, cols.end(), [&](int32_t a, int32_t e) {
                rop.apply(out, y, a, e, converted.at(a - cols.begin));
            });
        }
    }
    if (dst.on_screen()) touch_screen();
    return true;
}

// Bytes between the rows of a box that a plain copy moves as one block and puts back.
constexpr size_t kMaxGap = 64;

// A plain copy of a box between surfaces of one pitch, its source at (fx, fy), as one move of
// the bytes from the box's first pixel to its last when few bytes lie between its rows:
// those are put back after. False when the rows are better moved one by one.
bool move_block(Surface& out, const Surface& in, const Box& box, int32_t fx, int32_t fy) {
    const size_t bpp = size_t(out.bytes_per_pixel()), pitch = size_t(out.pitch());
    const size_t row = size_t(box.right - box.left) * bpp, gap = pitch - row, rows = size_t(box.bottom - box.top);
    if (in.pitch() != out.pitch() || gap > kMaxGap) return false;
    uint8_t* to = out.row(box.top) + box.left * bpp;
    std::vector<uint8_t> kept(gap * (rows - 1));
    for (size_t r = 0; r + 1 < rows; ++r)
        for (size_t i = 0; i < gap; ++i) kept[r * gap + i] = to[r * pitch + row + i];
    std::memmove(to, in.row(fy) + fx * bpp, (rows - 1) * pitch + row);
    for (size_t r = 0; r + 1 < rows; ++r)
        for (size_t i = 0; i < gap; ++i) to[r * pitch + row + i] = kept[r * gap + i];
    return true;
}

// BitBlt of equal extents, both positive: row copies where the formats agree, whole rows
// through the ROP3 otherwise.
bool copy_block(Dc& dst, int32_t dx, int32_t dy, int32_t w, int32_t h, Dc& src, int32_t sx, int32_t sy, uint8_t code) {
    Surface& out = *dst.surface();
    const Surface& in = *src.surface();
    const SourceConverter convert(dst, src);
    const bool plain = code == 0xCC && convert.identity();
    const bool same = same_surface(dst, src);
    // Surface positions; the destination box limited to where the source exists.
    const int32_t tx = dx + dst.origin_x, ty = dy + dst.origin_y;
    const int32_t fx = sx + src.origin_x, fy = sy + src.origin_y;
    Box box{tx, ty, tx + w, ty + h};
    box = box.intersect(Box{tx - fx, ty - fy, tx - fx + in.width(), ty - fy + in.height()});
    const Region& clip = dst.clip();
    box = box.intersect(clip.bounds());
    if (box.empty()) return true;
    const Paint pat = pattern_of(dst, code);
    if (pat.none) return true;
    const int bpp = out.bytes_per_pixel();
    if (plain && clip.is_box() && move_block(out, in, box, box.left - tx + fx, box.top - ty + fy)) {
        if (dst.on_screen()) touch_screen();
        return true;
    }
    const Rop3Rows rop(code, pat, out.format(), false);
    // Overlapping rows of one surface are worked in the order that reads each before writing
    // it; a row that is its own source is set aside first when a copy could overtake it.
    const bool upward = same && fy < ty;
    const bool aside = same && fy == ty && (!plain || !clip.is_box());
    const int32_t first = upward ? box.bottom - 1 : box.top, dir = upward ? -1 : 1, rows = box.bottom - box.top;
    auto source = [&](int32_t x, int32_t y) { return in.row(y - ty + fy) + int64_t(x - tx + fx) * bpp; };
    if (!plain && !aside && convert.identity() && clip.is_box()) {
        rop.apply(out, first, rows, dir, box.left, box.right, source(box.left, first), ptrdiff_t(dir) * in.pitch());
        if (dst.on_screen()) touch_screen();
        return true;
    }
    PixelRow staged(out);
    for (int32_t y = first; y != first + rows * dir; y += dir) {
        if (aside) std::memcpy(staged.resize(box.right - box.left), source(box.left, y), size_t(box.right - box.left) * size_t(bpp));
        for_clipped(clip, y, box.left, box.right, [&](int32_t x0, int32_t x1) {
            const uint8_t* s = aside ? staged.at(x0 - box.left) : source(x0, y);
            if (!convert.identity()) {
                staged.resize(x1 - x0);
                for (int32_t i = 0; i < x1 - x0; ++i) staged.set(i, convert(in.get(x0 + i - tx + fx, y - ty + fy)));
                s = staged.at(0);
            }
            if (plain) std::memmove(out.row(y) + int64_t(x0) * bpp, s, size_t(x1 - x0) * size_t(bpp));
            else rop.apply(out, y, x0, x1, s);
        });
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
    if (!rop3_reads_source(code)) return pattern_only(*d, extent_box(x, y, w, h), code) ? TRUE : FALSE;
    Dc* s = drawable_dc(src);
    if (!s || w == 0 || h == 0 || sw == 0 || sh == 0) return FALSE;
    if (w == sw && h == sh && w > 0 && h > 0) return copy_block(*d, x, y, w, h, *s, sx, sy, code) ? TRUE : FALSE;
    return transfer(*d, x, y, w, h, *s, sx, sy, sw, sh, code) ? TRUE : FALSE;
}

BOOL BitBlt(HDC dst, int16_t x, int16_t y, int16_t w, int16_t h, HDC src, int16_t sx, int16_t sy, DWORD rop) {
    return StretchBlt(dst, x, y, w, h, src, sx, sy, w, h, rop);
}
