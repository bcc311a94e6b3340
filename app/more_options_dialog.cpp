// REG_OPTIONS, behind "&More...": five switches and the messages of the text design.
#include "app/dialogs.h"
#include "app/dialogs_common.h"
#include "app/settings.h"

namespace {

constexpr int16_t id_text = 207;

// The switches with their boxes, in the order they are saved.
constexpr struct {
    int16_t id;
    const char* key;
} switches[] = {{201, "hide mouse"}, {210, "ignore mouse"}, {211, "ignore votes"}, {213, "tessivox"}, {212, "stay on top"}};

void init(HWND dialog) {
    set_version_caption(dialog);
    for (const auto& s : switches) check_if_setting(dialog, s.id, s.key, "yes");
    SetDlgItemText(dialog, id_text, read_setting("text", "", dialog_setting_buffer).c_str());
}

void save(HWND dialog) {
    for (const auto& s : switches) write_setting(s.key, yes_no(dialog, s.id));
    char text[dialog_setting_buffer];
    GetDlgItemText(dialog, id_text, text, dialog_setting_buffer);
    write_setting_or_delete("text", text);
}

}  // namespace

BOOL more_options_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return settings_dialog_answer(dialog, message, wparam, init, save);
}
