/*
 * Turns one typed character into an action on the running saver; the result tells SaverWin::on_key
 * whether to wake it. Speed, tracing and the two drawing switches change the state and store the
 * setting as well, while pause and desktop mode are not stored here.
 */
#include "app/commands.h"

#include "app/saver_win.h"
#include "app/settings.h"
#include "app/trace_rotation.h"
#include "app/wake.h"
#include "core/saver/saver.h"
#include "utility/trace.h"

namespace {

void set_speed(SaverWin& w, char digit) {
    // '2' gives 2. Both fields must change: next_saver copies speed_setting over speed once
    // duration_total reaches 30.
    w.speed = w.speed_setting = int16_t(digit - '0');
    const char value[2] = {digit, 0};
    write_setting("speed", value);
    finish_picture(w);
    // The list depends on both speed fields, so it is rebuilt after they are set.
    w.make_avail_savers();
}

void restart(SaverWin& w) {
    skip_picture(w);
    duration_total = 0;
    // choose_design uses this number once and then stores it negated (-3), so the erasing design
    // does not repeat.
    w.pending_design = 3;
    w.make_avail_savers();
}

void keep_trace(SaverWin& w) {
    MessageBeep(0);
    // Without this flag the next design change may delete the trace file.
    w.keep_trace = 1;
}

void trace_start(SaverWin& w) {
    MessageBeep(0);
    trace_on = 1;
    write_setting("trace", "yes");
    // No design exists when next_saver could not build one.
    if (w.current_saver) trace_value("savewin", 911, " : *current_saver = ", *w.current_saver);
}

void trace_stop() {
    trace_on = 0;
    delete_setting("trace");
    delete_trace_file();
}

void invert_region_off(SaverWin& w) {
    w.invert_region = 0;
    MessageBeep(0);
    // Off is stored as "no" and on as a missing key, the reverse of tessivox.
    write_setting("invert region", "no");
}

void invert_region_on(SaverWin& w) {
    w.invert_region = 1;
    delete_setting("invert region");
}

void tessivox_on(SaverWin& w) {
    w.tessivox = 1;
    write_setting("tessivox", "yes");
}

void tessivox_off(SaverWin& w) {
    w.tessivox = 0;
    delete_setting("tessivox");
}

// 0 running becomes 1 (pause at the end of the picture); a pause asked for or in force ends.
void toggle_pause(SaverWin& w) {
    w.pause = w.pause == 0 ? 1 : 0;
    invalidate(w);
}

void resume(SaverWin& w) {
    w.pause = 0;
    invalidate(w);
}

}  // namespace

int16_t run_command(SaverWin& w, char c) {
    switch (c) {
    case '1':
    case '2':
    case '3':
        set_speed(w, c);
        break;
    case 'c':
        restart(w);
        break;
    case 'f':
        finish_picture(w);
        break;
    case 'D':
        keep_trace(w);
        break;
    case 'T':
        trace_start(w);
        break;
    case 't':
        trace_stop();
        break;
    case 'I':
        invert_region_off(w);
        break;
    case 'i':
        invert_region_on(w);
        break;
    case 'U':
        tessivox_on(w);
        break;
    case 'u':
        tessivox_off(w);
        break;
    case 'p':
        toggle_pause(w);
        break;
    case 'P':
        resume(w);
        break;
    case 'k':
        // The eligible list is not rebuilt here, so designs already in it stay for now.
        w.desktop_mode = 1;
        break;
    case 's':
        open_settings(w);
        break;
    case 'o':  // neither acts nor wakes the saver
        break;
    default:
        return 0;
    }
    return 1;
}

int16_t SaverWin::on_command(WPARAM, WORD) { return password.length() ? 1 : 0; }
