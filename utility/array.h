// The dynamic array of the library: a first index that need not be 0, growth to exactly
// the size asked (never spare room), copies by value. Element i is data[i - base]; element
// access has no check and no growth, and code reads and writes count, base and data
// directly.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

#include "utility/array_element.h"
#include "utility/heap_sort.h"
#include "utility/report.h"

// The shape of every default-constructed array: count and first index. Every matrix
// construction sets them to its column shape and nothing restores them.
extern uint16_t array_default_count;
extern int16_t array_default_base;

template <class T>
class Array {
public:
    // An owning array of the default shape.
    Array() : count(array_default_count), base(array_default_base), owns(1), data(make(count)) {}
    // An owning array of n elements whose first index is first.
    explicit Array(uint16_t n, int16_t first = 0) : count(n), base(first), owns(1), data(make(n)) {}
    // A copy of other (n = -1), or of its n elements from index start; the copy keeps
    // other's first index either way.
    Array(const Array& other, int16_t start = 0, int16_t n = -1);
    // An array of the bracketed text "[e0, e1, ...]", one element per token (at least one),
    // first index 0; text outside the outer brackets is ignored.
    explicit Array(const String& text)
        requires(ElementTraits<T>::sortable);
    ~Array() {
        if (owns == 1) delete[] data;
    }

    // An array over storage of another owner: it never grows, shrinks or frees it.
    static Array borrow(T* storage, uint16_t n, int16_t first) { return Array(storage, n, first); }

    T& operator[](int32_t i) { return data[i - base]; }
    const T& operator[](int32_t i) const { return data[i - base]; }

    // Stores value at index i, growing an owning array to exactly i + 1 - base elements
    // when i lies past the end; an index below base stores nothing.
    void set(int16_t i, const T& value);
    // 1 when counts, first indices and all elements are equal, else 0.
    int16_t operator==(const Array& other) const;
    void fill(const T& value);
    // Assigns value to indices start .. start + n - 1 that lie inside the array.
    void fill_range(int16_t start, uint16_t n, const T& value);
    // Equal counts: element by element, keeping base, owns and storage; otherwise a fresh
    // owning copy of other (a non-owning target leaves its storage to its owner).
    Array& operator=(const Array& other);
    // Owning: new storage of n elements when count < n, or when exact is set and count
    // differs; keep copies what fits. Non-owning: reports growth, never changes.
    void resize(uint16_t n, int16_t keep, int16_t exact);
    // "[" elements separated by ", " "]".
    void print(std::ostream& out) const;
    // Fills index with the indices of the elements in sorted order, ascending when the
    // flag is set, descending when 0; the array itself is unchanged.
    void sort_index(Array<int16_t>& index, int16_t ascending) const
        requires(ElementTraits<T>::sortable);
    // Orders the elements in place.
    void sort(int16_t ascending)
        requires(ElementTraits<T>::sortable);

    uint16_t count;
    int16_t base;
    int16_t owns;
    T* data;

private:
    Array(T* storage, uint16_t n, int16_t first) : count(n), base(first), owns(0), data(storage) {}
    static T* make(uint16_t n) { return new T[n](); }
    // Fresh storage holding copies of from[0] .. from[n - 1].
    static T* copy_of(const T* from, uint16_t n) {
        T* fresh = make(n);
        for (int32_t j = 0; j < n; ++j) fresh[j] = from[j];
        return fresh;
    }
};

template <class T>
std::ostream& operator<<(std::ostream& out, const Array<T>& a) {
    a.print(out);
    return out;
}

// Reads one line of at most 1024 characters; its k-th whitespace-separated token becomes
// the element at index k (Array::set), unless the line is empty or a "//" comment.
template <class T>
std::istream& operator>>(std::istream& in, Array<T>& a)
    requires(ElementTraits<T>::sortable);

// Whether a comes before b in a sort of the given direction.
template <class T>
bool sorts_before(const T& a, const T& b, int16_t ascending) {
    if constexpr (ElementTraits<T>::ordered) return ascending ? a < b : b < a;
    else return false;
}

template <class T>
Array<T>::Array(const Array& other, int16_t start, int16_t n)
    : count(n == -1 ? other.count : uint16_t(n)),
      base(other.base),
      owns(1),
      data(copy_of(other.data + (n == -1 ? 0 : int32_t(start) - other.base), count)) {}

template <class T>
void Array<T>::set(int16_t i, const T& value) {
    if (i < base) return;
    const int32_t k = int32_t(i) - base;
    if (k < count) {
        data[k] = value;
        return;
    }
    if (k >= 0xFFFF) return;  // no array of 16-bit count reaches it
    const T copy(value);      // value may be an element of this array, about to be freed
    resize(uint16_t(k + 1), 1, 1);
    if (k < count) data[k] = copy;
}

template <class T>
int16_t Array<T>::operator==(const Array& other) const {
    if (count != other.count || base != other.base) return 0;
    for (int32_t j = 0; j < count; ++j)
        if (!ElementTraits<T>::equal(data[j], other.data[j])) return 0;
    return 1;
}

template <class T>
void Array<T>::fill(const T& value) {
    for (int32_t j = 0; j < count; ++j) data[j] = value;
}

template <class T>
void Array<T>::fill_range(int16_t start, uint16_t n, const T& value) {
    const int32_t from = start > base ? start : base;
    const int32_t end = int32_t(start) + n;
    const int32_t limit = int32_t(base) + count;
    for (int32_t i = from; i < (end < limit ? end : limit); ++i) data[i - base] = value;
}

template <class T>
Array<T>& Array<T>::operator=(const Array& other) {
    if (this == &other) return *this;
    if (count == other.count) {
        for (int32_t j = 0; j < count; ++j) data[j] = other.data[j];
        return *this;
    }
    T* fresh = copy_of(other.data, other.count);
    if (owns == 1) delete[] data;
    count = other.count;
    base = other.base;
    owns = 1;
    data = fresh;
    return *this;
}

template <class T>
void Array<T>::resize(uint16_t n, int16_t keep, int16_t exact) {
    if (owns != 1) {
        if (count < n) report("Array", "Cannot extend non-deletable array: %u to %u", n, count);
        return;
    }
    if (!(count < n || (exact && count != n))) return;
    T* fresh = make(n);
    if (keep)
        for (int32_t j = 0; j < (count < n ? count : n); ++j) fresh[j] = data[j];
    delete[] data;
    count = n;
    data = fresh;
}

template <class T>
void Array<T>::print(std::ostream& out) const {
    out << "[";
    for (int32_t j = 0; j < count; ++j) {
        if (j) out << ", ";
        ElementTraits<T>::print(out, data[j]);
    }
    out << "]";
}

template <class T>
void Array<T>::sort_index(Array<int16_t>& index, int16_t ascending) const
    requires(ElementTraits<T>::sortable)
{
    if (count == 0) {
        index.resize(0, 0, 1);
        return;
    }
    if (count == 1) {
        if (index.count == 0) index.resize(1, 1, 0);
        if (index.count > 0) index.data[0] = base;
        return;
    }
    index.resize(count, 0, 1);
    if (index.count < count) return;  // an index array that could not grow
    Array<int32_t> perm(count);
    for (int32_t p = 1; p <= count; ++p) perm.data[p - 1] = p;
    heap_sort(perm.data, count, [&](int32_t a, int32_t b) { return sorts_before(data[a - 1], data[b - 1], ascending); });
    for (int32_t p = 1; p <= count; ++p) index.data[p - 1] = int16_t(base + perm.data[p - 1] - 1);
}

template <class T>
void Array<T>::sort(int16_t ascending)
    requires(ElementTraits<T>::sortable)
{
    heap_sort(data, count, [&](const T& a, const T& b) { return sorts_before(a, b, ascending); });
}
