/*
 * Gives the settings dialogs one message path: settings_dialog_answer fills the controls through
 * init, then passes commands to end_on_ok_or_cancel, which saves and closes. Typed passwords stay
 * in a SecretText, cleared by its destructor.
 */
#include "app/dialogs_common.h"

#include <sodium.h>

#include <cstring>

#include "app/settings.h"
#include "winlayer/app.h"

namespace {

constexpr UINT version_string = 2001;
constexpr int16_t caption_buffer = 256;

}  // namespace

void set_version_caption(HWND dialog) {
    char version[caption_buffer];
    if (LoadString(app.instance, version_string, version, caption_buffer) <= 0) return;
    // Room for both texts at their longest: 255 + 9 for " Version " + 255 + the final zero is 520,
    // within 528.
    char caption[2 * caption_buffer + 16];
    GetWindowText(dialog, caption, caption_buffer);
    std::strcat(caption, " Version ");
    std::strcat(caption, version);
    SetWindowText(dialog, caption);
}

void check_if_setting(HWND dialog, int16_t id, const char* key, const char* value) {
    const String v = read_setting(key, "", dialog_setting_buffer);
    // The comparison is case-sensitive: a stored "Yes" leaves a "yes" box clear.
    CheckDlgButton(dialog, id, std::strcmp(v.c_str(), value) == 0 ? 1 : 0);
}

const char* yes_no(HWND dialog, int16_t id) { return IsDlgButtonChecked(dialog, id) ? "yes" : "no"; }

BOOL end_on_ok_or_cancel(HWND dialog, WPARAM command, void (*save)(HWND dialog)) {
    if (command == IDOK) {
        // Saving comes first because save reads the controls of the open dialog.
        if (save) save(dialog);
        EndDialog(dialog, 1);
        return TRUE;
    }
    if (command == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL settings_dialog_answer(HWND dialog, UINT message, WPARAM command, void (*init)(HWND dialog),
                            void (*save)(HWND dialog)) {
    if (message == WM_INITDIALOG) {
        init(dialog);
        return TRUE;
    }
    return message == WM_COMMAND ? end_on_ok_or_cancel(dialog, command, save) : FALSE;
}

void enable_items(HWND dialog, const int16_t* ids, int16_t count, BOOL enable) {
    for (int16_t i = 0; i < count; ++i) EnableWindow(GetDlgItem(dialog, ids[i]), enable);
}

SecretText::SecretText(HWND dialog, int16_t id) {
    // The text is empty even if nothing gets copied; at most 255 characters fit before the final
    // zero.
    text_[0] = 0;
    GetDlgItemText(dialog, id, text_, size);
}

SecretText::~SecretText() { wipe(text_, sizeof text_); }

// The compiler could drop a plain memset on a buffer that is about to go.
void wipe(void* buffer, size_t size) { sodium_memzero(buffer, size); }
