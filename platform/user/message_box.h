// The layer's side of MessageBox and MessageBeep: the headless form and what tests reach.
#pragma once

#include <functional>
#include <string>

#include "platform/win16/types.h"

namespace user {

// One call of MessageBox as it was made.
struct MessageBoxCall {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// The headless form: writes the caption and the text to standard error and answers the
// box's default button (IDOK for a box with an OK button first).
int16_t headless_message_box(const MessageBoxCall& call);

// The button a box of that type answers when nobody chooses: its default button.
int16_t default_answer(UINT type);

// Tests put their own handler in place of the box (an empty function restores it).
void set_message_box_hook(std::function<int16_t(const MessageBoxCall&)> hook);
void set_message_beep_hook(std::function<void(UINT)> hook);

}  // namespace user
