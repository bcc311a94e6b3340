// GetDialogBaseUnits, MapDialogRect and the conversions the dialog manager makes.
#include "platform/user/dialog/dialog_units.h"

#include "platform/gdi/font/system_font.h"
#include "platform/win16/dialog.h"

namespace user::dialog {
namespace {

int16_t scale(int16_t value, int16_t numerator, int16_t denominator) {
    int32_t p = int32_t(value) * numerator;
    int32_t half = denominator / 2;
    return int16_t(p >= 0 ? (p + half) / denominator : -((-p + half) / denominator));
}

int16_t scale_up(int16_t value, int16_t numerator, int16_t denominator) {
    int32_t p = int32_t(value) * numerator;
    return int16_t(p >= 0 ? (p + denominator - 1) / denominator : p / denominator);
}

}  // namespace

int16_t units_to_x(int16_t units) { return scale(units, gdi::dialog_base_units().x, 4); }
int16_t units_to_y(int16_t units) { return scale(units, gdi::dialog_base_units().y, 8); }

RECT units_to_pixels(int16_t x, int16_t y, int16_t cx, int16_t cy) {
    RECT r{x, y, int16_t(x + cx), int16_t(y + cy)};
    MapDialogRect(0, &r);
    return r;
}

int16_t x_to_units(int16_t pixels) { return scale_up(pixels, 4, gdi::dialog_base_units().x); }
int16_t y_to_units(int16_t pixels) { return scale_up(pixels, 8, gdi::dialog_base_units().y); }

}  // namespace user::dialog

DWORD GetDialogBaseUnits() {
    gdi::DialogBaseUnits units = gdi::dialog_base_units();
    return DWORD(MAKELONG(WORD(units.x), WORD(units.y)));
}

// Every dialog lays out in the system font, so the dialog does not change the units.
void MapDialogRect(HWND, RECT* rect) {
    if (!rect) return;
    using user::dialog::units_to_x, user::dialog::units_to_y;
    *rect = RECT{units_to_x(rect->left), units_to_y(rect->top), units_to_x(rect->right), units_to_y(rect->bottom)};
}
