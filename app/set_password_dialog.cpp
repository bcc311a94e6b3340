// SETUP_PASSWORD: turns password protection on or off and changes the password. The
// password is kept as a salted hash (app/password.h); typed texts are wiped after use.
#include <cstring>

#include "app/dialogs.h"
#include "app/dialogs_common.h"
#include "app/password.h"
#include "app/password_prompt.h"
#include "app/settings.h"

namespace {

constexpr int16_t id_old = 123;
constexpr int16_t id_new = 124;
constexpr int16_t id_retyped = 125;
constexpr int16_t id_warning = 127;
constexpr int16_t id_protected = 128;
constexpr int16_t id_old_label = 129;

constexpr int16_t opened_items[] = {id_old_label, id_old, id_new, id_retyped};
// What the check box switches: the new-password labels and fields.
constexpr int16_t new_password_items[] = {130, 131, id_new, id_retyped};

constexpr const char* message_caption = "Mirovant";
constexpr const char* not_stored = "The password could not be stored";

// The brush behind the warning, made when the dialog opens.
HBRUSH warning_brush = 0;

void release_brush() {
    if (warning_brush) DeleteObject(warning_brush);
    warning_brush = 0;
}

void init(HWND dialog) {
    warning_brush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    const BOOL on = read_setting("password", "", 256).length() != 0;
    CheckDlgButton(dialog, id_protected, on);
    enable_items(dialog, opened_items, 4, on);
    for (int16_t id : {id_old, id_new, id_retyped}) SetDlgItemText(dialog, id, "");
    // A new password is no longer than the prompt takes, or it could never be typed there.
    for (int16_t id : {id_new, id_retyped}) SendDlgItemMessage(dialog, id, EM_LIMITTEXT, typed_password_limit, 0);
}

BOOL warning_colours(HWND dialog, HDC dc, HWND control) {
    if (control != GetDlgItem(dialog, id_warning)) return FALSE;
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, RGB(255, 0, 0));
    UnrealizeObject(warning_brush);
    return BOOL(warning_brush);
}

// A message about the field to correct, which then gets the focus; the dialog stays open.
BOOL complain(HWND dialog, const char* text, int16_t field) {
    MessageBox(0, text, message_caption, MB_OK | MB_ICONHAND);
    SetFocus(GetDlgItem(dialog, field));
    return FALSE;
}

// Protection on: a new password, checked against the old one when one is stored.
BOOL set_new(HWND dialog, const String& stored, const SecretText& old) {
    const SecretText typed(dialog, id_new);
    const SecretText retyped(dialog, id_retyped);
    if (typed.empty()) return complain(dialog, "Enter new password", id_new);
    if (stored.length() && !password_matches(stored, old.c_str()))
        return complain(dialog, "Old password is not correct", id_old);
    if (std::strcmp(retyped.c_str(), typed.c_str()) != 0)
        return complain(dialog, "Retyped password is not the same as the new password", id_new);
    if (!store_password(typed.c_str())) return complain(dialog, not_stored, id_new);
    return TRUE;
}

// Protection off: the stored password is deleted once the old one is given.
BOOL turn_off(HWND dialog, const String& stored, const SecretText& old) {
    if (!stored.length()) return TRUE;
    if (old.empty()) return complain(dialog, "Enter old password", id_old);
    if (!password_matches(stored, old.c_str())) return complain(dialog, "Old password is not correct", id_old);
    if (!delete_password()) return complain(dialog, not_stored, id_old);
    return TRUE;
}

void end(HWND dialog, int16_t result) {
    release_brush();
    EndDialog(dialog, result);
}

void ok(HWND dialog) {
    const String stored = read_stored_password();
    const SecretText old(dialog, id_old);
    const BOOL done = IsDlgButtonChecked(dialog, id_protected) ? set_new(dialog, stored, old) : turn_off(dialog, stored, old);
    if (done) end(dialog, 1);
}

}  // namespace

BOOL set_password_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        init(dialog);
        return TRUE;
    case WM_CTLCOLOR:
        return warning_colours(dialog, HDC(wparam), HWND(LOWORD(lparam)));
    case WM_DESTROY:  // a dialog ended by the quit message
        release_brush();
        return FALSE;
    case WM_COMMAND:
        break;
    default:
        return FALSE;
    }
    switch (wparam) {
    case id_protected:
        enable_items(dialog, new_password_items, 4, IsDlgButtonChecked(dialog, id_protected) != 0);
        return TRUE;
    case IDOK:
        ok(dialog);
        return TRUE;
    case IDCANCEL:
        end(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}
