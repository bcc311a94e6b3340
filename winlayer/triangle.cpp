/*
 * Picks three corners of a rectangle by a kind that may be fixed, random or alternating with a
 * global construction count, and owns them in a heap array.
 */
#include "winlayer/triangle.h"

#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "utility/random.h"

uint32_t triangle_count = 0;

namespace {

int16_t resolve_kind(int16_t kind) {
    const bool odd = triangle_count % 2 == 1;
    if (kind == 0) {
        const double u = run_rand().uniform();
        // A draw of 0.5 gives 2 + 3 = 5.
        return int16_t(ftoi16(4 * u) + 3);
    }
    if (kind == 1) return odd ? 5 : 3;
    if (kind == 2) return odd ? 6 : 5;
    return kind;
}

}  // namespace

Triangle::Triangle(const Rect& rect, int16_t kind_) : points(new Point[3]) {
    // Counted before the kind is resolved, so the first triangle sees 1, which is odd: kind 1
    // becomes 5, and 3 for the next.
    ++triangle_count;
    kind = resolve_kind(kind_);
    const int16_t l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    switch (kind) {
        case 3: points[0] = {l, t}, points[1] = {r, b}, points[2] = {l, b}; break;
        case 4: points[0] = {r, t}, points[1] = {r, b}, points[2] = {l, b}; break;
        case 6: points[0] = {r, t}, points[1] = {r, b}, points[2] = {l, t}; break;
        default: points[0] = {l, t}, points[1] = {r, t}, points[2] = {l, b}; break;
    }
}

Triangle::~Triangle() { delete[] points; }
