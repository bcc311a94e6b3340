// A memory device context for work off the screen: compatible with a device context, the
// display palette selected (not forced into the background) and realised in it, and a
// bitmap of a given size compatible with that device context selected into it. The bitmap
// is deselected and deleted and the memory context deleted when the canvas goes, on every
// path.
#pragma once

#include <cstdint>

#include "platform/win16/gdi.h"

class MemoryCanvas {
public:
    MemoryCanvas(HDC dc, int16_t width, int16_t height);
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;
    ~MemoryCanvas();

    // 1 when the memory context and its bitmap were made.
    int16_t ready() const { return bitmap != 0; }

    HDC mem = 0;
    HBITMAP bitmap = 0;

private:
    HGDIOBJ old = 0;
};
