/*
 * Makes GDI objects out of LOGFONTs and puts off the search for a real face until text needs it.
 * CreateFont packs its arguments for CreateFontIndirect, which stores a Font; dc_font later finds
 * that Font through the DC and asks for its realisation, which the Font keeps from then on.
 */
#include "platform/gdi/font/font_object.h"

#include <cstring>

#include "platform/gdi/font/stock_fonts.h"
#include "platform/gdi/gdi_internal.h"

namespace gdi::font {

int16_t Font::describe(int16_t size, void* out) const {
    const int16_t n = size < int16_t(sizeof logfont) ? size : int16_t(sizeof logfont);
    if (n <= 0 || !out) return 0;
    std::memcpy(out, &logfont, size_t(n));
    return n;
}

const RealizedFont& Font::realized() {
    if (!realized_) realized_ = realize(logfont);
    return *realized_;
}

const RealizedFont& dc_font(Dc& dc) {
    if (Font* f = find<Font>(dc.state.font)) return f->realized();
    // Held in a static, so the reference returned outlives the call.
    static const std::shared_ptr<const RealizedFont> system = realize(stock_logfont(SYSTEM_FONT));
    return *system;
}

}  // namespace gdi::font

using namespace gdi;

HFONT CreateFontIndirect(const LOGFONT* lf) {
    return lf ? add_object(std::make_unique<font::Font>(*lf)) : HFONT(0);
}

HFONT CreateFont(int16_t height, int16_t width, int16_t escapement, int16_t orientation, int16_t weight,
                 BYTE italic, BYTE underline, BYTE strike_out, BYTE charset, BYTE out_precision,
                 BYTE clip_precision, BYTE quality, BYTE pitch_and_family, const char* face) {
    LOGFONT lf{height, width, escapement, orientation, weight, italic, underline, strike_out, charset,
               out_precision, clip_precision, quality, pitch_and_family, {}};
    // The name starts zeroed and its last byte is not written, so a long name is cut but still
    // ends in zero.
    if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}
