/*
 * Splits a control's text into what is shown and which character is underlined.
 */
#include "platform/user/dialog/mnemonic.h"

namespace user::dialog {

PrefixedText strip_prefix(std::string_view text) {
    PrefixedText out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone "&" at the end is kept; of several marks the first sets the underline.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && out.underline < 0) out.underline = int(out.shown.size());
        }
        out.shown += text[i];
    }
    return out;
}

char mnemonic_of(std::string_view text) {
    PrefixedText p = strip_prefix(text);
    return p.underline < 0 ? 0 : upper_ansi(p.shown[size_t(p.underline)]);
}

char upper_ansi(char c) {
    auto u = static_cast<unsigned char>(c);
    // 0xF7 is the division sign, and the capital of 0xFF does not lie 0x20 below it.
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u != 0xF7 && u != 0xFF)) return char(u - 0x20);
    return c;
}

}  // namespace user::dialog
