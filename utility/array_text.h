// Reading arrays from text: the constructor from a bracketed String and the stream input.
// Include where these are used on an array of a type that has no instance in the library.
#pragma once

#include <cstring>
#include <istream>

#include "utility/array.h"
#include "utility/string.h"

template <class T>
Array<T>::Array(const String& text)
    requires(ElementTraits<T>::sortable)
    : count(1), base(0), owns(1), data(make(1)) {
    const char* t = text.c_str();
    const char* open = std::strchr(t, '[');
    if (!open) return;
    uint16_t n = 0;
    for (const char* p = open + 1;;) {
        const char* start = p;
        for (int depth = 0; *p; ++p) {
            if (*p == '[') ++depth;
            else if (*p == ']' && depth-- == 0) break;
            else if (*p == ',' && depth == 0) break;
        }
        if (n == count) resize(uint16_t(n + 1), 1, 1);
        const String token = text.substr(int16_t(start - t), int16_t(p - start));
        data[n++] = ElementTraits<T>::from_token(token);
        if (*p != ',' || n == 0xFFFF) break;  // "]" or the end of an unclosed text
        ++p;
    }
}

template <class T>
std::istream& operator>>(std::istream& in, Array<T>& a)
    requires(ElementTraits<T>::sortable)
{
    if (in.eof()) return in;
    constexpr std::streamsize limit = 1024;
    char line[limit + 1] = {};
    in.getline(line, limit + 1);
    if (in.fail() && !in.bad() && !in.eof() && in.gcount() == limit) in.clear();  // the rest comes next
    size_t len = std::strlen(line);
    if (len && line[len - 1] == '\r') line[--len] = 0;
    if (!line[0] || (line[0] == '/' && line[1] == '/')) return in;
    List<String> tokens;
    String(line).split(tokens, " \t\n");
    ListIter<String> it(tokens);
    int16_t k = 0;
    for (it.to_first(); it.cur; it++) a.set(k++, ElementTraits<T>::from_token(it.cur->value));
    return in;
}
