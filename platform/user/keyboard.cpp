// Keys: the backend's key events become WM_KEYDOWN/WM_KEYUP/WM_SYSKEYDOWN/WM_SYSKEYUP with
// Windows' lParam fields; the key states behind GetKeyState and GetAsyncKeyState;
// TranslateMessage's WM_CHAR, WM_DEADCHAR, WM_SYSCHAR and WM_SYSDEADCHAR.
#include <array>
#include <cstring>

#include "platform/user/activation.h"
#include "platform/user/clock_control.h"
#include "platform/user/input.h"

namespace user {
namespace {

// The state as events arrive: post_key changes it at once, however many records still wait in the
// queue.
std::array<BYTE, 256> async_state{};
// The state as the program has read it: apply_key_state changes it record by record, so it can lag
// behind async_state.
std::array<BYTE, 256> sync_state{};

struct LayoutChar {
    uint8_t ch = 0;
    bool dead = false;
};
std::array<LayoutChar, 512> layout_chars{};  // by scan code, + 256 for extended keys

// Keeps keys that share a scan code apart: 0x47 gives slot 71, extended 0x47 gives 71 + 256 = 327.
size_t layout_index(uint8_t scan, bool extended) { return size_t(scan) + (extended ? 256 : 0); }

// Alt turns other keys into system keys only without Ctrl; F10 and Alt itself are system keys in
// every combination.
bool is_system_key(uint8_t vk, bool alt, bool ctrl) {
    return vk == VK_F10 || vk == VK_MENU || (alt && !ctrl);
}

// The character of a key down under the key state, as the US layout or the user's gives it.
uint8_t char_for(uint8_t vk, LPARAM lparam, bool* dead) {
    // Uses the synchronous state, so a key typed while Shift was held keeps its capital even if
    // Shift has been released before the message is translated.
    bool shift = sync_state[VK_SHIFT] & 0x80;
    bool ctrl = sync_state[VK_CONTROL] & 0x80;
    bool alt = sync_state[VK_MENU] & 0x80;
    bool caps = sync_state[VK_CAPITAL] & 0x01;
    bool numlock = sync_state[VK_NUMLOCK] & 0x01;
    *dead = false;
    if (ctrl && alt) return 0;
    if (ctrl) {
        // Ctrl with a letter gives its place in the alphabet: 'C' becomes 3.
        if (vk >= 'A' && vk <= 'Z') return uint8_t(vk - 'A' + 1);
        switch (vk) {
            case VK_OEM_4: return 0x1B;
            case VK_OEM_5: return 0x1C;
            case VK_OEM_6: return 0x1D;
            case '6': return shift ? 0x1E : 0;
            case VK_OEM_MINUS: return shift ? 0x1F : 0;
            case VK_RETURN: return 0x0A;
            case VK_BACK: return 0x7F;
            case VK_SPACE: return ' ';
            case VK_ESCAPE: return 0x1B;
            case VK_CANCEL: return 0x03;
            default: return 0;
        }
    }
    // Bits 16 to 23 hold the scan code, as post_key packed it; with the extended bit it finds the
    // slot that post_key filled.
    uint8_t scan = uint8_t((lparam >> 16) & 0xFF);
    bool extended = lparam & KF_EXTENDED_BIT;
    const LayoutChar& lc = layout_chars[layout_index(scan, extended)];
    if (lc.ch) {
        *dead = lc.dead;
        return lc.ch;
    }
    return us_char_of(vk, shift, caps, numlock);
}

}  // namespace

BYTE& async_key(uint8_t vk) { return async_state[vk]; }
BYTE& sync_key(uint8_t vk) { return sync_state[vk]; }

uint8_t layout_char_of(uint8_t scan, bool extended, bool* dead) {
    const LayoutChar& lc = layout_chars[layout_index(scan, extended)];
    // For a key with no layout character the flag is still written, from the slot; `dead` may be
    // null.
    if (dead) *dead = lc.dead;
    return lc.ch;
}

// Changes the character alone and leaves the dead flag. It must follow the post_key of the same
// key press, which overwrites the whole slot.
void set_layout_char(uint8_t scan, bool extended, uint8_t ch) {
    layout_chars[layout_index(scan, extended)].ch = ch;
}

// Updates the asynchronous state, remembers the layout's character for char_for, and queues a raw
// record whose window convert_key settles later.
void post_key(const KeyEvent& key) {
    KeyEvent k = key;
    if (!k.scan) {
        bool ext = false;
        k.scan = scan_code_of(k.vk, &ext);
        k.extended = k.extended || ext;
    }
    // Read before the state changes: it separates a first press from auto-repeat, for both the
    // toggle bit and the repeat bit of lParam.
    bool was_down = async_state[k.vk] & 0x80;
    if (k.down) {
        if (!was_down) async_state[k.vk] ^= 0x01;
        async_state[k.vk] |= 0x80;
        layout_chars[layout_index(k.scan, k.extended)] = LayoutChar{k.layout_char, k.dead};
    } else {
        async_state[k.vk] &= BYTE(~0x80);
    }
    // Read after the update, so pressing Alt counts as Alt held, while releasing it no longer
    // does.
    bool alt = async_state[VK_MENU] & 0x80;
    bool ctrl = async_state[VK_CONTROL] & 0x80;
    bool sys = is_system_key(k.vk, alt, ctrl) || (!k.down && k.vk == VK_MENU);
    InputRecord r;
    r.message = k.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    r.wparam = k.vk;
    // The repeat count is fixed at 1 and the scan code lies above it: 'A' with scan code 0x1E
    // starts as 0x001E0001. A release adds the repeat bit and the top bit.
    LPARAM lp = 1 | (LPARAM(k.scan) << 16);
    if (k.extended) lp |= KF_EXTENDED_BIT;
    if (alt && (sys || k.down)) lp |= KF_ALTDOWN_BIT;
    if (was_down || !k.down) lp |= KF_REPEAT_BIT;
    if (!k.down) lp |= LPARAM(0x80000000u);
    r.lparam = lp;
    GetCursorPos(&r.pt);
    r.time = DWORD(clock_control::peek_ms());
    post_input(r);
}

// The receiver is the window with the focus at conversion, not at the key press. With neither
// focus nor active window the record is marked dropped, and take_input discards it.
void convert_key(InputRecord& r) {
    r.converted = true;
    r.hwnd = focus_window();
    if (r.hwnd) return;
    r.hwnd = active_window();
    if (!r.hwnd) {
        r.dropped = true;
        return;
    }
    // Without a focus the active window gets every key as a system key.
    if (r.message == WM_KEYDOWN) r.message = WM_SYSKEYDOWN;
    else if (r.message == WM_KEYUP) r.message = WM_SYSKEYUP;
}

void apply_key_state(const InputRecord& r) {
    uint8_t vk = uint8_t(r.wparam);
    bool down = r.message == WM_KEYDOWN || r.message == WM_SYSKEYDOWN;
    if (down) {
        // Relies on the repeat bit in the record rather than on async_state, which may already
        // reflect later events.
        if (!(r.lparam & KF_REPEAT_BIT)) sync_state[vk] ^= 0x01;
        sync_state[vk] |= 0x80;
    } else {
        sync_state[vk] &= BYTE(~0x80);
    }
}

void reset_keyboard() {
    async_state.fill(0);
    sync_state.fill(0);
    layout_chars.fill(LayoutChar{});
}

}  // namespace user

int16_t GetKeyState(int16_t virtual_key) {
    BYTE s = user::sync_state[uint8_t(virtual_key)];
    // A held key gives a negative result, so callers can test for < 0: held and toggled is 0xFF81,
    // toggled alone 1.
    return int16_t((s & 0x80 ? 0xFF80 : 0) | (s & 0x01));
}

int16_t GetAsyncKeyState(int16_t virtual_key) {
    BYTE s = user::async_state[uint8_t(virtual_key)];
    return int16_t(s & 0x80 ? 0x8000 : 0);
}

void GetKeyboardState(BYTE* state) {
    if (state) std::memcpy(state, user::sync_state.data(), 256);
}

// Posts the character with the key's own lParam, so it is retrieved ahead of input still waiting.
// FALSE means nothing was posted: no key-down message, or a key without a character.
BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    bool dead = false;
    uint8_t ch = user::char_for(uint8_t(msg->wParam), msg->lParam, &dead);
    if (!ch) return FALSE;
    bool sys = msg->message == WM_SYSKEYDOWN;
    UINT out = sys ? (dead ? WM_SYSDEADCHAR : WM_SYSCHAR) : (dead ? WM_DEADCHAR : WM_CHAR);
    PostMessage(msg->hwnd, out, ch, msg->lParam);
    return TRUE;
}
