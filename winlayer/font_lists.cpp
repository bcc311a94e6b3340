#include "winlayer/font_lists.h"

#include <cstring>

#include "platform/win16.h"
#include "winlayer/run_state.h"

// Declared in this order so that the generator's table is freed before the lists go.
List<LOGFONT> font_faces;
List<TEXTMETRIC> font_metrics;
Random font_rand(0);
int16_t font_stretch = 0;

namespace {

// Whether the saver's setting (read into 64 characters) equals "yes".
bool setting_is_yes(const char* key, const char* def) {
    char value[64] = {};
    GetPrivateProfileString("Screen Saver.Mirovant", key, def, value, sizeof value, "control.ini");
    return std::strcmp(value, "yes") == 0;
}

// A font at the front or the back of both lists. When one list could not take it (no
// memory left), it is taken out of the other again, so that the lists stay parallel.
void add_font(const LOGFONT& font, const TEXTMETRIC& metrics, bool front) {
    if (front) {
        font_faces.prepend(font);
        font_metrics.prepend(metrics);
    } else {
        font_faces.append(font);
        font_metrics.append(metrics);
    }
    if (font_faces.count > font_metrics.count) front ? font_faces.pop_front() : font_faces.pop_back();
    else if (font_metrics.count > font_faces.count) front ? font_metrics.pop_front() : font_metrics.pop_back();
}

}  // namespace

void enum_display_fonts() {
    const HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    const char* face = nullptr;
    if (run_safe_mode() && !setting_is_yes("fonts", "")) face = "Times New Roman";
    EnumFonts(ic, face, ENUM_FONTS, 0);
    DeleteDC(ic);
}

void read_font_stretch() { font_stretch = setting_is_yes("font stretch", "yes"); }

void clear_font_lists() {
    font_faces.clear();
    font_metrics.clear();
}

extern "C" int16_t ENUM_FONTS(const LOGFONT* font, const TEXTMETRIC* metrics, int16_t, LPARAM) {
    if (std::strncmp(font->lfFaceName, "V6 Lucida Sans", 14) == 0) return 1;
    const double u = font_rand.uniform();
    bool front = ftoi16(2 * u) == 1;
    if (!front && metrics->tmCharSet == SYMBOL_CHARSET) {
        const double v = font_rand.uniform();
        front = v < 0.9;
    }
    add_font(*font, *metrics, front);
    return 1;
}
