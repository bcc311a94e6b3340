/*
 * Gives the width a stroke will take from the pen, curve, spray or tip settings, without drawing
 * it.
 */
#include "core/strokes/stroke_width.h"

#include "core/strokes/brush_tip.h"
#include "core/saver/saver.h"
#include "platform/win16/convert.h"
#include "winlayer/pen.h"

int16_t stroke_width(Saver& saver) {
    const int16_t pen = saver.pen ? saver.pen->width : saver.mlw;
    int16_t w;
    switch (saver.lt) {
    // ftoi16 truncates: a pen 3 wide gives 4.5, so 4.
    case 1: w = ftoi16(pen * 1.5); break;
    case 2: w = int16_t(pen + 1); break;
    case 3: w = ftoi16(saver.curve_w); break;
    case 4: w = saver.spray_w; break;
    case 8: w = tip_width(saver.brush_tip()); break;
    default: w = pen; break;
    }
    return w < 1 ? int16_t(1) : w;
}
