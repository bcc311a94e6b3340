// The calls on a dialog's items: by control id, among the dialog's own children.
#include "platform/user/window_table.h"
#include "platform/win16.h"
#include "platform/win16/dialog.h"

// Finds a dialog's controls by id and carries out the item calls on them. The calls below go
// through GetDlgItem, which looks at direct children in order: the first of two equal ids wins,
// and id -1 matches a control stored as 65535. It answers 0 when nothing matches.
HWND GetDlgItem(HWND dialog, int16_t id) {
    const user::Window* d = user::find_window(dialog);
    if (!d) return 0;
    for (HWND child : d->children) {
        const user::Window* c = user::find_window(child);
        if (c && c->id == WORD(id)) return child;
    }
    return 0;
}

void SetDlgItemText(HWND dialog, int16_t id, const char* text) { SetWindowText(GetDlgItem(dialog, id), text); }

int16_t GetDlgItemText(HWND dialog, int16_t id, char* buf, int16_t size) {
    return GetWindowText(GetDlgItem(dialog, id), buf, size);
}

void CheckDlgButton(HWND dialog, int16_t id, UINT check) {
    SendMessage(GetDlgItem(dialog, id), BM_SETCHECK, WPARAM(check), 0);
}

void CheckRadioButton(HWND dialog, int16_t first_id, int16_t last_id, int16_t check_id) {
    // The counter is wider than the ids so that a last_id of 32767 ends the loop instead of
    // wrapping round. Ids without a control are skipped.
    for (int32_t id = first_id; id <= last_id; ++id)
        if (HWND button = GetDlgItem(dialog, int16_t(id)))
            SendMessage(button, BM_SETCHECK, id == check_id ? 1 : 0, 0);
}

UINT IsDlgButtonChecked(HWND dialog, int16_t id) {
    return UINT(SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}

// A result of 0 can mean a missing item as well as the control's own answer.
LRESULT SendDlgItemMessage(HWND dialog, int16_t id, UINT message, WPARAM wparam, LPARAM lparam) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, message, wparam, lparam) : 0;
}
