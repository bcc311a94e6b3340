// Mnemonics: "&x" in a control's text underlines x and makes Alt+x (or x alone, where the
// focus takes no characters) choose the control; "&&" is a plain "&".
#pragma once

#include <string>
#include <string_view>

namespace user::dialog {

struct PrefixedText {
    std::string shown;   // the text without its prefix marks
    int underline = -1;  // index in `shown` of the underlined character, or -1
};

PrefixedText strip_prefix(std::string_view text);
// The mnemonic's character in upper case, 0 when the text has none.
char mnemonic_of(std::string_view text);
// Upper case of a Windows ANSI character (Latin-1 letters too).
char upper_ansi(char c);

}  // namespace user::dialog
