// The nearest-colour search behind GetNearestPaletteIndex, PALETTERGB colours and the mapping
// of entries onto the system palette, against an exhaustive search written out here: the least
// squared RGB distance, the lowest index among equals, over random palettes with many ties,
// through entry changes and animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/gdi/colour_table.h"
#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::bitmap_pixel;
using gdi_testing::raw_pixel;
using gdi_testing::ScreenDc;

struct Rgb {
    int r, g, b;
};

Rgb rgb_of(const PALETTEENTRY& e) { return Rgb{e.peRed, e.peGreen, e.peBlue}; }

// The reference: every entry in order, a later one taken only when strictly nearer.
size_t exhaustive_nearest(const std::vector<Rgb>& entries, Rgb c) {
    size_t best = 0;
    long best_d = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        const long dr = entries[i].r - c.r, dg = entries[i].g - c.g, db = entries[i].b - c.b;
        const long d = dr * dr + dg * dg + db * db;
        if (best_d < 0 || d < best_d) best_d = d, best = i;
    }
    return best;
}

// Random colours, half of them from a few channel levels so that equal entries and equal
// distances are common.
class Colours {
public:
    explicit Colours(uint32_t seed) : rng_(seed) {}
    int channel() {
        static constexpr int kLevels[] = {0, 1, 64, 127, 128, 129, 254, 255};
        return rng_() % 2 ? kLevels[rng_() % 8] : int(rng_() % 256);
    }
    Rgb colour() { return Rgb{channel(), channel(), channel()}; }
    size_t below(size_t n) { return rng_() % n; }
    // A colour to look up: random, an entry itself, one step off an entry, or halfway
    // between two entries (equally near both when their channels differ by even amounts).
    Rgb query(const std::vector<Rgb>& e) {
        const Rgb a = e[below(e.size())], b = e[below(e.size())];
        switch (rng_() % 4) {
            case 0: return colour();
            case 1: return a;
            case 2: return Rgb{a.r, std::min(a.g + 1, 255), std::max(a.b - 1, 0)};
            default: return Rgb{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2};
        }
    }

private:
    std::mt19937 rng_;
};

void realise(HDC dc, HPALETTE palette, BOOL background = FALSE) {
    SelectPalette(dc, palette, background);
    RealizePalette(dc);
}

void select_default_palette(HDC dc) { SelectPalette(dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE); }

HPALETTE create_palette(const std::vector<PALETTEENTRY>& e) {
    std::vector<uint8_t> mem(sizeof(LOGPALETTE) + e.size() * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(mem.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = WORD(e.size());
    std::copy(e.begin(), e.end(), lp->palPalEntry);
    return CreatePalette(lp);
}

// A logical palette beside the test's own copy of its colours; changes go to both, an
// animation changing only the PC_RESERVED entries (all of them, or two in three).
struct ModelPalette {
    ModelPalette(Colours& colours, size_t n, bool all_reserved = false) {
        for (size_t i = 0; i < n; ++i) {
            const Rgb c = colours.colour();
            const bool reserved = all_reserved || i % 3 != 0;
            entries.push_back(PALETTEENTRY{BYTE(c.r), BYTE(c.g), BYTE(c.b), BYTE(reserved ? PC_RESERVED : 0)});
        }
        handle = create_palette(entries);
    }
    ~ModelPalette() { DeleteObject(handle); }
    std::vector<Rgb> colours() const {
        std::vector<Rgb> out;
        for (const PALETTEENTRY& e : entries) out.push_back(rgb_of(e));
        return out;
    }
    void change(Colours& colours, bool animate) {
        const size_t first = colours.below(entries.size()), count = 1 + colours.below(entries.size() - first);
        std::vector<PALETTEENTRY> fresh;
        for (size_t k = 0; k < count; ++k) {
            const Rgb c = colours.colour();
            fresh.push_back(PALETTEENTRY{BYTE(c.r), BYTE(c.g), BYTE(c.b), entries[first + k].peFlags});
        }
        if (animate) AnimatePalette(handle, UINT(first), UINT(count), fresh.data());
        else SetPaletteEntries(handle, UINT(first), UINT(count), fresh.data());
        for (size_t k = 0; k < count; ++k)
            if (!animate || (entries[first + k].peFlags & PC_RESERVED)) entries[first + k] = fresh[k];
    }
    std::vector<PALETTEENTRY> entries;
    HPALETTE handle;
};

uint32_t xrgb(Rgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b); }

// Each search the processor has, on tables of every padding and through changes of entry 0,
// which the padding copies.
TEST(GdiNearestColour, EverySearchOfATableIsTheExhaustiveAnswer) {
    using Search = gdi::ColourTable::Search;
    Colours colours(3);
    for (const Search search : {Search::Sse2, Search::Avx2}) {
        if (!gdi::ColourTable::available(search)) continue;
        for (const int32_t n : {1, 2, 7, 8, 9, 15, 255, 1024}) {
            std::vector<Rgb> model;
            gdi::ColourTable table(n);
            for (int32_t i = 0; i < n; ++i) {
                model.push_back(colours.colour());
                table.set(i, xrgb(model.back()));
            }
            for (int round = 0; round < 4; ++round) {
                for (int q = 0; q < 200; ++q) {
                    const Rgb c = colours.query(model);
                    ASSERT_EQ(size_t(table.nearest(xrgb(c), search)), exhaustive_nearest(model, c)) << n << " " << round;
                }
                const size_t changed = round % 2 ? 0 : colours.below(model.size());
                model[changed] = colours.colour();
                table.set(int32_t(changed), xrgb(model[changed]));
            }
        }
    }
    EXPECT_EQ(gdi::ColourTable().nearest(0x123456), 0);
}

TEST(GdiNearestColour, NearestPaletteIndexIsTheExhaustiveAnswerThroughChanges) {
    Colours colours(7);
    for (const size_t n : {1u, 3u, 8u, 9u, 17u, 236u, 1024u}) {
        ModelPalette pal(colours, n);
        for (int round = 0; round < 6; ++round) {
            const std::vector<Rgb> model = pal.colours();
            for (int q = 0; q < 300; ++q) {
                const Rgb c = colours.query(model);
                const UINT want = UINT(exhaustive_nearest(model, c));
                ASSERT_EQ(GetNearestPaletteIndex(pal.handle, RGB(c.r, c.g, c.b)), want) << n << " " << round;
                ASSERT_EQ(GetNearestPaletteIndex(pal.handle, PALETTERGB(c.r, c.g, c.b)), want) << n << " " << round;
            }
            pal.change(colours, round % 2 == 1);
        }
    }
}

// A foreground palette of reserved entries owns system entries 10, 11, ...: a palette-relative
// colour lands on the system entry of the exhaustive nearest entry, also after animation.
TEST(GdiNearestColour, PaletteRgbPixelsTakeTheNearestEntryAsThePaletteAnimates) {
    ScreenDc dc(16, 16);
    Colours colours(11);
    ModelPalette pal(colours, 236, true);
    realise(dc, pal.handle);
    for (int round = 0; round < 8; ++round) {
        const std::vector<Rgb> model = pal.colours();
        for (int q = 0; q < 256; ++q) {
            const Rgb c = colours.query(model);
            SetPixel(dc, int16_t(q % 16), int16_t(q / 16), PALETTERGB(c.r, c.g, c.b));
            ASSERT_EQ(raw_pixel(q % 16, q / 16), 10 + exhaustive_nearest(model, c)) << round << " " << q;
        }
        pal.change(colours, true);
    }
    select_default_palette(dc);
}

// A palette realised in the background maps each entry to the nearest system colour, the
// lowest system index among equals, and follows the system palette as another palette's
// animation changes it.
TEST(GdiNearestColour, BackgroundEntriesTakeTheNearestSystemColour) {
    ScreenDc dc(4, 4);
    Colours colours(23);
    ModelPalette front(colours, 236, true);
    realise(dc, front.handle);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 64, 1);
    HGDIOBJ old = SelectObject(mem, bitmap);
    ModelPalette back(colours, 64);
    realise(mem, back.handle, TRUE);
    for (int round = 0; round < 6; ++round) {
        PALETTEENTRY system[256];
        ASSERT_EQ(GetSystemPaletteEntries(dc, 0, 256, system), 256u);
        std::vector<Rgb> system_colours;
        for (const PALETTEENTRY& e : system) system_colours.push_back(rgb_of(e));
        for (int i = 0; i < 64; ++i) {
            SetPixel(mem, int16_t(i), 0, PALETTEINDEX(WORD(i)));
            ASSERT_EQ(bitmap_pixel(bitmap, i, 0), exhaustive_nearest(system_colours, rgb_of(back.entries[size_t(i)])))
                << round << " " << i;
        }
        front.change(colours, true);
    }
    SelectObject(mem, old);
    select_default_palette(mem);
    select_default_palette(dc);
    DeleteObject(bitmap);
    DeleteDC(mem);
}

// Past the 236 free entries a foreground realisation maps an entry to the nearest colour
// among the static colours and then the entries it has taken, the statics first among equals.
TEST(GdiNearestColour, EntriesBeyondTheFreeOnesTakeTheNearestStaticOrTakenColour) {
    ScreenDc dc(4, 4);
    std::vector<PALETTEENTRY> e(240, PALETTEENTRY{0, 0, 0, PC_RESERVED});
    for (size_t i = 0; i < 236; ++i) e[i] = PALETTEENTRY{BYTE(i), 50, 200, PC_RESERVED};
    e[0] = PALETTEENTRY{255, 255, 255, PC_RESERVED};  // white, as static entry 255 is
    e[236] = PALETTEENTRY{255, 255, 255, PC_RESERVED};  // ties with taken entry 10: the static
    e[237] = PALETTEENTRY{7, 50, 200, PC_RESERVED};     // entry 7, at system entry 17
    e[238] = PALETTEENTRY{120, 51, 201, PC_RESERVED};   // one step off entry 120 (system 130)
    e[239] = PALETTEENTRY{255, 250, 245, PC_RESERVED};  // nearest the static cream (255, 251, 240)
    HPALETTE pal = create_palette(e);
    realise(dc, pal);
    const struct {
        WORD entry;
        uint32_t system;
    } cases[] = {{0, 10}, {235, 245}, {236, 255}, {237, 17}, {238, 130}, {239, 246}};
    for (const auto& c : cases) {
        SetPixel(dc, 0, 0, PALETTEINDEX(c.entry));
        EXPECT_EQ(raw_pixel(0, 0), c.system) << c.entry;
    }
    select_default_palette(dc);
    DeleteObject(pal);
}

}  // namespace
