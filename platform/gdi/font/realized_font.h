// A LOGFONT realised: the installed face and strike it stands for, its TEXTMETRIC, and how
// its text is turned and lined. Fonts of equal LOGFONTs share one realisation.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/font/strike.h"
#include "platform/win16/gdi.h"

namespace gdi::font {

// The cell height of lfHeight 0.
constexpr int16_t kDefaultCellHeight = 16;

struct RealizedFont {
    std::shared_ptr<Strike> strike;  // null when no font file can be had: text draws only its box
    TEXTMETRIC metrics{};
    std::string face_name;
    int16_t angle = 0;  // lfEscapement as 0 .. 3599
    bool underline = false, strike_out = false;
    // The lines, in pixels down from the baseline (negative: above it) and their thickness.
    int32_t underline_top = 0, underline_height = 1;
    int32_t strikeout_top = 0, strikeout_height = 1;

    int16_t advance(uint8_t code) const { return strike ? strike->advance(code) : metrics.tmAveCharWidth; }
};

std::shared_ptr<const RealizedFont> realize(const LOGFONT& lf);

}  // namespace gdi::font
