#include "winlayer/font_choice.h"

#include "platform/win16.h"
#include "utility/app_hooks.h"
#include "winlayer/font_lists.h"

FontChoice::FontChoice() {
    if (font_faces.count == 0) {
        // Seeding comes before the enumeration because ENUM_FONTS draws from font_rand to place
        // each font.
        font_rand.set_seed(run_rand().next());
        enum_display_fonts();
        read_font_stretch();
    }
    if (font_faces.count > 0) {
        const int16_t i = font_rand.range(uint16_t(font_faces.count), 2);
        const LOGFONT* font = font_faces.at(i);
        const TEXTMETRIC* metrics = font_metrics.at(i);
        if (font && metrics) {
            log_font = *font;
            text_metric = *metrics;
        }
    }
    base_width = log_font.lfWidth;
    base_height = log_font.lfHeight;
}

void FontChoice::scale(float factor) {
    // Scaling starts from the enumerated size, so calls do not compound: a height of 20 scaled by
    // 2 and then by 3 ends at 60.
    log_font.lfHeight = ftoi16(double(base_height) * factor);
    log_font.lfWidth = ftoi16(double(base_width) * factor);
}
