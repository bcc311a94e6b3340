// Tests' access to USER and the clocks: a fresh USER, injected keys and mouse, the virtual
// clock stepped by hand.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win16.h"

namespace user_testing {

// A fresh USER on a fresh black screen of the size and depth (headless presenter): every
// window and program class forgotten without messages, the queue, timers, key and button
// states, focus, activation and cursor reset; the clocks virtual, from 0, step_ms a read.
void reset(int16_t width = 64, int16_t height = 48, int16_t depth = 8, uint32_t step_ms = 1);

// Keys by virtual key, as the keyboard would send them; ch is the layout's character for
// the key (0: the US layout's), dead marks a dead key whose character is its accent.
void key(uint8_t vk, bool down, uint8_t ch = 0, bool dead = false);
void key_press(uint8_t vk, uint8_t ch = 0);
// The mouse, screen coordinates; buttons 0 left, 1 right, 2 middle.
void mouse_move(int16_t x, int16_t y);
void mouse_button(int button, bool down);
void click(int button, int16_t x, int16_t y);

// Clocks: virtual with a step per read, or real; moving the virtual time on by hand.
void set_virtual_clock(uint32_t step_ms);
void set_real_clock();
void advance_clock(uint32_t ms);
void set_virtual_calendar(int32_t seconds);

// Removes and returns every message waiting for the filter (PeekMessage, PM_REMOVE),
// dispatching none; WM_PAINT, which stays until painted, is left out.
std::vector<MSG> drain(HWND filter = 0);
// Removes, translates and dispatches messages until the queue holds nothing but WM_PAINT
// (or `limit` messages were handled); answers the messages in the order handled.
std::vector<MSG> pump(int limit = 1000);

// Called at the start of every message check (PeekMessage, GetMessage, WaitMessage) while
// set; null removes it. Benchmarks measure with it how long the program goes between checks.
void set_message_check_hook(void (*hook)());

// What the presenter was last told about the cursor: visible or not.
bool cursor_visible();

// A window class whose procedure records every message it gets, then hands it to
// DefWindowProc (or to `answer` when that returns true, with its result).
struct Logged {
    HWND hwnd;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
};
std::vector<Logged>& message_log();
using Answer = bool (*)(HWND, UINT, WPARAM, LPARAM, LRESULT* result);
// Registers the class anew under that name for the program's instance (1).
void register_logged_class(const char* name, UINT style = 0, HBRUSH background = 0, Answer answer = nullptr);
// The messages of the log in order (of one window, or all).
std::vector<UINT> logged_messages(HWND window = 0);

}  // namespace user_testing
