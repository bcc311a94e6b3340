// Drawing pieces the controls share, besides the plain fills and outlines (solid_fill.h):
// the raised and sunken edges of the Windows 3.1 look, the colours a control asks its
// parent for, and the font controls draw in.
#pragma once

#include "platform/user/solid_fill.h"
#include "platform/win16.h"

namespace user::dialog {

// Raised edge: `light` pixels of highlight on the top and left, `dark` pixels of shadow on
// the bottom and right, just inside the rectangle.
void raised_edge(HDC dc, const RECT& r, int16_t light, int16_t dark);

// Sends WM_CTLCOLOR to the control's parent (the kind is a CTLCOLOR_ value), which sets
// the DC's colours and answers the background brush; the default colours when it answers 0.
HBRUSH control_colours(HWND control, HDC dc, WORD kind);

// Selects the font dialogs and their controls draw in, the system font; answers the font
// it replaced.
HGDIOBJ select_dialog_font(HDC dc);

RECT client_rect(HWND window);

// A control's WM_PAINT: BeginPaint, the dialog font selected and the client area filled
// with the background brush the parent answers for kind (a CTLCOLOR_ value); the
// destructor puts the font back and ends the paint.
class ControlPaint {
public:
    ControlPaint(HWND control, WORD kind);
    ~ControlPaint();
    ControlPaint(const ControlPaint&) = delete;
    ControlPaint& operator=(const ControlPaint&) = delete;

    HDC dc;
    RECT all;  // the client area

private:
    HWND control_;
    PAINTSTRUCT ps_;
    HGDIOBJ old_font_;
};

}  // namespace user::dialog
