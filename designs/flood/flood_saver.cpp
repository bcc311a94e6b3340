/*
 * Recolours one area of the picture already on the screen. Two random pixels are drawn: the first
 * seeds the fill, the second supplies the border colour, in which the screen is framed before
 * fill_from picks one of three fills. The picture is held whether or not a fill took place.
 */
#include "designs/flood/flood_saver.h"

#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "platform/win16/convert.h"
#include "utility/trace.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"
#include "winlayer/pen.h"

FloodSaver::FloodSaver() { shadow = 0; }

int16_t FloodSaver::number() const { return 4; }
int16_t FloodSaver::works_on_erased() const { return 0; }
void FloodSaver::draw_spread4() { decline(); }
void FloodSaver::draw_spread5() { decline(); }

void FloodSaver::draw() {
    const int16_t w = display.width, h = display.height;
    double u = rand.uniform();
    const int16_t x1 = ftoi16(u * w);
    u = rand.uniform();
    const int16_t y1 = ftoi16(u * h);
    u = rand.uniform();
    const int16_t x2 = ftoi16(u * w);
    u = rand.uniform();
    const int16_t y2 = ftoi16(u * h);
    // The sample is palette-relative on every display.
    const COLORREF sample = GetPixel(dc->hdc, x2, y2);
    // When GetPixel fails it returns CLR_INVALID, whose three low bytes are 255, so the border
    // becomes white.
    const Colour border(PALETTERGB(GetRValue(sample), GetGValue(sample), GetBValue(sample)));
    if (!swin->desktop_mode && brush->handle && !swin->safe_mode) {
        Pen frame(border, pen->width, PS_SOLID);
        dc->select_pen(frame);
        dc->frame_rect(0, 0, int16_t(w - 1), int16_t(h - 1));
        dc->select_pen(*pen);
        fill_from(x1, y1, border);
    }
    hold_picture(*this);
}

void FloodSaver::fill_from(int16_t x, int16_t y, const Colour& border) {
    // One number splits the cases 25, 50 and 25 percent: 0.1 keeps the current brush, 0.6 takes
    // black, 0.8 fills out to the border colour.
    const double u = rand.uniform();
    if (u < 0.25) {
        dc->flood_fill(x, y);
    } else if (u < 0.75) {
        Brush black(Colour(true_colour ? RGB(0, 0, 0) : PALETTERGB(0, 0, 0)));
        dc->select_brush(black);
        trace_position("flood2", 61);
        dc->flood_fill(x, y);
        dc->select_brush(*brush);
    } else {
        trace_position("flood2", 68);
        dc->flood_fill_to(x, y, border);
    }
}
