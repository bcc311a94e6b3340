// What the rest of the GDI (text output and fonts in platform/gdi/font/) builds on.
//
//  Objects: derive from GdiObject with kind ObjectKind::Font (a static kKind member lets
//  find<T>() check it), add_object() gives the HFONT, DeleteObject() calls the virtual
//  destructor, GetObject() calls describe(). SelectObject keeps Dc::state.font.
//  Stock fonts: define make_stock_font(index) for OEM_FIXED_FONT .. SYSTEM_FIXED_FONT; it is
//  called once per index and its object is made a stock object (never deleted). A new DC
//  selects GetStockObject(SYSTEM_FONT).
//  DC state: Dc::state holds font, text_colour, bk_colour, bk_mode, text_align and the
//  current position (TA_UPDATECP); drawable_dc(h) is the DC for a drawing call.
//  Drawing: Dc::physical(colour) resolves a COLORREF for the DC's surface (Dc::shown gives
//  the plain RGB it shows); a SpanPainter with Paint::colour(value) and R2_COPYPEN writes
//  spans and pixels in device coordinates, clipped to the DC's visible part and clip region,
//  and marks the screen changed; brush_paint(dc, brush) gives the DC's brush as a paint;
//  put_row(dc, x, y, values, n) writes a row of ready pixel values (glyph bitmaps, images).
//  PtVisible-style tests: Dc::clip() is the effective clip in surface coordinates
//  (device + origin_x/origin_y).
#pragma once

#include "platform/gdi/dc.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/region.h"
#include "platform/gdi/span_painter.h"
#include "platform/gdi/surface.h"
#include "platform/win16/gdi.h"

namespace gdi {

// Supplied by the font module; without it there are no stock fonts (the answer is 0).
HFONT make_stock_font(int16_t index);

}  // namespace gdi
