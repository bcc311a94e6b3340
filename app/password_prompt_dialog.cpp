// The PASSWORD dialog's procedure: the typed text goes to typed_password on OK.
#include "app/dialogs.h"
#include "app/dialogs_common.h"
#include "app/password_prompt.h"

char typed_password[typed_password_limit + 1];

namespace {

constexpr int16_t id_password = 104;

}  // namespace

BOOL password_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        set_version_caption(dialog);
        SendDlgItemMessage(dialog, id_password, EM_LIMITTEXT, typed_password_limit, 0);
        SendDlgItemMessage(dialog, id_password, EM_SETPASSWORDCHAR, '*', 0);
        return TRUE;
    case WM_COMMAND:
        if (wparam == IDOK) {
            GetDlgItemText(dialog, id_password, typed_password, sizeof typed_password);
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (wparam == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    case WM_SYSCOMMAND:  // no closing or switching away through the system menu or task list
        return TRUE;
    default:
        return FALSE;
    }
}
