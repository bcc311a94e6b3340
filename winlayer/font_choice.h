// A font face chosen at random among the display's fonts, biased toward the front of the
// font lists, which the first choice of a run fills. The text design scales it and selects
// it into the device context.
#pragma once

#include "platform/win16/gdi.h"

class FontChoice {
public:
    // Copies a random entry of the font lists (filled first when empty). Without any font
    // the records stay zeroed, so that the text falls back to the default font.
    FontChoice();
    virtual ~FontChoice() = default;

    // The height and width of the LOGFONT become the enumerated ones times factor.
    void scale(float factor);

    LOGFONT log_font{};
    // Refreshed by the device context when the font is selected.
    TEXTMETRIC text_metric{};
    // The LOGFONT's width and height as enumerated.
    float base_width = 0;
    float base_height = 0;
};
