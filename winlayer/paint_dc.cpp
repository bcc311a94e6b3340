#include "winlayer/paint_dc.h"

#include "winlayer/window.h"

PaintDc::PaintDc(Window& window_) : window(&window_) { hdc = BeginPaint(window->hwnd, &paint); }

PaintDc::~PaintDc() {
    restore_font();
    restore_pen();
    restore_brush();
    EndPaint(window->hwnd, &paint);
    // A paint's device context belongs to the window: the base deletes nothing.
    hdc = 0;
    window = nullptr;
}

namespace {

// Selects the kept object back and clears the slot; answers what that took out.
template <class Handle>
HGDIOBJ put_back(HDC hdc, Handle& kept) {
    if (!kept) return 0;
    HGDIOBJ out = SelectObject(hdc, kept);
    kept = 0;
    return out;
}

}  // namespace

void PaintDc::restore_pen() { put_back(hdc, kept_pen); }

void PaintDc::restore_brush() { put_back(hdc, kept_brush); }

void PaintDc::restore_font() {
    if (HGDIOBJ made = put_back(hdc, kept_font)) DeleteObject(made);
}
