// EnumFonts: without a face, the first font of every installed family; with a face, every
// font (weight and slant) of the family it names. Each comes as Windows gives a scalable
// font: its LOGFONT at the enumeration size (a 16-pixel cell, its average width as lfWidth),
// its TEXTMETRIC there, and TRUETYPE_FONTTYPE.
#include "platform/gdi/font/face_name.h"
#include "platform/gdi/font/face_resolver.h"
#include "platform/gdi/font/font_catalogue.h"
#include "platform/gdi/font/realized_font.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/win16/gdi_text.h"

using namespace gdi;
using namespace gdi::font;

namespace {

constexpr int16_t kEnumerationCell = 16;

// Calls back with one font; returns what the callback answers.
int16_t enumerate(const std::string& face, const FontStyle& style, FONTENUMPROC callback, LPARAM data) {
    LOGFONT lf{};
    lf.lfHeight = kEnumerationCell;
    lf.lfWeight = style.weight;
    lf.lfItalic = style.italic;
    lf.lfOutPrecision = OUT_STROKE_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = DRAFT_QUALITY;
    set_face(lf, face);
    const std::shared_ptr<const RealizedFont> f = realize(lf);
    const TEXTMETRIC tm = f->metrics;
    lf.lfHeight = tm.tmHeight;
    lf.lfWidth = tm.tmAveCharWidth;
    lf.lfCharSet = tm.tmCharSet;
    lf.lfPitchAndFamily =
        BYTE((tm.tmPitchAndFamily & 0xF0) | ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) ? VARIABLE_PITCH : FIXED_PITCH));
    return callback(&lf, &tm, TRUETYPE_FONTTYPE, data);
}

}  // namespace

int16_t EnumFonts(HDC h, const char* face, FONTENUMPROC callback, LPARAM data) {
    if (!find_dc(h) || !callback) return 0;
    int16_t answer = 0;
    if (!face || !*face) {
        for (const FontFamily& family : Catalogue::installed().families()) {
            answer = enumerate(family.name, family.regular(), callback, data);
            if (!answer) break;
        }
        return answer;
    }
    const ResolvedFace known = known_face(face);
    if (!known.family) return 0;
    for (const FontStyle& style : known.family->styles) {
        answer = enumerate(known.name, style, callback, data);
        if (!answer) break;
    }
    return answer;
}
