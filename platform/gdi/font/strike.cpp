/*
 * Renders the characters of one face at one size through FreeType and keeps the results. load
 * fills the face's glyph slot, which note_advance and render then read, so they must follow a
 * successful load with no other load on that face between. advance and glyph do this on first use
 * and answer from their tables afterwards. Strikes of the same face share its slot and active
 * size, so neither can be relied on from one call to the next.
 */
#include "platform/gdi/font/strike.h"

#include <algorithm>
#include <cmath>

#include FT_OUTLINE_H
#include FT_SIZES_H

#include "platform/win16/convert.h"

namespace gdi::font {
namespace {

constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP;
// The slant of simulated italics: x moves by this much of y.
constexpr double kObliqueShear = 0.2126;

FT_Fixed fixed(double v) { return ftoi32(std::floor(v * 65536.0 + 0.5)); }

// Rotation by angle (counter-clockwise, FreeType's y up) after the shear of simulated italics.
FT_Matrix turn_matrix(int16_t angle, bool oblique) {
    double c = 1, s = 0;
    switch (angle) {
        case 0: break;
        case 900: c = 0, s = 1; break;
        case 1800: c = -1, s = 0; break;
        case 2700: c = 0, s = -1; break;
        default: {
            const double a = angle * (3.14159265358979323846 / 1800.0);
            c = std::cos(a);
            s = std::sin(a);
        }
    }
    const double k = oblique ? kObliqueShear : 0.0;
    // The order is xx, xy, yx, yy, in 16.16. At 900 without slant, (1, 0) goes to (0, 1), straight
    // up; at 0 with slant, x becomes x + 0.2126 y.
    return FT_Matrix{fixed(c), fixed(c * k - s), fixed(s), fixed(s * k + c)};
}

// The set bits of a one-bit-a-pixel bitmap as runs.
Glyph runs_of(const FT_Bitmap& b, int32_t left, int32_t top) {
    Glyph g;
    bool any = false;
    for (unsigned r = 0; r < b.rows; ++r) {
        const uint8_t* row = b.buffer + int64_t(r) * b.pitch;
        // top is the first row's height above the baseline, so with top 12, row 0 becomes y = -12
        // and row 12 becomes y = 0.
        const int16_t y = int16_t(int32_t(r) - top);
        unsigned x = 0;
        while (x < b.width) {
            if (!(row[x >> 3] & (0x80 >> (x & 7)))) {
                ++x;
                continue;
            }
            const unsigned start = x;
            while (x < b.width && (row[x >> 3] & (0x80 >> (x & 7)))) ++x;
            const int32_t x0 = left + int32_t(start), x1 = left + int32_t(x);
            g.runs.push_back(GlyphRun{y, int16_t(x0), int16_t(x1)});
            // The first run sets the bounds, as starting from zeros would stretch them to the
            // origin.
            if (!any) g.left = x0, g.right = x1, g.top = y, any = true;
            g.left = std::min(g.left, x0);
            g.right = std::max(g.right, x1);
            g.bottom = y + 1;
        }
    }
    return g;
}

}  // namespace

Strike::Strike(std::shared_ptr<Face> face, const StrikeKey& key) : face_(std::move(face)), key_(key) {
    if (FT_New_Size(face_->ft(), &size_) != 0) {
        size_ = nullptr;
        return;
    }
    FT_Activate_Size(size_);
    // At 72 dpi a point is a pixel, so the key's 26.6 pixel sizes pass unchanged. The call acts on
    // the active size, hence the activation first.
    if (FT_Set_Char_Size(face_->ft(), key_.x_size, key_.y_size, 72, 72) != 0) {
        FT_Done_Size(size_);
        size_ = nullptr;
    }
}

Strike::~Strike() {
    if (size_) FT_Done_Size(size_);
}

bool Strike::load(uint8_t code) {
    if (!size_) return false;
    FT_Face f = face_->ft();
    FT_Activate_Size(size_);
    // A transform left on the face would turn the advance as well, so it is cleared; render turns
    // the outline alone.
    FT_Set_Transform(f, nullptr, nullptr);
    return FT_Load_Glyph(f, face_->glyph(code), kLoadFlags) == 0;
}

void Strike::note_advance(uint8_t code) {
    const FT_Pos a = face_->ft()->glyph->advance.x + key_.embolden;
    // An advance of 600 plus 64 for bold gives 664, and (664 + 32) >> 6 is 10 pixels.
    advances_[code] = int16_t(std::clamp<FT_Pos>((a + 32) >> 6, 0, INT16_MAX));
    have_advance_.set(code);
}

int16_t Strike::advance(uint8_t code) {
    if (!have_advance_.test(code)) {
        if (load(code)) note_advance(code);
        else advances_[code] = 0, have_advance_.set(code);
    }
    return advances_[code];
}

Glyph Strike::render(int16_t angle) {
    FT_GlyphSlot slot = face_->ft()->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    if (key_.embolden) {
        // Only x grows, so stems thicken while heights stay; done after the turn, it would thicken
        // along the wrong axis.
        FT_Outline_EmboldenXY(&slot->outline, key_.embolden, 0);
        FT_Outline_Translate(&slot->outline, key_.embolden / 2, 0);
    }
    if (angle || key_.oblique) {
        const FT_Matrix m = turn_matrix(angle, key_.oblique);
        FT_Outline_Transform(&slot->outline, &m);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return {};
    return runs_of(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
}

const Glyph& Strike::glyph(uint8_t code, int16_t angle) {
    Turn* turn = nullptr;
    for (Turn& t : turns_)
        if (t.angle == angle) turn = &t;
    if (!turn) {
        turns_.push_back(Turn{angle, {}});
        turn = &turns_.back();
    }
    // Glyphs sit behind pointers, so a returned reference survives the growth of turns_ and lasts
    // until drop_glyphs.
    std::unique_ptr<Glyph>& slot = turn->glyphs[code];
    if (!slot) {
        slot = std::make_unique<Glyph>();
        if (load(code)) {
            if (!have_advance_.test(code)) note_advance(code);
            *slot = render(angle);
        }
        bytes_ += sizeof(Glyph) + slot->runs.capacity() * sizeof(GlyphRun);
    }
    return *slot;
}

void Strike::drop_glyphs() {
    turns_.clear();
    bytes_ = 0;
}

}  // namespace gdi::font
