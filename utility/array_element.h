// What an array does with its elements, per element type: equality, text form and, for
// the types that can be sorted, their order.
#pragma once

#include <ostream>
#include <type_traits>

#include "utility/complex.h"

template <class T>
class Array;
class String;

// The general rule: equality and the stream's own text form; no sorting.
template <class T>
struct ElementTraits {
    static bool equal(const T& a, const T& b) { return bool(a == b); }
    static void print(std::ostream& out, const T& v) { out << v; }
    // Whether the array offers sorting and reading from text.
    static constexpr bool sortable = false;
    // Whether sorting compares values (otherwise every comparison is false).
    static constexpr bool ordered = false;
};

// 16-bit integers, 16-bit unsigned integers and floats are ordered by value and read
// from a token by the decimal conversion (integers truncated, their low 16 bits kept).
template <class T>
struct OrderedElement {
    static bool equal(const T& a, const T& b) { return a == b; }
    static void print(std::ostream& out, const T& v) { out << v; }
    static constexpr bool sortable = true;
    static constexpr bool ordered = true;
    static T from_token(const String& token);
};
template <>
int16_t OrderedElement<int16_t>::from_token(const String& token);
template <>
uint16_t OrderedElement<uint16_t>::from_token(const String& token);
template <>
float OrderedElement<float>::from_token(const String& token);
template <>
struct ElementTraits<int16_t> : OrderedElement<int16_t> {};
template <>
struct ElementTraits<uint16_t> : OrderedElement<uint16_t> {};
template <>
struct ElementTraits<float> : OrderedElement<float> {};

// A complex number prints as "(" real ", " imaginary ")".
template <>
struct ElementTraits<complex> {
    static bool equal(const complex& a, const complex& b) { return a == b; }
    static void print(std::ostream& out, const complex& v) { out << "(" << v.real() << ", " << v.imag() << ")"; }
    static constexpr bool sortable = false;
    static constexpr bool ordered = false;
};

// Arrays of arrays: nested equality and text; sortable (without order) when the inner
// element type reads from text.
template <class U>
struct ElementTraits<Array<U>> {
    static bool equal(const Array<U>& a, const Array<U>& b) { return a == b; }
    static void print(std::ostream& out, const Array<U>& v) { v.print(out); }
    static constexpr bool sortable = ElementTraits<U>::ordered;
    static constexpr bool ordered = false;
    static Array<U> from_token(const String& token) { return Array<U>(token); }
};
