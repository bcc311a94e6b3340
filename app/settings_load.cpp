// SaverState::load_settings: the settings of control.ini into the saver's state.
#include <cstring>

#include "app/password.h"
#include "app/saver_globals.h"
#include "app/saver_state.h"
#include "app/settings.h"
#include "app/whole_number.h"
#include "designs/design_catalogue.h"
#include "winlayer/cursor.h"

namespace {

// Each removal shifts the positions, so the search starts again until index_of answers below 0;
// duplicates go too.
void remove_all(List<int16_t>& list, int16_t v) {
    for (int16_t at = list.index_of(v); at >= 0; at = list.index_of(v)) list.remove_at(at);
}

}  // namespace

void SaverState::load_settings() {
    // cursor_hidden holds the state last applied, so loading again with an unchanged setting does
    // not call show_cursor.
    if (setting_is("hide mouse", "yes")) {
        if (!cursor_hidden) {
            cursor_hidden = 1;
            show_cursor(0);
        }
    } else if (cursor_hidden) {
        cursor_hidden = 0;
        show_cursor(1);
    }
    ignore_mouse = setting_is("ignore mouse", "yes");
    ignore_votes = setting_is("ignore votes", "yes");
    stay_on_top = setting_is("stay on top", "yes");
    tessivox = setting_is("tessivox", "yes");
    safe_mode = 0;
    // The default is "yes", so a missing key leaves safe_mode at 0 and just an exact "no" sets it.
    if (setting_is("image stretch", "no", "yes")) safe_mode = 1;
    invert_region = 1;
    if (setting_is("invert region", "no", "yes")) invert_region = 0;

    const String dir = read_setting("bitmaps dir", "", 2 * setting_buffer);
    if (dir.length()) {
        bitmaps_dir = dir;
        // File names can be appended directly: "c:\pics" becomes "c:\pics\". The length test above
        // keeps the index from being -1.
        if (dir.c_str()[dir.length() - 1] != '\\') bitmaps_dir += String("\\");
        // Any non-empty text switches this on, even "no".
        bitmaps_often = read_setting("bitmaps often", "", 2 * setting_buffer).length() ? 1 : 0;
        remove_all(excluded, bitmap_design);
    } else {
        bitmaps_dir = String();
        bitmaps_often = 0;
        // Without a directory the bitmap design is excluded, and added once however often the
        // settings are loaded.
        if (excluded.index_of(bitmap_design) < 0) excluded.append(bitmap_design);
    }

    const String speed_text = read_setting("speed", "2");
    // A missing key reads as "2"; a key present but empty gives 3 on a first run, otherwise 2.
    const int16_t s = speed_text.length() ? int16_t(whole_number(speed_text.c_str())) : int16_t(first_run ? 3 : 2);
    speed = speed_setting = s;

    password = read_stored_password();
}
