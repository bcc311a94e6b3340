/*
 * Turns a LOGFONT into the strike, metrics and line positions that text is drawn with. realize
 * looks for an equal LOGFONT in its map and otherwise calls make, which resolves a face, picks its
 * closest style and opens the file. realize_with then sizes the face, takes a strike from the
 * strike cache and fills in the metrics. When no face can be opened, faceless_metrics still gives
 * a plain cell.
 */
#include "platform/gdi/font/realized_font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "platform/gdi/font/face_name.h"
#include "platform/gdi/font/face_resolver.h"
#include "platform/gdi/font/strike_cache.h"
#include "platform/win16/convert.h"
#include "platform/win16/gdi_text.h"

namespace gdi::font {
namespace {

constexpr double kMinPixels = 1.0;     // em sizes are kept within these, so that a huge
constexpr double kMaxPixels = 4096.0;  // LOGFONT cannot ask for gigabytes of glyph
constexpr size_t kHeld = 512;          // realisations held before the unused ones go

int32_t round_px(double v) { return ftoi32(std::floor(v + 0.5)); }

// What a font's size comes to: its em in pixels both ways and the cell it makes.
struct Sizing {
    double x_ppem, y_ppem;
    int16_t height, ascent, descent;
    int32_t average_width;
};

Sizing size_face(const Face& face, const LOGFONT& lf) {
    const double em = face.units_per_em, cell = face.ascent + face.descent;
    const int32_t h = lf.lfHeight == 0 ? kDefaultCellHeight : lf.lfHeight;
    Sizing s{};
    // A positive lfHeight is the whole cell, a negative one the em alone. With em 1000, ascent 900
    // and descent 300, height 24 gives an em of 20 pixels, and -24 gives one of 24.
    s.y_ppem = h > 0 ? h * em / cell : -double(h);
    // Tested before the clamp, since a clamped em no longer makes the cell asked for and the cell
    // must then be measured from the em.
    const bool in_range = s.y_ppem >= kMinPixels && s.y_ppem <= kMaxPixels;
    s.y_ppem = std::clamp(s.y_ppem, kMinPixels, kMaxPixels);
    if (h > 0 && in_range) {
        // A cell height is met exactly.
        s.height = int16_t(h);
        s.ascent = int16_t(round_px(face.ascent * h / cell));
        // By subtraction, so that rounding cannot part ascent plus descent from the height.
        s.descent = int16_t(h - s.ascent);
    } else {
        s.ascent = int16_t(round_px(face.ascent * s.y_ppem / em));
        s.descent = int16_t(round_px(face.descent * s.y_ppem / em));
        s.height = int16_t(s.ascent + s.descent);
    }
    // A width scales the face's own average width at this height, in whole pixels, so that
    // lfWidth = tmAveCharWidth keeps the face's proportions exactly.
    const int32_t natural = std::max(1, round_px(face.average_width * s.y_ppem / em));
    const int32_t w = std::abs(int32_t(lf.lfWidth));
    s.average_width = w ? w : natural;
    // With a natural average of 10 pixels at a 20-pixel em, lfWidth 15 stretches the x em to 30;
    // the sign of lfWidth is ignored.
    s.x_ppem = w ? std::clamp(s.y_ppem * w / natural, kMinPixels, kMaxPixels) : s.y_ppem;
    return s;
}

// Metrics of a font whose face could not be had: a plain cell of the size asked for.
void faceless_metrics(const LOGFONT& lf, int16_t weight, bool italic, TEXTMETRIC& tm) {
    const int32_t h = lf.lfHeight == 0 ? kDefaultCellHeight : std::abs(int32_t(lf.lfHeight));
    tm.tmHeight = sat16(h);
    tm.tmAscent = sat16(h * 4 / 5);
    tm.tmDescent = int16_t(tm.tmHeight - tm.tmAscent);
    tm.tmAveCharWidth = lf.lfWidth ? sat16(std::abs(int32_t(lf.lfWidth))) : sat16(h / 2);
    tm.tmMaxCharWidth = tm.tmAveCharWidth;
    tm.tmWeight = weight;
    tm.tmItalic = italic;
}

void fill_metrics(const Face& face, const Sizing& s, int32_t bold_px, int16_t weight, bool italic,
                  TEXTMETRIC& tm) {
    const double y_scale = s.y_ppem / face.units_per_em, x_scale = s.x_ppem / face.units_per_em;
    tm.tmHeight = s.height;
    tm.tmAscent = s.ascent;
    tm.tmDescent = s.descent;
    // A 24-pixel cell on a 20-pixel em leaves 4.
    tm.tmInternalLeading = sat16(s.height - round_px(s.y_ppem));
    tm.tmExternalLeading = sat16(round_px(face.external_leading * y_scale));
    tm.tmAveCharWidth = sat16(s.average_width + bold_px);
    tm.tmMaxCharWidth = sat16(round_px(face.max_advance * x_scale) + bold_px);
    // Simulated bold reports the weight asked for; otherwise the face's own weight shows.
    tm.tmWeight = bold_px ? weight : face.weight;
    tm.tmItalic = italic;
    tm.tmFirstChar = 30;
    tm.tmLastChar = 255;
    tm.tmDefaultChar = 31;
    tm.tmBreakChar = 32;
    const bool fixed = (face.pitch_and_family & 0x03) == FIXED_PITCH;
    // TMPF_FIXED_PITCH reads backwards in Windows: the bit set means variable pitch.
    tm.tmPitchAndFamily = BYTE((face.pitch_and_family & 0xF0) | TMPF_VECTOR | TMPF_TRUETYPE |
                               (fixed ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = face.symbol ? SYMBOL_CHARSET : ANSI_CHARSET;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
}

// The strike, metrics and lines of a font drawn with a face's style.
void realize_with(RealizedFont& f, const std::shared_ptr<Face>& face, const FontStyle& style, const LOGFONT& lf,
                  int16_t weight, bool italic) {
    const Sizing s = size_face(*face, lf);
    StrikeKey key;
    key.x_size = round_px(s.x_ppem * 64);
    key.y_size = round_px(s.y_ppem * 64);
    // Bold is simulated only when the style itself is lighter than semibold. The strength is whole
    // pixels in 26.6: one pixel for ems under 48, two at 48.
    if (weight >= FW_SEMIBOLD && style.weight < FW_SEMIBOLD) key.embolden = 64 * std::max(1, round_px(s.y_ppem / 32));
    key.oblique = italic && !style.italic;
    f.strike = strike_for(face, key);
    fill_metrics(*face, s, key.embolden >> 6, weight, italic || style.italic, f.metrics);

    const double y_scale = s.y_ppem / face->units_per_em;
    f.underline_height = std::max(1, round_px(face->underline_thickness * y_scale));
    // The face's position counts upwards, so it is negated. The line starts at least one pixel
    // below the baseline and stays within the descent if there is room; the inner max keeps
    // clamp's upper bound from falling below its lower one.
    f.underline_top = std::clamp(round_px(-face->underline_position * y_scale), 1,
                                 std::max(1, s.descent - f.underline_height));
    f.strikeout_height = std::max(1, round_px(face->strikeout_thickness * y_scale));
    f.strikeout_top = -round_px(face->strikeout_position * y_scale);
}

std::shared_ptr<RealizedFont> make(const LOGFONT& lf) {
    auto f = std::make_shared<RealizedFont>();
    const int16_t weight = lf.lfWeight <= 0 ? FW_NORMAL : std::min<int16_t>(lf.lfWeight, 1000);
    const bool italic = lf.lfItalic != 0;
    // The remainder keeps the sign of its left side, so 3600 is added before the second one: -900
    // becomes 2700.
    f->angle = int16_t(((lf.lfEscapement % 3600) + 3600) % 3600);
    f->underline = lf.lfUnderline != 0;
    f->strike_out = lf.lfStrikeOut != 0;
    const ResolvedFace resolved = resolve_face(face_of(lf), lf.lfPitchAndFamily, lf.lfCharSet, weight, italic);
    f->face_name = resolved.name;
    const FontStyle* style = resolved.family ? &resolved.family->closest(weight, italic) : nullptr;
    const std::shared_ptr<Face> face = style ? Face::open(style->file, style->index) : nullptr;
    if (face) realize_with(*f, face, *style, lf, weight, italic);
    else faceless_metrics(lf, weight, italic, f->metrics);
    f->metrics.tmUnderlined = f->underline;
    f->metrics.tmStruckOut = f->strike_out;
    return f;
}

// The LOGFONT as a cache key: the bytes after the face name's end do not count.
std::string key_of(const LOGFONT& lf) {
    LOGFONT k = lf;
    set_face(k, face_of(lf));
    return std::string(reinterpret_cast<const char*>(&k), sizeof k);
}

}  // namespace

std::shared_ptr<const RealizedFont> realize(const LOGFONT& lf) {
    static std::unordered_map<std::string, std::shared_ptr<const RealizedFont>> realized;
    std::string key = key_of(lf);
    if (auto it = realized.find(key); it != realized.end()) return it->second;
    // A count of 1 means that only the map holds the entry. Realisations still held by fonts stay,
    // so the map can grow past kHeld; dropping the others also releases their hold on their
    // strikes.
    if (realized.size() >= kHeld) {
        for (auto it = realized.begin(); it != realized.end();)
            it = it->second.use_count() == 1 ? realized.erase(it) : std::next(it);
    }
    std::shared_ptr<const RealizedFont> made = make(lf);
    realized.emplace(std::move(key), made);
    return made;
}

}  // namespace gdi::font
