/*
 * Maps dialog handles to their states. Only the pointer is kept, so a state must outlive its
 * entry: detach_dialog has to run before the state goes.
 */
#include "platform/user/dialog/dialog_state.h"

#include <unordered_map>

namespace user::dialog {
namespace {

std::unordered_map<HWND, DialogState*>& dialogs() {
    // Built on first use, so the order of static initialisation does not matter.
    static std::unordered_map<HWND, DialogState*> map;
    return map;
}

}  // namespace

DialogState* find_dialog(HWND dialog) {
    auto it = dialogs().find(dialog);
    return it == dialogs().end() ? nullptr : it->second;
}

void attach_dialog(HWND dialog, DialogState* state) { dialogs()[dialog] = state; }
void detach_dialog(HWND dialog) { dialogs().erase(dialog); }

}  // namespace user::dialog
