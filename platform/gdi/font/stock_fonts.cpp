// The system font is bold and proportional with a 16-pixel cell, as on a VGA display; the
// fixed fonts are 8 pixels wide.
#include "platform/gdi/font/stock_fonts.h"

#include <memory>

#include "platform/gdi/font/face_name.h"
#include "platform/gdi/font/font_object.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/win16/gdi_text.h"

namespace gdi::font {
namespace {

LOGFONT logfont(int16_t height, int16_t width, int16_t weight, BYTE charset, BYTE pitch_and_family,
                const char* face) {
    // Zeroed first, so the fields not set here stay 0: no escapement, italics or lines.
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfWeight = weight;
    lf.lfCharSet = charset;
    lf.lfPitchAndFamily = pitch_and_family;
    set_face(lf, face);
    return lf;
}

}  // namespace

// The LOGFONTs are function statics, built on the first call, so the references handed out stay
// good after it returns.
const LOGFONT& stock_logfont(int16_t index) {
    // Positive heights are cell heights, so this one is 12 pixels tall. A width of 8 makes realize
    // scale the face to that average, whereas the 0 used below leaves the face its own
    // proportions.
    static const LOGFONT oem_fixed = logfont(12, 8, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, "Terminal");
    static const LOGFONT ansi_fixed = logfont(13, 8, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier");
    static const LOGFONT ansi_var = logfont(13, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    static const LOGFONT system = logfont(16, 0, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System");
    static const LOGFONT system_fixed = logfont(16, 8, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Fixedsys");
    switch (index) {
        case OEM_FIXED_FONT: return oem_fixed;
        case ANSI_FIXED_FONT: return ansi_fixed;
        case ANSI_VAR_FONT: return ansi_var;
        case SYSTEM_FIXED_FONT: return system_fixed;
        default: return system;  // SYSTEM_FONT, DEVICE_DEFAULT_FONT
    }
}

}  // namespace gdi::font

namespace gdi {

// Each call adds a new Font with its own copy of the LOGFONT; as the copies are equal, realize can
// give them one shared realisation.
HFONT make_stock_font(int16_t index) {
    return add_object(std::make_unique<font::Font>(font::stock_logfont(index)));
}

}  // namespace gdi
