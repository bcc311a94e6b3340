// The raster engine's row paths against a per-pixel model worked here: all 256 ROP3 codes
// through BitBlt, StretchBlt at 1:1 and PatBlt; StretchBlt's modes shrinking, growing and
// mirrored; brush fills of every hatch and pattern through every ROP2 mode. Surfaces hold
// random values at depths 8 and 24 and in monochrome; rectangles have odd sizes and offsets,
// lie partly outside, overlap their source either way and are clipped by rectangles and
// ellipses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

constexpr int kW = 53, kH = 19;  // the surface drawn on
constexpr int kSrcW = 41, kSrcH = 17;

// A ROP3 code's result: bit by bit, bit (p << 2 | s << 1 | d) of the code.
uint32_t rop3(int code, uint32_t p, uint32_t s, uint32_t d, uint32_t mask) {
    uint32_t r = 0;
    for (int b = 0; b < 32; ++b) r |= uint32_t(code >> ((p >> b & 1) << 2 | (s >> b & 1) << 1 | (d >> b & 1)) & 1) << b;
    return r & mask;
}

// ROP2 mode m: bit (p << 1 | d) of m - 1.
uint32_t rop2(int m, uint32_t p, uint32_t d, uint32_t mask) {
    uint32_t r = 0;
    for (int b = 0; b < 32; ++b) r |= uint32_t((m - 1) >> ((p >> b & 1) << 1 | (d >> b & 1)) & 1) << b;
    return r & mask;
}

bool reads_source(int code) { return ((code >> 2) & 0x33) != (code & 0x33); }
bool reads_pattern(int code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }

int pick(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A picture of stored pixel values.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    bool inside(int x, int y) const { return x >= 0 && x < w && y >= 0 && y < h; }
    uint32_t& at(int x, int y) { return px[size_t(y * w + x)]; }
    uint32_t at(int x, int y) const { return px[size_t(y * w + x)]; }
};

// A memory DC holding a bitmap, monochrome or compatible with the screen.
struct Canvas {
    Canvas(HDC screen, int w, int h, bool mono) : w(w), h(h), mono(mono) {
        dc = CreateCompatibleDC(screen);
        bitmap = mono ? CreateBitmap(int16_t(w), int16_t(h), 1, 1, nullptr) : CreateCompatibleBitmap(screen, int16_t(w), int16_t(h));
        old = SelectObject(dc, bitmap);
    }
    ~Canvas() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    int w, h;
    bool mono;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

// What is drawn on, or read from: the screen, or a canvas.
struct Surface {
    HDC dc;
    const Canvas* canvas;  // null: the screen
    uint32_t mask;
    int w, h;
    uint32_t get(int x, int y) const {
        return canvas ? gdi_testing::bitmap_pixel(canvas->bitmap, x, y) : gdi_testing::raw_pixel(x, y);
    }
    void set(int x, int y, uint32_t v) const {
        if (canvas) gdi_testing::set_bitmap_pixel(canvas->bitmap, x, y, v);
        else gdi_testing::set_raw_pixel(x, y, v);
    }
    Picture picture() const {
        Picture p{w, h, {}};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p.px.push_back(get(x, y));
        return p;
    }
    void randomise(std::mt19937& rng) const {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) set(x, y, uint32_t(rng()) & mask);
    }
    // The value a colour stores here (pixel (0, 0) is overwritten).
    uint32_t physical(COLORREF c) const {
        SetPixel(dc, 0, 0, c);
        return get(0, 0);
    }
};

// The drawing target of one depth: the screen at 8 or 24 bits, or a monochrome canvas (1).
struct Target {
    explicit Target(int depth) : screen(int16_t(kW), int16_t(kH), int16_t(depth == 24 ? 24 : 8)) {
        const uint32_t screen_mask = depth == 24 ? 0xFFFFFFu : 0xFFu;
        screen_surface = Surface{screen, nullptr, screen_mask, kW, kH};
        if (depth == 1) mono = std::make_unique<Canvas>(screen, kW, kH, true);
        surface = mono ? source(*mono) : screen_surface;
        same_format = std::make_unique<Canvas>(screen, kSrcW, kSrcH, depth == 1);
        other_format = std::make_unique<Canvas>(screen, kSrcW, kSrcH, depth != 1);
    }
    Surface source(const Canvas& c) const {
        return Surface{c.dc, &c, c.mono ? 1u : screen_surface.mask, c.w, c.h};
    }
    gdi_testing::ScreenDc screen;
    Surface screen_surface{};
    std::unique_ptr<Canvas> mono;
    Surface surface{};
    std::unique_ptr<Canvas> same_format, other_format;
};

// A brush and the 8 x 8 cell it paints from brush origin (0, 0), with where a hatch draws.
struct BrushCase {
    HBRUSH brush = 0;
    uint32_t cell[8][8] = {};
    bool line[8][8] = {};
    bool hatched = false;
    std::string name;
    uint32_t at(int x, int y, int ox, int oy) const { return cell[(y - oy) & 7][(x - ox) & 7]; }
    bool drawn(int x, int y, int ox, int oy) const { return line[(y - oy) & 7][(x - ox) & 7]; }
};

enum BrushKind { kSolid, kHatch, kMonoPattern, kColourPattern, kBrushKinds };

// Makes a brush of a kind for the target, with the DC's text and background colours set
// (they colour monochrome patterns and hatch backgrounds). Draws on the target.
BrushCase make_brush(const Target& t, int kind, int hatch, std::mt19937& rng) {
    const Surface& s = t.surface;
    BrushCase b;
    const COLORREF fg = RGB(255, 0, 0), colour = RGB(pick(rng, 0, 255), pick(rng, 0, 255), pick(rng, 0, 255));
    if (kind == kSolid) {
        b.brush = CreateSolidBrush(colour);
        const uint32_t v = s.physical(colour);
        for (auto& row : b.cell)
            for (uint32_t& c : row) c = v;
        b.name = "solid";
        return b;
    }
    if (kind == kHatch) {
        // The hatch's cell as drawn plainly from origin 0: its lines are the pixels that a
        // transparent fill changes, its values those of an opaque fill.
        b.brush = CreateHatchBrush(int16_t(hatch), fg);
        b.hatched = true;
        const uint32_t other = ~s.physical(fg) & s.mask;
        const int16_t mode = GetBkMode(s.dc);
        const RECT r{0, 0, 8, 8};
        SetBrushOrg(s.dc, 0, 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) s.set(x, y, other);
        SetBkMode(s.dc, TRANSPARENT);
        FillRect(s.dc, &r, b.brush);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) b.line[y][x] = s.get(x, y) != other;
        SetBkMode(s.dc, OPAQUE);
        FillRect(s.dc, &r, b.brush);
        SetBkMode(s.dc, mode);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) b.cell[y][x] = s.get(x, y);
        b.name = "hatch " + std::to_string(hatch);
        return b;
    }
    HBITMAP pattern;
    if (kind == kMonoPattern) {
        uint16_t rows[8];
        for (uint16_t& r : rows) r = uint16_t(pick(rng, 0, 255));
        pattern = CreateBitmap(8, 8, 1, 1, rows);
        // 1-bits take the background colour, 0-bits the text colour.
        const uint32_t one = s.physical(GetBkColor(s.dc)), zero = s.physical(GetTextColor(s.dc));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) b.cell[y][x] = gdi_testing::bitmap_pixel(pattern, x, y) ? one : zero;
        b.name = "mono pattern";
    } else {
        pattern = CreateCompatibleBitmap(t.screen, 8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                gdi_testing::set_bitmap_pixel(pattern, x, y, uint32_t(rng()));
                b.cell[y][x] = gdi_testing::bitmap_pixel(pattern, x, y);
            }
        b.name = "colour pattern";
    }
    b.brush = CreatePatternBrush(pattern);
    DeleteObject(pattern);
    return b;
}

// A clip region selected into a DC for one case: none, a rectangle, an ellipse, or an
// ellipse with a rectangle cut out of it (rows of two spans).
struct Clip {
    static constexpr int kKinds = 4;
    Clip(HDC dc, int kind, std::mt19937& rng) : dc(dc) {
        const int16_t l = int16_t(pick(rng, -3, kW / 2)), t = int16_t(pick(rng, -3, kH / 2));
        const int16_t r = int16_t(pick(rng, l + 1, kW + 3)), b = int16_t(pick(rng, t + 1, kH + 3));
        if (kind == 1) region = CreateRectRgn(l, t, r, b);
        if (kind >= 2) region = CreateEllipticRgn(l, t, r, b);
        if (kind == 3) {
            const int16_t cut = int16_t(pick(rng, l, r));
            HRGN hole = CreateRectRgn(cut, t, int16_t(cut + pick(rng, 1, 6)), b);
            CombineRgn(region, region, hole, RGN_XOR);
            DeleteObject(hole);
        }
        SelectClipRgn(dc, region);
    }
    ~Clip() {
        SelectClipRgn(dc, 0);
        if (region) DeleteObject(region);
    }
    bool contains(int x, int y) const { return !region || PtInRegion(region, int16_t(x), int16_t(y)); }
    HDC dc;
    HRGN region = 0;
};

// Where the target's pixels differ from the model: "" when nowhere.
std::string differences(const Surface& s, const Picture& want) {
    int count = 0;
    std::string first;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const uint32_t got = s.get(x, y);
            if (got == want.at(x, y)) continue;
            if (count++ == 0) {
                char buf[96];
                std::snprintf(buf, sizeof buf, " first at (%d, %d): 0x%X, not 0x%X", x, y, got, want.at(x, y));
                first = buf;
            }
        }
    return count ? std::to_string(count) + " pixels differ," + first : "";
}

// A rectangle from a corner and signed extents: a negative extent runs back from the corner.
struct Extent {
    int left, top, right, bottom;
    Extent(int x, int y, int w, int h)
        : left(w < 0 ? x + w + 1 : x), top(h < 0 ? y + h + 1 : y), right(left + std::abs(w)), bottom(top + std::abs(h)) {}
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// One source for a transfer: what the code reads at a source position, converted to the
// target's format, or nothing outside the source surface.
struct SourceModel {
    Picture pixels;   // as stored, read before anything is drawn
    bool to_colour;   // monochrome onto colour: 0-bits the text colour, 1-bits the background
    bool to_mono;     // colour onto monochrome: 1 where the source DC's background colour is
    uint32_t zero = 0, one = 0, background = 0;
    uint32_t convert(uint32_t v) const {
        if (to_colour) return v ? one : zero;
        if (to_mono) return v == background ? 1 : 0;
        return v;
    }
};

struct Case {
    int depth, code, kind, clip, source;
    std::string brush;
    std::string text() const {
        char buf[32];
        std::snprintf(buf, sizeof buf, "0x%02X", code);
        return "depth " + std::to_string(depth) + " code " + buf + " (" + brush + ") clip " + std::to_string(clip) +
               " source " + std::to_string(source);
    }
};

// Each case runs with the widest vectors the processor has and with 16-byte ones.
class GdiRasterPaths : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { gdi_testing::narrow_vectors(GetParam()); }
    void TearDown() override { gdi_testing::narrow_vectors(false); }
};
INSTANTIATE_TEST_SUITE_P(Vectors, GdiRasterPaths, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Narrow" : "Widest"; });

TEST_P(GdiRasterPaths, EveryRop3CodeMatchesThePerPixelModel) {
    std::mt19937 rng(21);
    for (int depth : {8, 24, 1}) {
        Target t(depth);
        const Surface& out = t.surface;
        for (int code = 0; code < 256; ++code)
            for (int round = 0; round < 3; ++round) {
                Case c{depth, code, (code + round) % kBrushKinds, pick(rng, 0, Clip::kKinds - 1), pick(rng, 0, 2), ""};
                if (depth == 1 && c.kind == kColourPattern) c.kind = kMonoPattern;
                SetTextColor(out.dc, RGB(pick(rng, 0, 255), pick(rng, 0, 255), pick(rng, 0, 255)));
                SetBkColor(out.dc, RGB(pick(rng, 0, 255), pick(rng, 0, 255), pick(rng, 0, 255)));
                const BrushCase brush = make_brush(t, c.kind, pick(rng, 0, 5), rng);
                c.brush = brush.name;
                const bool transparent = pick(rng, 0, 1) == 1;
                SetBkMode(out.dc, transparent ? TRANSPARENT : OPAQUE);
                const int ox = pick(rng, -9, 9), oy = pick(rng, -9, 9);
                SetBrushOrg(out.dc, int16_t(ox), int16_t(oy));
                HGDIOBJ old_brush = SelectObject(out.dc, brush.brush);

                // The source: a bitmap of the target's format, one of the other format, or the
                // target itself; the colours that convert between formats.
                const Surface src = c.source == 0 ? t.source(*t.same_format)
                                    : c.source == 1 ? t.source(*t.other_format)
                                                    : out;
                SourceModel model{{}, out.mask != 1 && src.mask == 1, out.mask == 1 && src.mask != 1};
                if (src.dc != out.dc) SetBkColor(src.dc, RGB(pick(rng, 0, 1) * 255, 0, 255));
                if (model.to_colour) model.zero = out.physical(GetTextColor(out.dc)), model.one = out.physical(GetBkColor(out.dc));
                if (model.to_mono) model.background = src.physical(GetBkColor(src.dc));

                out.randomise(rng);
                if (src.dc != out.dc) src.randomise(rng);
                const Clip clip(out.dc, c.clip, rng);
                const Picture before = out.picture();
                model.pixels = src.picture();

                const int x = pick(rng, -4, kW - 2), y = pick(rng, -3, kH - 2);
                const int w = pick(rng, 1, 45) | 1, h = pick(rng, 1, 14);
                // A target that is its own source is read along the same rows now and then.
                const int sx = pick(rng, -5, kSrcW - 3), sy = c.source == 2 && round == 2 ? y : pick(rng, -4, kSrcH - 3);
                Picture want = before;
                if (!reads_source(code)) {
                    // PatBlt, any extents: the source reads as zero.
                    const int ew = pick(rng, 0, 1) ? w : -w, eh = pick(rng, 0, 1) ? h : -h;
                    const Extent e(x, y, ew, eh);
                    ASSERT_TRUE(PatBlt(out.dc, int16_t(x), int16_t(y), int16_t(ew), int16_t(eh), DWORD(code) << 16));
                    for (int py = 0; py < kH; ++py)
                        for (int px = 0; px < kW; ++px) {
                            if (!e.contains(px, py) || !clip.contains(px, py)) continue;
                            if (reads_pattern(code) && brush.hatched && transparent && !brush.drawn(px, py, ox, oy))
                                continue;
                            want.at(px, py) = rop3(code, brush.at(px, py, ox, oy), 0, before.at(px, py), out.mask);
                        }
                } else {
                    const bool stretch = round == 1;
                    ASSERT_TRUE(stretch ? StretchBlt(out.dc, int16_t(x), int16_t(y), int16_t(w), int16_t(h), src.dc,
                                                     int16_t(sx), int16_t(sy), int16_t(w), int16_t(h), DWORD(code) << 16)
                                        : BitBlt(out.dc, int16_t(x), int16_t(y), int16_t(w), int16_t(h), src.dc,
                                                 int16_t(sx), int16_t(sy), DWORD(code) << 16));
                    for (int py = std::max(y, 0); py < std::min(y + h, kH); ++py)
                        for (int px = std::max(x, 0); px < std::min(x + w, kW); ++px) {
                            const int qx = px - x + sx, qy = py - y + sy;
                            if (!clip.contains(px, py) || !model.pixels.inside(qx, qy)) continue;
                            want.at(px, py) = rop3(code, brush.at(px, py, ox, oy), model.convert(model.pixels.at(qx, qy)),
                                                   before.at(px, py), out.mask);
                        }
                }
                EXPECT_EQ(differences(out, want), "") << c.text() << " at " << x << "," << y << " " << w << "x" << h
                                                      << " from " << sx << "," << sy << (transparent ? " transparent" : "");
                SelectObject(out.dc, old_brush);
                DeleteObject(brush.brush);
            }
    }
}

// The source value behind one destination pixel of a stretch, through the stretch mode;
// false when its block's first pixel lies outside the source.
bool stretched_value(const Picture& src, uint32_t src_mask, int mode, int k, int n, int s0, int sw, int j, int m,
                     int t0, int sh, uint32_t& out) {
    const int mw = std::abs(sw), mh = std::abs(sh), xdir = sw < 0 ? -1 : 1, ydir = sh < 0 ? -1 : 1;
    const int a = int(int64_t(k) * mw / n), b = int(int64_t(k + 1) * mw / n);
    const int c = int(int64_t(j) * mh / m), d = int(int64_t(j + 1) * mh / m);
    const bool combine = mode != COLORONCOLOR;
    const int nx = combine && mw > n ? std::max(1, b - a) : 1, ny = combine && mh > m ? std::max(1, d - c) : 1;
    const int fx = s0 + xdir * a, fy = t0 + ydir * c;
    if (!src.inside(fx, fy)) return false;
    if (nx == 1 && ny == 1) {
        out = src.at(fx, fy);
        return true;
    }
    uint32_t acc = mode == WHITEONBLACK ? 0 : 0xFFFFFFFFu, r = 0, g = 0, bl = 0, count = 0;
    for (int v = 0; v < ny; ++v)
        for (int u = 0; u < nx; ++u) {
            const int x = fx + xdir * u, y = fy + ydir * v;
            if (!src.inside(x, y)) continue;
            const uint32_t p = src.at(x, y);
            acc = mode == WHITEONBLACK ? acc | p : acc & p;
            r += p >> 16 & 0xFF, g += p >> 8 & 0xFF, bl += p & 0xFF, ++count;
        }
    out = mode == HALFTONE ? (r / count) << 16 | (g / count) << 8 | (bl / count) : acc & src_mask;
    return true;
}

TEST_P(GdiRasterPaths, StretchBltModesShrinkingGrowingAndMirroredMatchTheModel) {
    std::mt19937 rng(42);
    const int codes[] = {0xCC, 0x66, 0x88, 0xEE, 0x33, 0xC0, 0xB8, 0xE2, 0x1D};
    for (int depth : {8, 24, 1})
        for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE}) {
            // HALFTONE averages colours: checked where a colour is its own value.
            if (mode == HALFTONE && depth != 24) continue;
            Target t(depth);
            const Surface& out = t.surface;
            for (int round = 0; round < 60; ++round) {
                const int code = codes[round % 9], source = round % 3;
                const Surface src = source == 0 ? t.source(*t.same_format) : source == 1 ? t.source(*t.other_format) : out;
                if (mode == HALFTONE && src.mask != out.mask) continue;
                SetStretchBltMode(out.dc, int16_t(mode));
                SetTextColor(out.dc, RGB(pick(rng, 0, 255), 0, 255));
                SetBkColor(out.dc, RGB(0, pick(rng, 0, 255), 255));
                SourceModel model{{}, out.mask != 1 && src.mask == 1, out.mask == 1 && src.mask != 1};
                if (model.to_colour) model.zero = out.physical(GetTextColor(out.dc)), model.one = out.physical(GetBkColor(out.dc));
                if (model.to_mono) model.background = src.physical(GetBkColor(src.dc));
                const BrushCase brush = make_brush(t, round % 2 ? kHatch : kSolid, round % 6, rng);
                const int ox = pick(rng, 0, 7), oy = pick(rng, 0, 7);
                SetBrushOrg(out.dc, int16_t(ox), int16_t(oy));
                HGDIOBJ old_brush = SelectObject(out.dc, brush.brush);
                out.randomise(rng);
                if (src.dc != out.dc) src.randomise(rng);
                const Clip clip(out.dc, pick(rng, 0, Clip::kKinds - 1), rng);
                const Picture before = out.picture();
                model.pixels = src.picture();

                // Shrinking or growing on each axis, either way round.
                const int sw = pick(rng, 1, 30) * (pick(rng, 0, 3) ? 1 : -1), sh = pick(rng, 1, 16) * (pick(rng, 0, 3) ? 1 : -1);
                const int dw = pick(rng, 1, 40) * (pick(rng, 0, 3) ? 1 : -1), dh = pick(rng, 1, 16) * (pick(rng, 0, 3) ? 1 : -1);
                const int x = pick(rng, -5, kW), y = pick(rng, -3, kH), sx = pick(rng, -4, src.w), sy = pick(rng, -3, src.h);
                ASSERT_TRUE(StretchBlt(out.dc, int16_t(x), int16_t(y), int16_t(dw), int16_t(dh), src.dc, int16_t(sx),
                                       int16_t(sy), int16_t(sw), int16_t(sh), DWORD(code) << 16));
                Picture want = before;
                const Extent e(x, y, dw, dh);
                for (int py = 0; py < kH; ++py)
                    for (int px = 0; px < kW; ++px) {
                        if (!e.contains(px, py) || !clip.contains(px, py)) continue;
                        const int k = dw > 0 ? px - x : x - px, j = dh > 0 ? py - y : y - py;
                        uint32_t v;
                        if (!stretched_value(model.pixels, src.mask, mode, k, std::abs(dw), sx, sw, j, std::abs(dh), sy, sh, v))
                            continue;
                        want.at(px, py) = rop3(code, brush.at(px, py, ox, oy), model.convert(v), before.at(px, py), out.mask);
                    }
                EXPECT_EQ(differences(out, want), "")
                    << "depth " << depth << " mode " << mode << " code " << code << " source " << source << ": " << dw
                    << "x" << dh << " at " << x << "," << y << " from " << sw << "x" << sh << " at " << sx << "," << sy;
                SelectObject(out.dc, old_brush);
                DeleteObject(brush.brush);
            }
        }
}

TEST_P(GdiRasterPaths, BrushFillsOfEveryHatchAndPatternThroughEveryModeMatchTheModel) {
    std::mt19937 rng(7);
    for (int depth : {8, 24, 1}) {
        Target t(depth);
        const Surface& out = t.surface;
        for (int kind = 0; kind < 9; ++kind)  // solid, the six hatches, the two patterns
            for (int transparent = 0; transparent < 2; ++transparent)
                for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
                    const int brush_kind = kind == 0 ? kSolid : kind < 7 ? kHatch : kind == 7 ? kMonoPattern : kColourPattern;
                    if (depth == 1 && brush_kind == kColourPattern) continue;
                    SetTextColor(out.dc, RGB(pick(rng, 0, 255), pick(rng, 0, 255), 0));
                    SetBkColor(out.dc, RGB(0, 0, pick(rng, 128, 255)));
                    const BrushCase brush = make_brush(t, brush_kind, kind - 1, rng);
                    SetBkMode(out.dc, transparent ? TRANSPARENT : OPAQUE);
                    const int ox = pick(rng, -9, 9), oy = pick(rng, -9, 9);
                    SetBrushOrg(out.dc, int16_t(ox), int16_t(oy));
                    SetROP2(out.dc, int16_t(mode));
                    HGDIOBJ old_brush = SelectObject(out.dc, brush.brush);
                    HGDIOBJ old_pen = SelectObject(out.dc, GetStockObject(NULL_PEN));
                    out.randomise(rng);
                    const Clip clip(out.dc, pick(rng, 0, Clip::kKinds - 1), rng);
                    const Picture before = out.picture();

                    const int l = pick(rng, -4, kW - 2), top = pick(rng, -3, kH - 2);
                    const int r = l + (pick(rng, 1, 50) | 1), b = top + pick(rng, 1, 15);
                    const int call = (mode + kind) % 4;
                    std::string how;
                    Extent area(l, top, r - l, b - top);
                    int m = mode;  // the ROP2 mode the call draws in
                    HRGN fill = 0;
                    if (call == 0) {
                        how = "FillRect";  // always R2_COPYPEN
                        const RECT rect{int16_t(l), int16_t(top), int16_t(r), int16_t(b)};
                        FillRect(out.dc, &rect, brush.brush);
                        m = R2_COPYPEN;
                    } else if (call == 1) {
                        how = "FillRgn of an ellipse";
                        fill = CreateEllipticRgn(int16_t(l), int16_t(top), int16_t(r), int16_t(b));
                        FillRgn(out.dc, fill, brush.brush);
                    } else if (call == 2) {
                        how = "Rectangle with the null pen";  // the box without its last column and row
                        Rectangle(out.dc, int16_t(l), int16_t(top), int16_t(r), int16_t(b));
                        area = Extent(l, top, r - l - 1, b - top - 1);
                    } else {
                        how = "PatBlt";
                        // The ROP3 code of the mode: the source read as zero.
                        int code = 0;
                        for (int bit = 0; bit < 8; ++bit) code |= ((mode - 1) >> ((bit >> 2) << 1 | (bit & 1)) & 1) << bit;
                        PatBlt(out.dc, int16_t(l), int16_t(top), int16_t(r - l), int16_t(b - top), DWORD(code) << 16);
                    }
                    Picture want = before;
                    for (int py = 0; py < kH; ++py)
                        for (int px = 0; px < kW; ++px) {
                            const bool inside = fill ? PtInRegion(fill, int16_t(px), int16_t(py)) : area.contains(px, py);
                            if (!inside || !clip.contains(px, py)) continue;
                            // A transparent hatch leaves the pixels between its lines; PatBlt of a
                            // code that reads no pattern does not look at the brush at all.
                            const bool pattern_read = call != 3 || ((m - 1) >> 2) != ((m - 1) & 3);
                            if (brush.hatched && transparent && pattern_read && !brush.drawn(px, py, ox, oy)) continue;
                            want.at(px, py) = rop2(m, brush.at(px, py, ox, oy), before.at(px, py), out.mask);
                        }
                    EXPECT_EQ(differences(out, want), "") << "depth " << depth << " " << brush.name << " mode " << mode
                                                          << " " << how << (transparent ? " transparent" : "");
                    if (fill) DeleteObject(fill);
                    SelectObject(out.dc, old_pen);
                    SelectObject(out.dc, old_brush);
                    DeleteObject(brush.brush);
                    SetROP2(out.dc, R2_COPYPEN);
                }
    }
}

}  // namespace

TEST_P(GdiRasterPaths, ARowThatIsItsOwnSourceIsReadBeforeAnyOfItsClippedPiecesIsWritten) {
    for (int16_t depth : {8, 24}) {
        gdi_testing::ScreenDc screen(12, 1, depth);
        for (int x = 0; x < 12; ++x) gdi_testing::set_raw_pixel(x, 0, uint32_t(x));
        // Two pieces: [0, 5) and [6, 12).
        HRGN clip = CreateRectRgn(0, 0, 12, 1), hole = CreateRectRgn(5, 0, 6, 1);
        CombineRgn(clip, clip, hole, RGN_XOR);
        SelectClipRgn(screen, clip);
        for (DWORD rop : {SRCCOPY, SRCPAINT}) {
            for (int x = 0; x < 12; ++x) gdi_testing::set_raw_pixel(x, 0, uint32_t(x));
            BitBlt(screen, 2, 0, 10, 1, screen, 0, 0, rop);
            const uint32_t want[12] = {0, 1, 0, 1, 2, 5, 4, 5, 6, 7, 8, 9};
            for (int x = 0; x < 12; ++x) {
                const uint32_t expected = rop == SRCCOPY || x < 2 || x == 5 ? want[x] : want[x] | uint32_t(x);
                EXPECT_EQ(gdi_testing::raw_pixel(x, 0), expected) << "depth " << depth << " x " << x;
            }
        }
        SelectClipRgn(screen, 0);
        DeleteObject(clip);
        DeleteObject(hole);
    }
}
