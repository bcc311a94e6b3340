// wvsprintf: Windows' formatter, type-safe (%d/%u take 16-bit values, %ld/%lu 32-bit).
//
// The arguments are typed values rather than a stack of words. A conversion takes the next
// argument: %d, %i, %u, %x, %X and %c use its low 16 bits (%c its low byte), the same with
// "l" (%ld, %li, %lu, %lx, %lX) its low 32 bits, %s its text. Flags "-" (left-justify),
// "0" (pad with zeros) and "#" (0x or 0X before hexadecimal), a width and a precision (the
// most characters of a string, the fewest digits of a number) are read as Windows read
// them; "%%" writes "%", any other character after "%" is written as it stands. A missing
// argument, or one of the other kind, formats as 0 or as the empty text; a null text
// as "(null)".
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/win16/types.h"

namespace crt {

// One argument of a format: an integer or a text.
class FormatArg {
public:
    template <std::integral I>
    FormatArg(I value) : is_text_(false), number_(static_cast<int64_t>(value)) {}
    FormatArg(const char* text) : is_text_(true), text_(text) {}
    FormatArg(char* text) : is_text_(true), text_(text) {}
    FormatArg(const std::string& text) : is_text_(true), text_(text.c_str()) {}

    bool is_text() const { return is_text_; }
    int64_t number() const { return is_text_ ? 0 : number_; }
    const char* text() const { return is_text_ ? text_ : ""; }

private:
    bool is_text_;
    int64_t number_ = 0;
    const char* text_ = nullptr;
};

// The whole formatted text, however long.
std::string format_text(const char* format, std::span<const FormatArg> args);

// Windows' output buffer holds 1024 bytes with the terminating zero.
constexpr size_t wvsprintf_limit = 1024;

// Formats into out (at least wvsprintf_limit bytes); returns the characters stored.
int16_t format_into(char* out, const char* format, std::span<const FormatArg> args);

}  // namespace crt

// wvsprintf(out, format, args...): out receives at most 1023 characters and a zero; the
// result is the number of characters stored.
template <class... A>
int16_t wvsprintf(char* out, const char* format, const A&... args) {
    const crt::FormatArg list[] = {crt::FormatArg(args)..., crt::FormatArg(0)};
    return crt::format_into(out, format, std::span<const crt::FormatArg>(list, sizeof...(A)));
}

// The same formatting without the length limit, for text the layer's caller keeps whole.
template <class... A>
std::string wvsprintf_text(const char* format, const A&... args) {
    const crt::FormatArg list[] = {crt::FormatArg(args)..., crt::FormatArg(0)};
    return crt::format_text(format, std::span<const crt::FormatArg>(list, sizeof...(A)));
}
