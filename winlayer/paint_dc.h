// The device context of one WM_PAINT, handed to the scheduler, the design base class and
// every design for one tick. It keeps the pen, brush and font that its selections
// replaced and puts them back when destroyed, so a tick leaves the device context as it
// found it; a font made by select_font is deleted then. The pens and brushes selected
// stay the caller's and must outlive their selection.
#pragma once

#include "winlayer/tabbed_dc.h"

class Brush;
class FontChoice;
class Pen;
class Window;

class PaintDc : public TabbedDc {
public:
    // BeginPaint of the window.
    explicit PaintDc(Window& window_);
    // Restores font, pen and brush, then EndPaint.
    ~PaintDc() override;

    // A copy of the paint rectangle.
    Rect paint_rect() const { return Rect(paint.rcPaint); }

    void select_pen(const Pen& pen);
    void restore_pen();
    void select_brush(const Brush& brush);
    void restore_brush();
    // A font made from the choice's LOGFONT, selected; the choice's TEXTMETRIC is then read
    // back from the device context.
    void select_font(FontChoice& font);
    // Puts back the font that select_font replaced and deletes the one it made.
    void restore_font();

    PAINTSTRUCT paint{};
    Window* window;
    HFONT kept_font = 0;
    HPEN kept_pen = 0;
    HBRUSH kept_brush = 0;
};
