// USER's rectangle calls.
#include <algorithm>

#include "platform/win16.h"

void SetRect(RECT* rect, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    if (rect) *rect = RECT{left, top, right, bottom};
}

void SetRectEmpty(RECT* rect) { SetRect(rect, 0, 0, 0, 0); }

void CopyRect(RECT* dst, const RECT* src) {
    if (dst && src) *dst = *src;
}

BOOL IsRectEmpty(const RECT* rect) {
    // A null pointer counts as empty, as do edges that meet or are reversed.
    return (!rect || rect->right <= rect->left || rect->bottom <= rect->top) ? TRUE : FALSE;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
    // A null pointer on either side gives FALSE, even when both are null.
    return (a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom)
               ? TRUE
               : FALSE;
}

BOOL PtInRect(const RECT* rect, POINT point) {
    // The right and bottom edges lie outside: a rectangle from 0 to 10 holds 9 but not 10.
    return (rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
            point.y < rect->bottom)
               ? TRUE
               : FALSE;
}

void OffsetRect(RECT* rect, int16_t dx, int16_t dy) {
    if (!rect) return;
    rect->left = int16_t(rect->left + dx);
    rect->right = int16_t(rect->right + dx);
    rect->top = int16_t(rect->top + dy);
    rect->bottom = int16_t(rect->bottom + dy);
}

void InflateRect(RECT* rect, int16_t dx, int16_t dy) {
    if (!rect) return;
    // Each side moves by the full amount, so 10 to 20 with dx = 3 becomes 7 to 23; negative
    // amounts shrink the rectangle.
    rect->left = int16_t(rect->left - dx);
    rect->right = int16_t(rect->right + dx);
    rect->top = int16_t(rect->top - dy);
    rect->bottom = int16_t(rect->bottom + dy);
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    // Built in a local first, so dst may be the same rectangle as a or b.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        SetRectEmpty(dst);
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    // An empty rectangle is ignored whatever its coordinates, so it cannot stretch the union
    // towards its position.
    if (IsRectEmpty(a)) *dst = *b;
    else if (IsRectEmpty(b)) *dst = *a;
    else
        *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                    std::max(a->bottom, b->bottom)};
    // Reached with an empty result when both inputs are empty; dst is then set to zeros rather
    // than left with b's coordinates.
    if (IsRectEmpty(dst)) {
        SetRectEmpty(dst);
        return FALSE;
    }
    return TRUE;
}
