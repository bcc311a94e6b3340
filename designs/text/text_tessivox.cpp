#include "designs/text/text_tessivox.h"

#include <cstring>
#include <utility>

#include "platform/win16/convert.h"
#include "utility/random.h"

namespace {

// Every printable character other than a letter, a digit or the space, in code order.
constexpr char punctuation[] = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
constexpr char vowels[] = "aeiou";

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
char lower(char c) { return is_upper(c) ? char(c - 'A' + 'a') : c; }
char upper(char c) { return is_lower(c) ? char(c - 'a' + 'A') : c; }
bool is_vowel(char c) { return c != 0 && std::strchr(vowels, c) != nullptr; }
// Of a printable lower-case form: the punctuation that the effect may replace, all of it
// but * = _ and `.
bool is_punctuation(char c) {
    return !is_digit(c) && !is_lower(c) && c != ' ' && std::strchr("*=_`", c) == nullptr;
}

bool chance(Random& rand, double p) {
    const double u = rand.uniform();
    return u < p;
}

// One of count characters, uniformly.
char pick(Random& rand, const char* from, int16_t count) {
    const double u = rand.uniform();
    return from[ftoi16(u * count)];
}

// The character c at a place whose following character (in the text being read) is *next,
// or which ends the text when next is null. r is its replacement; a swap also moves c
// into the following place. Answers whether the character is dropped.
bool rework(Random& rand, char c, char* next, char& r) {
    const auto swap = [&] {
        r = *next;
        *next = c;
    };
    const char lc = lower(c);
    if (lc == ' ') return chance(rand, 0.025);
    if (is_punctuation(lc)) {
        if (chance(rand, 0.1)) r = pick(rand, punctuation, 32);
    } else if (is_digit(lc)) {
        if (next && is_digit(*next) && chance(rand, 0.05)) swap();
    } else if (is_vowel(lc)) {
        if (next && is_vowel(*next) && chance(rand, 0.05)) swap();
        if (chance(rand, 0.05)) r = pick(rand, vowels, 5);
    } else {
        if (chance(rand, 0.025)) r = pick(rand, "abcdefghijklmnopqrstuvwxyz", 26);
        if (is_upper(c) && chance(rand, 0.05)) r = upper(r);
        else if (is_lower(c) && chance(rand, 0.001)) r = upper(r);
        if (next && (chance(rand, 0.025) || (is_vowel(*next) && chance(rand, 0.075)))) swap();
    }
    return false;
}

// One pass: the new text, at most text_message_limit characters.
std::string pass(Random& rand, std::string text) {
    std::string out;
    const size_t n = text.size();
    for (size_t i = 0; i < n && out.size() < text_message_limit; ++i) {
        const char c = text[i];
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code > 126) {
            out += c;
            continue;
        }
        char* next = i + 1 < n ? &text[i + 1] : nullptr;
        char r = c;
        bool dropped = next && *next == c && chance(rand, 0.1);
        if (chance(rand, 0.005)) dropped = true;
        if (!dropped) dropped = rework(rand, c, next, r);
        const bool twice = chance(rand, 0.005);
        if (dropped) continue;
        out += r;
        if (twice && out.size() < text_message_limit) out += r;
    }
    return out;
}

}  // namespace

void tessivox(Random& rand, std::string& message) {
    const double u = rand.uniform();
    const int16_t passes = int16_t(ftoi16(u * 3) + 1);
    for (int16_t k = 0; k < passes; ++k) {
        std::string scrambled = pass(rand, message);
        if (!scrambled.empty()) message = std::move(scrambled);
    }
}
