/*
 * Wraps one GDI region handle and combines into it in place: the held region is the left operand
 * and also receives the result. Rectangle overloads build a temporary region and pass on its
 * handle. After release() or a move the handle is 0, and the destructor deletes nothing.
 */
#include "platform/user/region.h"

namespace user {

Region::Region() : h_(CreateRectRgn(0, 0, 0, 0)) {}
Region::Region(const RECT& r) : h_(CreateRectRgnIndirect(&r)) {}
Region::~Region() {
    if (h_) DeleteObject(h_);
}

Region& Region::operator=(Region&& other) noexcept {
    // Without this test, a self-move would delete the handle it is about to keep.
    if (this != &other) {
        if (h_) DeleteObject(h_);
        h_ = other.h_;
        other.h_ = 0;
    }
    return *this;
}

HRGN Region::release() {
    HRGN h = h_;
    h_ = 0;
    return h;
}

void Region::set(const RECT& r) { SetRectRgn(h_, r.left, r.top, r.right, r.bottom); }
void Region::copy_from(HRGN other) { CombineRgn(h_, other, 0, RGN_COPY); }
void Region::unite(HRGN other) { CombineRgn(h_, h_, other, RGN_OR); }
void Region::intersect(HRGN other) { CombineRgn(h_, h_, other, RGN_AND); }
void Region::subtract(HRGN other) { CombineRgn(h_, h_, other, RGN_DIFF); }

void Region::intersect(const RECT& r) {
    Region other(r);
    intersect(other.handle());
}

void Region::subtract(const RECT& r) {
    Region other(r);
    subtract(other.handle());
}

void Region::offset(int16_t dx, int16_t dy) { OffsetRgn(h_, dx, dy); }

bool Region::is_empty() const {
    RECT r;
    return GetRgnBox(h_, &r) == NULLREGION || r.left >= r.right || r.top >= r.bottom;
}

RECT Region::box() const {
    // Zeroed first, so the box has defined values even if GDI writes none.
    RECT r{0, 0, 0, 0};
    GetRgnBox(h_, &r);
    return r;
}

}  // namespace user
