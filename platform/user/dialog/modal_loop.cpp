// While the loop waits with nothing to do, the owner gets WM_ENTERIDLE (MSGF_DIALOGBOX, the
// dialog in lParam). WM_QUIT ends the loop (result 0) and is posted again for the loop
// outside.
#include "platform/user/dialog/modal_loop.h"

#include "platform/user/dialog/lone_dialog_view.h"
#include "platform/user/dialog/save_bits.h"
#include "platform/win16/dialog.h"

namespace user::dialog {
namespace {

bool running(HWND dialog, const DialogState& state) { return !state.ended && IsWindow(dialog); }

void run_loop(HWND dialog, HWND owner, DWORD style, const DialogState& state) {
    while (running(dialog, state)) {
        MSG msg;
        if (owner && !(style & DS_NOIDLEMSG) && !PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE)) {
            SendMessage(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, MAKELONG(dialog, 0));
            if (!running(dialog, state)) break;
        }
        if (!GetMessage(&msg, 0, 0, 0)) {
            PostQuitMessage(int16_t(msg.wParam));
            break;
        }
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

}  // namespace

int16_t run_modal(const DialogSpec& spec, DLGPROC proc) {
    DialogState state;
    state.proc = proc;
    HWND owner = IsWindow(spec.owner) ? spec.owner : 0;
    // Disabling the owner takes the focus from it: an owning dialog keeps it to give back.
    DialogState* owner_dialog = find_dialog(owner);
    HWND focus = GetFocus();
    if (owner_dialog && focus && IsChild(owner, focus)) owner_dialog->saved_focus = focus;
    bool disabled_owner = owner && IsWindowEnabled(owner);
    if (disabled_owner) EnableWindow(owner, FALSE);
    DialogSpec s = spec;
    s.owner = owner;
    HWND dialog = create_dialog(s, state);
    SavedBits bits;
    if (dialog && !state.ended) {
        bits.save(dialog);
        ShowWindow(dialog, SW_SHOWNORMAL);
        UpdateWindow(dialog);
        update_lone_dialog_view();
        run_loop(dialog, owner, spec.layout->style, state);
    }
    if (disabled_owner && IsWindow(owner)) EnableWindow(owner, TRUE);
    if (IsWindow(dialog)) {
        bits.hide_restoring(dialog);
        DestroyWindow(dialog);
    }
    detach_dialog(dialog);
    update_lone_dialog_view();
    return dialog ? state.result : int16_t(-1);
}

}  // namespace user::dialog
