// Selections into a paint's device context that keep what they replaced.
#include "winlayer/brush.h"
#include "winlayer/font_choice.h"
#include "winlayer/paint_dc.h"
#include "winlayer/pen.h"

void PaintDc::select_pen(const Pen& pen) {
    restore_pen();
    kept_pen = SelectObject(hdc, pen.handle);
}

void PaintDc::select_brush(const Brush& brush) {
    restore_brush();
    kept_brush = SelectObject(hdc, brush.handle);
}

void PaintDc::select_font(FontChoice& font) {
    restore_font();
    HFONT made = CreateFontIndirect(&font.log_font);
    kept_font = SelectObject(hdc, made);
    // A font that could not be selected would otherwise be left to nobody.
    if (made && !kept_font) DeleteObject(made);
    GetTextMetrics(hdc, &font.text_metric);
}
