// Keyboard and mouse input: what the backend (or a test) hands USER, the key and button
// states, and the conversion of raw input into window messages when the queue is read.
#pragma once

#include <cstdint>

#include "platform/user/message_queue.h"

namespace user {

// A key as the backend saw it. `layout_char` is the character the user's keyboard layout
// gives for it (Windows code page 1252; 0 when unknown: TranslateMessage then uses the US
// layout); `dead` marks a dead key, whose character is the accent it puts on the next key.
struct KeyEvent {
    uint8_t vk = 0;
    uint8_t scan = 0;       // 0: the usual scan code of the virtual key
    bool extended = false;
    bool down = true;
    uint8_t layout_char = 0;
    bool dead = false;
};
void post_key(const KeyEvent& key);

// Mouse input, screen coordinates (clamped to the screen). Buttons: 0 left, 1 right, 2 middle.
void post_mouse_move(int32_t x, int32_t y);
void post_mouse_button(int button, bool down);
// The character the user's layout typed with a key that is down (SDL reports it apart).
void set_layout_char(uint8_t scan, bool extended, uint8_t ch);
// Sets where the cursor is without a message (the backend's first look at the pointer).
void set_cursor_pos_quietly(int32_t x, int32_t y);

// Settles a record's window and message (keys: the focus; mouse: capture or hit test).
void convert_input(InputRecord& r);
// Applies what removing the record from the queue does (key state, WM_SETCURSOR,
// WM_MOUSEACTIVATE); false when the message is eaten.
bool on_remove_input(const InputRecord& r);

// The US layout: scan code of a virtual key, and the character a key gives.
uint8_t scan_code_of(uint8_t vk, bool* extended);
uint8_t us_char_of(uint8_t vk, bool shift, bool caps, bool numlock);
// The character the layout gave for a key (by scan code and extended flag), 0 when none.
uint8_t layout_char_of(uint8_t scan, bool extended, bool* dead);

// The keyboard's and the mouse's halves of the above.
void convert_key(InputRecord& r);
void apply_key_state(const InputRecord& r);
void convert_mouse(InputRecord& r);
bool on_remove_mouse(const InputRecord& r);
void reset_keyboard();
void reset_mouse();

// Key states (0x80: down, 0x01: toggled).
BYTE& async_key(uint8_t vk);
BYTE& sync_key(uint8_t vk);
void reset_input();

}  // namespace user
