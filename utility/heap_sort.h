// The heap sort of the library's arrays. It is not stable: equal items end in the order
// its steps give, and the rankings of equal probabilities depend on that order.
#pragma once

#include <cstdint>

// Puts t at position l of the heap item(l) .. item(r), moving it down past larger children.
template <class Item, class Before>
void heap_sift(Item* items, int32_t l, int32_t r, const Item t, Before& before) {
    int32_t i = l;
    int32_t j = 2 * l;
    while (j <= r) {
        if (j < r && before(items[j - 1], items[j])) ++j;
        if (!before(t, items[j - 1])) break;
        items[i - 1] = items[j - 1];
        i = j;
        j *= 2;
    }
    items[i - 1] = t;
}

// Sorts item(1) .. item(n), where item(p) is items[p - 1], so that before(a, b) holds for
// no pair in the wrong order.
template <class Item, class Before>
void heap_sort(Item* items, int32_t n, Before before) {
    for (int32_t l = n / 2; l >= 1; --l) heap_sift(items, l, n, items[l - 1], before);
    // Each step moves the heap's top behind the heap of r elements, which then shrinks.
    for (int32_t r = n; r > 1; --r) {
        const Item t = items[r - 1];
        items[r - 1] = items[0];
        if (r == 2) items[0] = t;
        else heap_sift(items, 1, r - 1, t, before);
    }
}
