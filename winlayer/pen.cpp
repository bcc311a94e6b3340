/*
 * Settles a pen's width and style, creates the GDI pen from them once, and deletes it with its
 * holder.
 */
#include "winlayer/pen.h"

#include "utility/app_hooks.h"
#include "utility/random.h"

namespace {

int16_t pen_width(int16_t width) {
    if (width == -1) return int16_t(run_rand().range(30, 5) + 1);
    return width <= 0 ? int16_t(1) : width;
}

}  // namespace

Pen::Pen(const Colour& colour, int16_t width_, int16_t style_) : width(pen_width(width_)), style(style_) {
    handle = CreatePen(style, width, colour.value);
}

// Members initialise in declaration order, so a random width is drawn before the style.
Pen::Pen(int16_t width_) : width(pen_width(width_)), style(run_rand().range(5, 4)) {
    handle = CreatePen(style, width, RGB(255, 255, 255));
}

Pen::~Pen() { DeleteObject(handle); }
