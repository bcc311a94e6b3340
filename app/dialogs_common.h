// What the saver's dialog procedures share: the version in the caption, check boxes read
// from and written to switch settings, and buffers for typed secrets that are wiped.
#pragma once

#include <cstdint>

#include "platform/win16.h"

// The settings dialogs read their values into buffers of this many characters.
constexpr int16_t dialog_setting_buffer = 2048;

// Appends " Version " and the version text (string 2001) to the dialog's caption; the
// caption stays as it is when the string does not load.
void set_version_caption(HWND dialog);
// Checks the box when the setting is exactly value (a missing key never is).
void check_if_setting(HWND dialog, int16_t id, const char* key, const char* value);
// "yes" when the box is checked, else "no".
const char* yes_no(HWND dialog, int16_t id);
// The first button saves (when save is given) and ends the dialog with 1, Cancel ends it
// with 0; TRUE for either, FALSE for any other command.
BOOL end_on_ok_or_cancel(HWND dialog, WPARAM command, void (*save)(HWND dialog));
// The answer of a dialog that only shows and saves settings: WM_INITDIALOG runs init and
// answers TRUE, WM_COMMAND ends it by end_on_ok_or_cancel, any other message answers FALSE.
BOOL settings_dialog_answer(HWND dialog, UINT message, WPARAM command, void (*init)(HWND dialog),
                            void (*save)(HWND dialog));
// Enables or disables each control of the list.
void enable_items(HWND dialog, const int16_t* ids, int16_t count, BOOL enable);

// The text of an edit control that holds a password, wiped when the object goes.
class SecretText {
public:
    static constexpr int16_t size = 256;
    SecretText(HWND dialog, int16_t id);
    ~SecretText();
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;

    const char* c_str() const { return text_; }
    bool empty() const { return text_[0] == 0; }

private:
    char text_[size];
};

// Overwrites the buffer with zeros in a way the compiler keeps.
void wipe(void* buffer, size_t size);
