// The heap sort of the library's arrays. It is not stable: equal items end in the order
// its steps give, and the rankings of equal probabilities depend on that order.
#pragma once

#include <cstdint>

// Sorts item(1) .. item(n), where item(p) is items[p - 1], so that before(a, b) holds for
// no pair in the wrong order.
template <class Item, class Before>
void heap_sort(Item* items, int32_t n, Before before) {
    if (n < 2) return;
    int32_t l = n / 2 + 1;
    int32_t r = n;
    auto sift = [&](const Item t) {
        int32_t i = l;
        int32_t j = 2 * l;
        while (j <= r) {
            if (j < r && before(items[j - 1], items[j])) ++j;
            if (before(t, items[j - 1])) {
                items[i - 1] = items[j - 1];
                i = j;
                j *= 2;
            } else {
                j = r + 1;
            }
        }
        items[i - 1] = t;
    };
    for (;;) {
        if (l > 1) {
            --l;
            sift(items[l - 1]);
            continue;
        }
        const Item t = items[r - 1];
        items[r - 1] = items[0];
        if (--r == 1) {
            items[0] = t;
            return;
        }
        sift(t);
    }
}
