/*
 * Averages the system font's letter widths and takes its cell height as the base of dialog units.
 */
#include "platform/gdi/font/system_font.h"

#include "platform/gdi/font/realized_font.h"
#include "platform/gdi/font/stock_fonts.h"
#include "platform/gdi/gdi_internal.h"

namespace gdi {

DialogBaseUnits dialog_base_units() {
    const std::shared_ptr<const font::RealizedFont> f = font::realize(font::stock_logfont(SYSTEM_FONT));
    int32_t letters = 0;
    for (char c = 'A'; c <= 'Z'; ++c) letters += f->advance(uint8_t(c)) + f->advance(uint8_t(c + 32));
    // Advances adding up to 390 give 390 / 26 = 15, then (15 + 1) / 2 = 8, which is 7.5 rounded
    // up.
    return DialogBaseUnits{int16_t((letters / 26 + 1) / 2), f->metrics.tmHeight};
}

}  // namespace gdi
