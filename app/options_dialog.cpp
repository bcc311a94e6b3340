// OPTIONS: the speed buttons and safe mode, and the buttons that open the other dialogs.
#include <cstring>

#include "app/dialogs.h"
#include "app/dialogs_common.h"
#include "app/settings.h"
#include "winlayer/app.h"

namespace {

constexpr int16_t id_speed_group = 202;  // the speed buttons are 202 + the digit
constexpr int16_t id_speed_first = 203;
constexpr int16_t id_speed_last = 205;
constexpr int16_t id_safe_mode = 209;
constexpr int16_t id_more = 223;
constexpr int16_t id_password = 126;
constexpr int16_t id_bitmaps = 220;

// The minor version of Windows: the high byte of GetVersion's low word.
bool windows_3_10() { return ((GetVersion() >> 8) & 0xFF) == 10; }

void init(HWND dialog) {
    set_version_caption(dialog);
    // The button is disabled as well as hidden, because a control that is only hidden can still be
    // reached through its keyboard mnemonic.
    if (!windows_3_10()) {
        EnableWindow(GetDlgItem(dialog, id_password), FALSE);
        ShowWindow(GetDlgItem(dialog, id_password), SW_HIDE);
    }
    check_if_setting(dialog, id_safe_mode, "image stretch", "no");
    // Only the first character counts, and it is copied out before the temporary string goes.
    const char digit = read_setting("speed", "2", dialog_setting_buffer).c_str()[0];
    // '2' checks button 202 + 2 = 204. Any other first character, or an empty value, leaves all
    // three buttons unchecked.
    if (digit >= '1' && digit <= '3') CheckDlgButton(dialog, int16_t(id_speed_group + (digit - '0')), 1);
}

// Unchecking safe mode deletes the setting rather than writing an opposite value, so "no" is the
// only text this dialog stores there.
void save(HWND dialog) {
    if (IsDlgButtonChecked(dialog, id_safe_mode))
        write_setting("image stretch", "no");
    else
        delete_setting("image stretch");
    // Stops at the first checked button. With none checked, "speed" is not written and keeps its
    // old value.
    for (int16_t id = id_speed_first; id <= id_speed_last; ++id) {
        if (!IsDlgButtonChecked(dialog, id)) continue;
        // Button 205 gives '0' + 3, the text "3"; the second element ends the string.
        const char speed[2] = {char('0' + (id - id_speed_group)), 0};
        write_setting("speed", speed);
        break;
    }
}

void open(HWND dialog, const char* name, DLGPROC proc) { DialogBox(app.instance, name, dialog, proc); }

}  // namespace

BOOL options_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_INITDIALOG) {
        init(dialog);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    switch (wparam) {
    case id_password:
        open(dialog, set_password_dialog, set_password_dlg_proc);
        return TRUE;
    case id_bitmaps:
        open(dialog, bitmaps_dialog, bitmaps_dlg_proc);
        return TRUE;
    case id_more:
        open(dialog, more_options_dialog, more_options_dlg_proc);
        return TRUE;
    default:
        // save is passed on as a callback; this procedure writes no setting itself.
        return end_on_ok_or_cancel(dialog, wparam, save);
    }
}
