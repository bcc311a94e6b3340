/*
 * Owns the one screen surface, creates it on first use from the layer settings, and copies its
 * pixels to and from 32-bit images. Accessors that need the surface or its depth go through
 * ensure_screen(), so an explicit init_screen() must come first to override the settings, though
 * it may also be called later to replace the screen. Replacing the screen or loading an image ends
 * in touch_screen().
 */
#include "platform/gdi/screen.h"

#include <cstring>

#include "platform/gdi/palette.h"
#include "platform/gdi/screen_surface.h"
#include "platform/gdi/system_palette.h"
#include "platform/layer_settings.h"

namespace gdi {
namespace {

Surface g_screen;
bool g_ready = false;
int16_t g_depth = 8;

void ensure_screen() {
    if (g_ready) return;
    const platform::LayerSettings& s = platform::layer_settings();
    init_screen(int16_t(s.width > 0 ? s.width : 640), int16_t(s.height > 0 ? s.height : 480),
                int16_t(s.depth));
}

}  // namespace

void init_screen(int16_t width, int16_t height, int16_t depth) {
    // Set before the steps below, so that a request for the screen made during them cannot start
    // initialisation again.
    g_ready = true;
    // Only two depths exist here: 24 and 32 both become 24, held in 4-byte pixels, and the rest
    // become 8.
    g_depth = depth == 24 || depth == 32 ? 24 : 8;
    // Sizes below 1 are raised to 1; if the surface cannot be made at the size asked for, a 1 by 1
    // one takes its place.
    if (!g_screen.reset(g_depth == 24 ? Format::Xrgb32 : Format::Index8, width < 1 ? 1 : width,
                        height < 1 ? 1 : height))
        g_screen.reset(g_depth == 24 ? Format::Xrgb32 : Format::Index8, 1, 1);
    reset_system_palette();
    bump_colour_epoch();
    touch_screen();
}

Surface& screen_surface() {
    ensure_screen();
    return g_screen;
}

int16_t screen_width() { return int16_t(screen_surface().width()); }
int16_t screen_height() { return int16_t(screen_surface().height()); }
int16_t screen_depth() {
    ensure_screen();
    return g_depth;
}

uint32_t g_screen_generation = 1;

uint32_t screen_generation() { return g_screen_generation; }

void screen_to_xrgb(uint32_t* dst, int32_t pitch) {
    const Surface& s = screen_surface();
    const uint32_t* lut = system_xrgb();
    for (int32_t y = 0; y < s.height(); ++y) {
        // The pitch is in bytes, and the product is taken in 64 bits so that a tall image cannot
        // overflow it.
        uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + int64_t(y) * pitch);
        if (s.format() == Format::Xrgb32) {
            std::memcpy(out, s.row32(y), size_t(s.width()) * 4);
        } else {
            const uint8_t* in = s.row(y);
            for (int32_t x = 0; x < s.width(); ++x) out[x] = lut[in[x]];
        }
    }
}

void load_screen_xrgb(const uint32_t* src, int32_t pitch) {
    Surface& s = screen_surface();
    uint32_t last = 0;
    // The remembered colour and index must agree from the start, so that leading black pixels get
    // the right index without a lookup.
    uint8_t index = nearest_static_index(0);
    for (int32_t y = 0; y < s.height(); ++y) {
        const uint32_t* in =
            reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(src) + int64_t(y) * pitch);
        if (s.format() == Format::Xrgb32) {
            uint32_t* out = s.row32(y);
            for (int32_t x = 0; x < s.width(); ++x) out[x] = in[x] & 0xFFFFFF;
        } else {
            // The static colours, which no palette realisation changes, as Windows drew the
            // desktop of a palette device; runs of one colour are matched once.
            uint8_t* out = s.row(y);
            for (int32_t x = 0; x < s.width(); ++x) {
                // The top byte is dropped before comparing, so pixels differing only there belong
                // to one run. The run carries on across row ends.
                const uint32_t c = in[x] & 0xFFFFFF;
                if (c != last) last = c, index = nearest_static_index(c);
                out[x] = index;
            }
        }
    }
    touch_screen();
}

}  // namespace gdi
