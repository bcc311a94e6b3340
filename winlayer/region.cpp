/*
 * Keeps at most one GDI region per holder: each setter releases the old one before creating its
 * successor.
 */
#include "winlayer/region.h"

#include "platform/win16/gdi.h"

Region::~Region() { release(); }

void Region::release() {
    if (handle) DeleteObject(handle);
    // Zeroed so that a later release does not delete the same region twice.
    handle = 0;
}

void Region::set_polygon(const Point* points, int16_t count, int16_t fill_mode) {
    release();
    handle = CreatePolygonRgn(points, count, fill_mode);
}

void Region::set_ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    release();
    handle = CreateEllipticRgn(left, top, right, bottom);
}
