// The value stack of the formula machines: its capacity is the count of its items.
#pragma once

#include <cstdint>

#include "utility/array.h"

template <class T>
class Stack {
public:
    explicit Stack(uint16_t capacity) : items(capacity, 0) {}
    Stack(const Stack& other) = default;
    virtual ~Stack() = default;
    // Unless it is the same stack: the items assigned and the top copied.
    virtual Stack& operator=(const Stack& other) {
        if (this != &other) {
            items = other.items;
            top = other.top;
        }
        return *this;
    }

    int16_t depth() const { return int16_t(top + 1); }
    // A push past the capacity is ignored.
    void push(const T& v) {
        if (top + 1 < items.count) items.data[++top] = v;
    }
    // A pop of an empty stack leaves it empty.
    void pop() {
        if (top >= 0) --top;
    }
    T& top_item() { return items.data[top]; }
    T& below_top() { return items.data[top - 1]; }

    Array<T> items;
    int16_t top = -1;
};
