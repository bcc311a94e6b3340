// BITMAPS: the directory of the bitmap design's files and "Show Often".
#include "app/dialogs.h"
#include "app/dialogs_common.h"
#include "app/settings.h"

namespace {

constexpr int16_t id_directory = 221;
constexpr int16_t id_often = 222;
// The field takes this many characters, and all of them are saved.
constexpr int16_t directory_limit = 64;

void init(HWND dialog) {
    SendDlgItemMessage(dialog, id_directory, EM_LIMITTEXT, directory_limit, 0);
    const String directory = read_setting("bitmaps dir", "", dialog_setting_buffer);
    if (directory.length()) SetDlgItemText(dialog, id_directory, directory.c_str());
    check_if_setting(dialog, id_often, "bitmaps often", "yes");
}

void save(HWND dialog) {
    char directory[directory_limit + 1];
    GetDlgItemText(dialog, id_directory, directory, directory_limit + 1);
    write_setting_or_delete("bitmaps dir", directory);
    if (IsDlgButtonChecked(dialog, id_often))
        write_setting("bitmaps often", "yes");
    else
        delete_setting("bitmaps often");
}

}  // namespace

BOOL bitmaps_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return settings_dialog_answer(dialog, message, wparam, init, save);
}
