/*
 * Turns text tokens into array elements through one decimal conversion; both integer types then
 * pass through ftou16, and int16_t reinterprets those 16 bits, so 65535 becomes -1.
 */
#include "utility/array_element.h"

#include "platform/win16/convert.h"
#include "utility/decimal.h"
#include "utility/string.h"

template <>
int16_t OrderedElement<int16_t>::from_token(const String& token) {
    return int16_t(ftou16(decimal_value(token.c_str())));
}

template <>
uint16_t OrderedElement<uint16_t>::from_token(const String& token) {
    return ftou16(decimal_value(token.c_str()));
}

template <>
float OrderedElement<float>::from_token(const String& token) {
    return float(decimal_value(token.c_str()));
}
