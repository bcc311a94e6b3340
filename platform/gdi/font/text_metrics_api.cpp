// What text calls measure: GetTextMetrics, GetTextExtent (and its SIZE form), GetCharWidth,
// GetTextFace. They work on information contexts too.
#include <algorithm>
#include <cstring>

#include "platform/gdi/font/font_object.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/win16/convert.h"
#include "platform/win16/gdi_text.h"

using namespace gdi;
using namespace gdi::font;

namespace {

// The advances of count characters, summed; false for an invalid DC.
bool measure(HDC h, const char* text, int16_t count, SIZE& size) {
    // find_dc is used instead of drawable_dc because measuring paints nothing.
    Dc* d = find_dc(h);
    if (!d) return false;
    const RealizedFont& f = dc_font(*d);
    int32_t cx = 0;
    // A null text or a count of zero or less skips the loop, so the width is 0 while the height is
    // still the font's. Advances of 7, 9 and 7 add up to 23.
    for (int16_t i = 0; text && i < count; ++i) cx += f.advance(uint8_t(text[i]));
    size.cx = sat16(cx);
    size.cy = f.metrics.tmHeight;
    return true;
}

}  // namespace

BOOL GetTextMetrics(HDC h, TEXTMETRIC* metrics) {
    Dc* d = find_dc(h);
    if (!d || !metrics) return FALSE;
    *metrics = dc_font(*d).metrics;
    return TRUE;
}

DWORD GetTextExtent(HDC h, const char* text, int16_t count) {
    SIZE s{};
    if (!measure(h, text, count, s)) return 0;
    // The width goes in the low word and the height in the high word: 23 by 16 gives 0x00100017.
    // An invalid DC gives 0.
    return DWORD(MAKELONG(WORD(s.cx), WORD(s.cy)));
}

BOOL GetTextExtentPoint(HDC h, const char* text, int16_t count, SIZE* size) {
    SIZE s{};
    if (!size || !measure(h, text, count, s)) return FALSE;
    *size = s;
    return TRUE;
}

BOOL GetCharWidth(HDC h, UINT first, UINT last, int16_t* widths) {
    Dc* d = find_dc(h);
    // The limit of 255 keeps the cast to uint8_t below from wrapping. For 65 to 67 the caller's
    // array needs three entries, widths[0] to widths[2].
    if (!d || !widths || first > last || last > 255) return FALSE;
    const RealizedFont& f = dc_font(*d);
    for (UINT c = first; c <= last; ++c) widths[c - first] = f.advance(uint8_t(c));
    return TRUE;
}

int16_t GetTextFace(HDC h, int16_t size, char* face) {
    Dc* d = find_dc(h);
    if (!d || !face || size <= 0) return 0;
    const std::string& name = dc_font(*d).face_name;
    // One byte is kept for the terminator, which the result does not count: with size 5, "System"
    // is cut to "Syst" and 4 is returned.
    const size_t n = std::min(name.size(), size_t(size - 1));
    std::memcpy(face, name.data(), n);
    face[n] = '\0';
    return int16_t(n);
}
