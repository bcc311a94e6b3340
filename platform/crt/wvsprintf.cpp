/*
 * Builds printf-style text from a format and a span of typed arguments. format_text copies plain
 * characters and, at each "%", has read_spec parse the fields, takes the next argument if the type
 * needs one, and lets format_one append the result through pad. Missing arguments still give
 * output instead of reading past the span. format_into cuts that text to a fixed limit for a
 * caller's buffer.
 */
#include "platform/win16/wvsprintf.h"

#include <cstring>

namespace crt {
namespace {

struct Spec {
    bool left = false;
    bool zero = false;
    bool alt = false;
    size_t width = 0;
    int precision = -1;  // -1: none given
    bool wide = false;   // "l": 32 bits
    char type = 0;
};

size_t read_number(const char*& p) {
    size_t n = 0;
    while (*p >= '0' && *p <= '9') {
        // Further digits are skipped once n has six, so the result stays at most 999999 and fits
        // an int.
        if (n < 100000) n = n * 10 + size_t(*p - '0');
        ++p;
    }
    return n;
}

Spec read_spec(const char*& p) {
    Spec s;
    for (;; ++p) {
        if (*p == '-') s.left = true;
        else if (*p == '0') s.zero = true;
        else if (*p == '#') s.alt = true;
        else break;
    }
    s.width = read_number(p);
    if (*p == '.') {
        ++p;
        // A "." without digits gives precision 0, which is not the same as none given.
        s.precision = int(read_number(p));
    }
    if (*p == 'l' || *p == 'L') {
        s.wide = true;
        ++p;
    } else if (*p == 'h' || *p == 'H') {
        ++p;
    }
    s.type = *p;
    // A format ending inside a spec leaves p on the terminator, so the caller's loop stops.
    if (*p) ++p;
    return s;
}

// Writes body padded to the width; zeros go after the sign or the 0x prefix.
void pad(std::string& out, const Spec& s, std::string_view prefix, std::string_view body, bool zeros) {
    const size_t len = prefix.size() + body.size();
    const size_t fill = s.width > len ? s.width - len : 0;
    if (!s.left && !zeros) out.append(fill, ' ');
    out.append(prefix);
    if (!s.left && zeros) out.append(fill, '0');
    out.append(body);
    if (s.left) out.append(fill, ' ');
}

// Digits come out lowest first and are reversed at the end. Value 7 with precision 3 gives "007";
// value 0 gives "0" without a precision but nothing with precision 0.
std::string digits(uint64_t v, unsigned radix, bool upper, int precision) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string d;
    for (; v; v /= radix) d.push_back(set[v % radix]);
    if (precision < 0 && d.empty()) d.push_back('0');
    if (precision > 0 && d.size() < size_t(precision)) d.append(size_t(precision) - d.size(), '0');
    return std::string(d.rbegin(), d.rend());
}

void format_number(std::string& out, const Spec& s, int64_t raw) {
    const bool is_signed = s.type == 'd' || s.type == 'i';
    const bool hex = s.type == 'x' || s.type == 'X';
    uint64_t magnitude;
    bool negative = false;
    if (is_signed) {
        // Without "l" only the low 16 bits count: 65535 prints as -1 with %d. Held in 64 bits,
        // even the lowest 32-bit value can be negated.
        const int64_t v = s.wide ? int64_t(int32_t(uint32_t(raw))) : int64_t(int16_t(uint16_t(raw)));
        negative = v < 0;
        magnitude = negative ? uint64_t(-v) : uint64_t(v);
    } else {
        magnitude = s.wide ? uint64_t(uint32_t(raw)) : uint64_t(uint16_t(raw));
    }
    std::string prefix = negative ? "-" : "";
    if (hex && s.alt && magnitude != 0) prefix += s.type == 'x' ? "0x" : "0X";
    const std::string body = digits(magnitude, hex ? 16 : 10, s.type == 'X', s.precision);
    // A precision turns zero fill off. "%05d" of -42 has prefix "-", body "42" and two zeros
    // between: "-0042".
    pad(out, s, prefix, body, s.zero && s.precision < 0);
}

void format_one(std::string& out, const Spec& s, const FormatArg* arg) {
    switch (s.type) {
    case 'd': case 'i': case 'u': case 'x': case 'X':
        format_number(out, s, arg ? arg->number() : 0);
        break;
    case 'c': {
        const char c = char(uint8_t(arg ? arg->number() : 0));
        pad(out, s, "", std::string_view(&c, 1), s.zero);
        break;
    }
    case 's': {
        // A missing or non-text argument prints as empty, a null text as "(null)".
        const char* text = !arg ? "" : !arg->is_text() ? "" : arg->text() ? arg->text() : "(null)";
        std::string_view body(text);
        if (s.precision >= 0 && body.size() > size_t(s.precision)) body = body.substr(0, size_t(s.precision));
        pad(out, s, "", body, s.zero);
        break;
    }
    default:
        // An unknown type prints as itself, without its width: "%5q" gives "q".
        if (s.type) out.push_back(s.type);
        break;
    }
}

// strchr also finds the terminator, so type 0 needs its own test.
bool takes_argument(char type) { return std::strchr("diuxXcs", type) != nullptr && type != 0; }

}  // namespace

std::string format_text(const char* format, std::span<const FormatArg> args) {
    std::string out;
    if (!format) return out;
    size_t next = 0;
    for (const char* p = format; *p;) {
        if (*p != '%') {
            out.push_back(*p++);
            continue;
        }
        ++p;
        if (*p == '%') {
            out.push_back(*p++);
            continue;
        }
        const Spec s = read_spec(p);
        const FormatArg* arg = nullptr;
        if (takes_argument(s.type)) {
            if (next < args.size()) arg = &args[next];
            ++next;
        }
        format_one(out, s, arg);
    }
    return out;
}

int16_t format_into(char* out, const char* format, std::span<const FormatArg> args) {
    const std::string text = format_text(format, args);
    // Leaves room for the terminator, which the returned count excludes; out must hold n + 1
    // bytes.
    const size_t n = text.size() < wvsprintf_limit - 1 ? text.size() : wvsprintf_limit - 1;
    std::memcpy(out, text.data(), n);
    out[n] = 0;
    return int16_t(n);
}

}  // namespace crt
