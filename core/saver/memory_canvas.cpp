/*
 * Builds the canvas in stages, each depending on the one before, and undoes in reverse just the
 * stages that succeeded.
 */
#include "core/saver/memory_canvas.h"

#include "winlayer/display.h"
#include "winlayer/palette.h"

MemoryCanvas::MemoryCanvas(HDC dc, int16_t width, int16_t height) : mem(CreateCompatibleDC(dc)) {
    if (!mem) return;
    const Palette* palette = display.palette;
    if (palette && palette->handle) {
        SelectPalette(mem, palette->handle, FALSE);
        RealizePalette(mem);
    }
    // Made from dc because a new memory context holds a monochrome bitmap, and one compatible with
    // it would be monochrome too.
    bitmap = CreateCompatibleBitmap(dc, width, height);
    if (bitmap) old = SelectObject(mem, bitmap);
}

MemoryCanvas::~MemoryCanvas() {
    if (bitmap) {
        SelectObject(mem, old);
        DeleteObject(bitmap);
    }
    if (mem) DeleteDC(mem);
}
