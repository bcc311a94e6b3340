/*
 * Reads the text in one pass, summing unsigned so that overflow wraps, and applies the sign at the
 * end.
 */
#include "app/whole_number.h"

int32_t whole_number(const char* text) {
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    uint32_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) value = value * 10u + uint32_t(*p - '0');
    return int32_t(negative ? 0u - value : value);
}
