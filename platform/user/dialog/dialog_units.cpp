// GetDialogBaseUnits, MapDialogRect and the conversion the dialog manager makes.
#include "platform/user/dialog/dialog_units.h"

#include "platform/gdi/font/system_font.h"
#include "platform/win16/dialog.h"

namespace {

// value * numerator / denominator, rounded to the nearest (halves away from zero).
int16_t scale(int16_t value, int16_t numerator, int16_t denominator) {
    int32_t p = int32_t(value) * numerator;
    int32_t half = denominator / 2;
    return int16_t(p >= 0 ? (p + half) / denominator : -((-p + half) / denominator));
}

}  // namespace

namespace user::dialog {

RECT units_to_pixels(int16_t x, int16_t y, int16_t cx, int16_t cy) {
    RECT r{x, y, int16_t(x + cx), int16_t(y + cy)};
    MapDialogRect(0, &r);
    return r;
}

}  // namespace user::dialog

DWORD GetDialogBaseUnits() {
    gdi::DialogBaseUnits units = gdi::dialog_base_units();
    return DWORD(MAKELONG(WORD(units.x), WORD(units.y)));
}

// Every dialog lays out in the system font, so the dialog does not change the units.
void MapDialogRect(HWND, RECT* rect) {
    if (!rect) return;
    gdi::DialogBaseUnits u = gdi::dialog_base_units();
    *rect = RECT{scale(rect->left, u.x, 4), scale(rect->top, u.y, 8), scale(rect->right, u.x, 4),
                 scale(rect->bottom, u.y, 8)};
}
