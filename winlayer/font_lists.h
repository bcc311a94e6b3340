// The fonts of the display, enumerated once per run into two parallel lists (entry i of
// both describes one font) shuffled as they come in by a generator of their own. The lists
// and the generator are module statics that exist before WinMain runs; the saver empties
// the lists after its message loop so that nothing pooled is left when they go.
#pragma once

#include <cstdint>

#include "platform/win16/gdi.h"
#include "utility/list.h"
#include "utility/random.h"

extern List<LOGFONT> font_faces;
extern List<TEXTMETRIC> font_metrics;
// Seeded with 0 at start-up, re-seeded from the run's generator at the first enumeration.
extern Random font_rand;
// The setting "font stretch" (default "yes") equals "yes"; read at the first enumeration.
extern int16_t font_stretch;

// Enumerates the display's fonts into the lists: every face, or only "Times New Roman" in
// safe mode unless the setting "fonts" is "yes".
void enum_display_fonts();
// font_stretch from the setting.
void read_font_stretch();
// Empties both lists.
void clear_font_lists();

// The enumeration callback handed to EnumFonts, exported under this name. It skips faces
// beginning "V6 Lucida Sans", puts a font at the front of both lists with probability 1/2
// (a symbol font otherwise with probability 0.9) and at the back otherwise; returns 1.
extern "C" int16_t ENUM_FONTS(const LOGFONT* font, const TEXTMETRIC* metrics, int16_t font_type, LPARAM data);
