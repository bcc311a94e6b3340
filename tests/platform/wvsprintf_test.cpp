/*
 * Pins down the text that 16-bit format strings produce. Most checks go through wvsprintf_text,
 * which returns a string, while the last test also calls wvsprintf, which writes into the caller's
 * buffer and returns a length. In the table tests the formatting runs while the table is being
 * built, and the loop afterwards only compares.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win16/wvsprintf.h"

namespace {

// The conversion, not the argument, sets the width. Plain integers keep 16 bits: 40000 - 65536 =
// -25536, and 0x12345 leaves 2345. With l they keep 32, and %c keeps the low byte, so 0x16B prints
// as 0x6B, 'k'.
TEST(Wvsprintf, ConversionsTakeTheirWidths) {
    struct Case {
        std::string got;
        const char* want;
    } cases[] = {
        {wvsprintf_text("%d", 40000), "-25536"},  // %d reads 16 bits
        {wvsprintf_text("%u", -1), "65535"},
        {wvsprintf_text("%ld", 40000), "40000"},
        {wvsprintf_text("%ld", int64_t(0x1'8000'0000)), "-2147483648"},
        {wvsprintf_text("%lu", -1), "4294967295"},
        {wvsprintf_text("%i|%li", -7, -7), "-7|-7"},
        {wvsprintf_text("%x %X %lx", 0xBEEF, 0xBEEF, 0x12345678), "beef BEEF 12345678"},
        {wvsprintf_text("%x", 0x12345), "2345"},
        {wvsprintf_text("%#x %#X %#x", 255, 255, 0), "0xff 0XFF 0"},
        {wvsprintf_text("%c%c", 'o', 0x16B), "ok"},
        {wvsprintf_text("%s and %s", "this", std::string("that")), "this and that"},
        {wvsprintf_text("%hd", 70000), "4464"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Width counts the sign and the 0x prefix, precision only the digits: -7 under %6.3d becomes -007
// and then gets two blanks.
TEST(Wvsprintf, FlagsWidthAndPrecision) {
    struct Case {
        std::string got;
        const char* want;
    } cases[] = {
        {wvsprintf_text("[%5d]", 42), "[   42]"},
        {wvsprintf_text("[%-5d]", 42), "[42   ]"},
        {wvsprintf_text("[%05d]", -42), "[-0042]"},
        {wvsprintf_text("[%02d-%3s-%04d]", 5, "Jan", 2001), "[05-Jan-2001]"},
        {wvsprintf_text("[%.3d]", 7), "[007]"},
        {wvsprintf_text("[%6.3d]", -7), "[  -007]"},
        {wvsprintf_text("[%.0d]", 0), "[]"},
        {wvsprintf_text("[%08lX]", 0xABC), "[00000ABC]"},
        {wvsprintf_text("[%#06x]", 0x1f), "[0x001f]"},
        {wvsprintf_text("[%.2s]", "abcdef"), "[ab]"},
        {wvsprintf_text("[%-4s|%4s]", "ab", "cd"), "[ab  |  cd]"},
        {wvsprintf_text("[%3c]", 'z'), "[  z]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Wvsprintf, OddFormatsAndArguments) {
    EXPECT_EQ(wvsprintf_text("100%% %q"), "100% q");
    EXPECT_EQ(wvsprintf_text("%d %s %d"), "0  0");  // missing arguments
    // A mismatched argument is still used up: %d consumes "text" and prints 0, then %s consumes 5
    // and prints nothing.
    EXPECT_EQ(wvsprintf_text("%d|%s", "text", 5), "0|");  // arguments of the other kind
    EXPECT_EQ(wvsprintf_text("%s", static_cast<const char*>(nullptr)), "(null)");
    EXPECT_EQ(wvsprintf_text("end %"), "end ");
    EXPECT_EQ(wvsprintf_text("no conversions"), "no conversions");
}

TEST(Wvsprintf, TheBufferHolds1023CharactersAndAZero) {
    // The filler shows whether anything is written behind the closing zero.
    std::string out(2000, '#');
    const std::string long_text(1500, 'a');
    // The full text would be 1501 characters. It is cut to 1023, at indices 0 to 1022, and the
    // returned length leaves out the zero.
    EXPECT_EQ(wvsprintf(out.data(), "%s!", long_text), 1023);
    EXPECT_EQ(out[1022], 'a');
    EXPECT_EQ(out[1023], '\0');
    EXPECT_EQ(out[1024], '#');
    EXPECT_EQ(wvsprintf(out.data(), "Cannot extend non-deletable array: %u to %u", 13, 10), 43);
    EXPECT_STREQ(out.c_str(), "Cannot extend non-deletable array: 13 to 10");
    // The limit belongs to wvsprintf alone; the string form keeps all 1500 characters.
    EXPECT_EQ(wvsprintf_text("%s", long_text).size(), 1500u);
}

}  // namespace
