/*
 * Marks off the longest prefix that is a decimal number by hand and passes just those characters
 * to strtod.
 */
#include "utility/decimal.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double decimal_value(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    bool digits = false;
    while (digit(*p)) ++p, digits = true;
    if (*p == '.') {
        ++p;
        while (digit(*p)) ++p, digits = true;
    }
    if (!digits) return 0;
    if (*p == 'e' || *p == 'E') {
        // The exponent counts when a digit follows its optional sign: in "2e+" p stays at the e
        // and the value is 2.
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        if (digit(*q)) {
            while (digit(*q)) ++q;
            p = q;
        }
    }
    // strtod alone would also read hexadecimal numbers, "inf" and "nan".
    return std::strtod(std::string(start, p).c_str(), nullptr);
}
