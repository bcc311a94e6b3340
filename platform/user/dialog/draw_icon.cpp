// DrawIcon: the icon's AND mask is ANDed onto the DC (its 0-bits clear the pixels), then
// its colour image is XORed over them, as a Windows display driver draws icons.
#include <vector>

#include "platform/user/cursor_icon.h"
#include "platform/user/dialog/system_icons.h"
#include "platform/win16.h"
#include "platform/win16/dialog.h"

namespace {

// Looks for an image belonging to the handle first and tries the system icons second. An id of 0
// gives null, which makes DrawIcon return FALSE before it touches the DC.
const kernel::IconImage* picture_of(HICON icon) {
    if (const kernel::IconImage* image = user::icon_image(icon)) return image;
    uint16_t id = user::system_icon_id(icon);
    return id ? user::dialog::system_icon_picture(id) : nullptr;
}

HBITMAP mask_bitmap(const kernel::IconImage& icon) {
    // Rows handed to CreateBitmap end on a 16-bit boundary: 32 pixels take 4 bytes, 33 take 6.
    size_t stride = size_t((icon.width + 15) / 16) * 2;
    std::vector<uint8_t> bits(stride * size_t(icon.height), 0);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x)
            if (icon.and_mask[size_t(y * icon.width + x)])
                bits[size_t(y) * stride + size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
    return CreateBitmap(icon.width, icon.height, 1, 1, bits.data());
}

// The bitmap is made to match dc, since a new memory DC still holds a monochrome one. It is
// selected out again before returning, and the caller must delete it.
HBITMAP colour_bitmap(HDC dc, HDC memory, const kernel::IconImage& icon) {
    HBITMAP bitmap = CreateCompatibleBitmap(dc, icon.width, icon.height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            uint32_t c = icon.colours[size_t(y * icon.width + x)];
            // The image keeps red in bits 16 to 23, a COLORREF in its low byte: 0xFF8000 becomes
            // RGB(255, 128, 0).
            SetPixel(memory, int16_t(x), int16_t(y), RGB(BYTE(c >> 16), BYTE(c >> 8), BYTE(c)));
        }
    SelectObject(memory, old);
    return bitmap;
}

}  // namespace

BOOL DrawIcon(HDC dc, int16_t x, int16_t y, HICON icon) {
    const kernel::IconImage* image = picture_of(icon);
    size_t pixels = image ? size_t(image->width) * size_t(image->height) : 0;
    // Both bitmap builders index width * height entries, so arrays of another size are refused
    // here.
    if (!image || image->and_mask.size() != pixels || image->colours.size() != pixels) return FALSE;
    HDC memory = CreateCompatibleDC(dc);
    if (!memory) return FALSE;
    HBITMAP mask = mask_bitmap(*image);
    HBITMAP colours = colour_bitmap(dc, memory, *image);
    int16_t saved = SaveDC(dc);
    SetTextColor(dc, RGB(0, 0, 0));      // mask 0-bits: black, which clears
    SetBkColor(dc, RGB(255, 255, 255));  // mask 1-bits: white, which keeps
    HGDIOBJ old = SelectObject(memory, mask);
    BitBlt(dc, x, y, image->width, image->height, memory, 0, 0, SRCAND);
    SelectObject(memory, colours);
    BitBlt(dc, x, y, image->width, image->height, memory, 0, 0, SRCINVERT);
    // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
    // first.
    SelectObject(memory, old);
    RestoreDC(dc, saved);
    DeleteDC(memory);
    DeleteObject(mask);
    DeleteObject(colours);
    return TRUE;
}
