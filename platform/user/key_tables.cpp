// The US keyboard: scan codes of the virtual keys and the characters keys type.
#include <cstring>

#include "platform/user/input.h"

namespace user {
namespace {

// Scan codes alone are not unique: VK_HOME and keypad 7 both have 0x47 and differ just in
// `extended`.
struct ScanEntry {
    uint8_t vk;
    uint8_t scan;
    bool extended;
};

// Scan codes of the PC keyboard (set 1).
constexpr ScanEntry scan_table[] = {
    {VK_ESCAPE, 0x01, false}, {'1', 0x02, false}, {'2', 0x03, false}, {'3', 0x04, false},
    {'4', 0x05, false}, {'5', 0x06, false}, {'6', 0x07, false}, {'7', 0x08, false},
    {'8', 0x09, false}, {'9', 0x0A, false}, {'0', 0x0B, false}, {VK_OEM_MINUS, 0x0C, false},
    {VK_OEM_PLUS, 0x0D, false}, {VK_BACK, 0x0E, false}, {VK_TAB, 0x0F, false},
    {'Q', 0x10, false}, {'W', 0x11, false}, {'E', 0x12, false}, {'R', 0x13, false},
    {'T', 0x14, false}, {'Y', 0x15, false}, {'U', 0x16, false}, {'I', 0x17, false},
    {'O', 0x18, false}, {'P', 0x19, false}, {VK_OEM_4, 0x1A, false}, {VK_OEM_6, 0x1B, false},
    {VK_RETURN, 0x1C, false}, {VK_CONTROL, 0x1D, false}, {'A', 0x1E, false},
    {'S', 0x1F, false}, {'D', 0x20, false}, {'F', 0x21, false}, {'G', 0x22, false},
    {'H', 0x23, false}, {'J', 0x24, false}, {'K', 0x25, false}, {'L', 0x26, false},
    {VK_OEM_1, 0x27, false}, {VK_OEM_7, 0x28, false}, {VK_OEM_3, 0x29, false},
    {VK_SHIFT, 0x2A, false}, {VK_OEM_5, 0x2B, false}, {'Z', 0x2C, false}, {'X', 0x2D, false},
    {'C', 0x2E, false}, {'V', 0x2F, false}, {'B', 0x30, false}, {'N', 0x31, false},
    {'M', 0x32, false}, {VK_OEM_COMMA, 0x33, false}, {VK_OEM_PERIOD, 0x34, false},
    {VK_OEM_2, 0x35, false}, {VK_MULTIPLY, 0x37, false}, {VK_MENU, 0x38, false},
    {VK_SPACE, 0x39, false}, {VK_CAPITAL, 0x3A, false}, {VK_F1, 0x3B, false},
    {VK_F2, 0x3C, false}, {VK_F3, 0x3D, false}, {VK_F4, 0x3E, false}, {VK_F5, 0x3F, false},
    {VK_F6, 0x40, false}, {VK_F7, 0x41, false}, {VK_F8, 0x42, false}, {VK_F9, 0x43, false},
    {VK_F10, 0x44, false}, {VK_NUMLOCK, 0x45, false}, {VK_SCROLL, 0x46, false},
    {VK_NUMPAD0 + 7, 0x47, false}, {VK_NUMPAD0 + 8, 0x48, false}, {VK_NUMPAD0 + 9, 0x49, false},
    {VK_SUBTRACT, 0x4A, false}, {VK_NUMPAD0 + 4, 0x4B, false}, {VK_NUMPAD0 + 5, 0x4C, false},
    {VK_NUMPAD0 + 6, 0x4D, false}, {VK_ADD, 0x4E, false}, {VK_NUMPAD0 + 1, 0x4F, false},
    {VK_NUMPAD0 + 2, 0x50, false}, {VK_NUMPAD0 + 3, 0x51, false}, {VK_NUMPAD0, 0x52, false},
    {VK_DECIMAL, 0x53, false}, {VK_OEM_102, 0x56, false}, {VK_F11, 0x57, false},
    {VK_F12, 0x58, false}, {VK_HOME, 0x47, true}, {VK_UP, 0x48, true}, {VK_PRIOR, 0x49, true},
    {VK_LEFT, 0x4B, true}, {VK_RIGHT, 0x4D, true}, {VK_END, 0x4F, true}, {VK_DOWN, 0x50, true},
    {VK_NEXT, 0x51, true}, {VK_INSERT, 0x52, true}, {VK_DELETE, 0x53, true},
    {VK_DIVIDE, 0x35, true}, {VK_SNAPSHOT, 0x37, true}, {VK_PAUSE, 0x45, false},
};

// Unshifted and shifted characters of the keys that type one, by virtual key.
struct CharEntry {
    uint8_t vk;
    char plain;
    char shifted;
};
// Letters, keypad digits and the keypad's decimal key are missing here because their characters
// depend on Caps Lock or Num Lock; us_char_of works them out before it searches this table.
constexpr CharEntry char_table[] = {
    {'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'}, {'5', '5', '%'},
    {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('}, {'0', '0', ')'},
    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PLUS, '=', '+'}, {VK_OEM_4, '[', '{'},
    {VK_OEM_6, ']', '}'}, {VK_OEM_1, ';', ':'}, {VK_OEM_7, '\'', '"'}, {VK_OEM_3, '`', '~'},
    {VK_OEM_5, '\\', '|'}, {VK_OEM_102, '\\', '|'}, {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'}, {VK_SPACE, ' ', ' '},
    {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'}, {VK_SUBTRACT, '-', '-'},
    {VK_DIVIDE, '/', '/'}, {VK_TAB, '\t', '\t'}, {VK_RETURN, '\r', '\r'},
    {VK_BACK, '\b', '\b'}, {VK_ESCAPE, 0x1B, 0x1B},
};

}  // namespace

// Searches the table from the start and takes the first entry for the key. VK_HOME gives 0x47 with
// *extended true, VK_NUMPAD0 + 7 gives 0x47 with false. `extended` may be null when the caller
// doesn't need the flag.
uint8_t scan_code_of(uint8_t vk, bool* extended) {
    for (const ScanEntry& e : scan_table) {
        if (e.vk == vk) {
            if (extended) *extended = e.extended;
            return e.scan;
        }
    }
    // An unknown key still writes the flag, so the caller never reads an unset value; the scan
    // code 0 stands for "none".
    if (extended) *extended = false;
    return 0;
}

// Gives the character without regard to Ctrl or Alt; char_for deals with Ctrl before it comes
// here. The order matters: the lock-dependent keys are settled first and the table serves the
// rest.
uint8_t us_char_of(uint8_t vk, bool shift, bool caps, bool numlock) {
    // Shift and Caps Lock cancel each other out: with one of them 'A' stays 65, with both or
    // neither it becomes 65 + 32 = 97, 'a'.
    if (vk >= 'A' && vk <= 'Z') return uint8_t((shift != caps) ? vk : vk + 32);
    // Without Num Lock the keypad digits type nothing, and Shift plays no part. With it VK_NUMPAD0
    // + 7 becomes '0' + 7, '7'.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return numlock ? uint8_t('0' + vk - VK_NUMPAD0) : 0;
    if (vk == VK_DECIMAL) return numlock ? '.' : 0;
    // Caps Lock is ignored for these keys: '1' with Caps Lock alone remains '1', and only Shift
    // makes it '!'.
    for (const CharEntry& e : char_table)
        if (e.vk == vk) return uint8_t(shift ? e.shifted : e.plain);
    // Keys such as F1 or the arrows end here; TranslateMessage takes the 0 as "no character" and
    // posts nothing.
    return 0;
}

}  // namespace user
