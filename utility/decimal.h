// The standard decimal conversion of the run-time's atof: leading white space skipped, the
// longest prefix that reads as a decimal number (sign, digits, point, exponent), 0 when
// there is none.
#pragma once

double decimal_value(const char* text);
