// SaverWin::next_saver: the finished design is accounted and deleted, the next design
// number is drawn (cycle mode, the bitmap design when due, a design asked for by a key, a
// forced design or a skewed pick from the eligible list) and that design is constructed.
// While tracing, the design change writes the run's state and the new design's parameters.
#include <sstream>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "app/scheduler.h"
#include "app/switches.h"
#include "app/trace_rotation.h"
#include "core/saver/saver.h"
#include "designs/design_catalogue.h"
#include "platform/win16/clock.h"
#include "utility/kz_date.h"
#include "utility/random.h"
#include "utility/trace.h"
#include "winlayer/app.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"
#include "winlayer/statics.h"

namespace {

constexpr uint32_t units_to_speed_setting = 30;
constexpr uint32_t units_between_refreshes = 75;
constexpr int16_t spacing_redraws = 10;

int16_t spacing_flag(const SaverWin& w, int16_t d) { return d >= 0 && d < design_slots ? w.spacing_flags[d] : 0; }

// The trace of a design change: the trace file starts afresh unless it is kept, then one
// line with the date, the version, the speed, the run's seed, the screen and the count.
void trace_design_change(SaverWin& w) {
    if (!w.keep_trace && !has_switch("-d") && w.pause == 0) delete_trace_file();
    const Palette& p = *display.palette;
    report("trace", "%s, %s, %s, %d, %lu, %d x %d, %d, %d, %lu", kz_Date::now().format(), w.version.c_str(), "16b",
           w.speed, app.rand.seed(), display.width, display.height, p.size, p.bits_per_pixel, duration_total);
}

// The "-t" replay at the first design change of the run; at every other change one draw
// whose value the trace keeps, so that the replay can reach it.
void draw_prior_rand() {
    if (!time_replay_done && has_switch("-t")) {
        time_replay_done = 1;
        if (replay_run_rand(switch_number("-t")) >= 0) return;
    }
    prior_rand = app.rand.next();
    TRACE("savewin2", 484, " : prior_rand = ", prior_rand);
}

// A forced design, else a position of the eligible list skewed toward its front.
int16_t pick_design(SaverWin& w) {
    if (w.forced_design != -1) return w.forced_design;
    if (w.avail_savers.count == 0) return default_design;
    const int16_t at = app.rand.range(uint16_t(w.avail_savers.count), 2);
    return *w.avail_savers.at(at);
}

// The next design number. Below speed 3 two designs with a spacing flag do not follow one
// another while redraws remain.
int16_t choose_design(SaverWin& w) {
    if (w.cycle_mode) {
        w.cycle_design = int16_t((w.cycle_design + 1) % design_slots);
        if (w.cycle_design == 0) w.cycle_design = 1;
        return w.cycle_design;
    }
    if (w.bitmaps_often && (kz_Date::now().days - w.last_bitmap_time.days) * 24 * 60 >= 1) return bitmap_design;
    if (w.pending_design > 0) {
        const int16_t d = w.pending_design;
        w.pending_design = int16_t(-d);
        return d;
    }
    int16_t d = pick_design(w);
    for (int16_t i = 0; i < spacing_redraws && w.speed < 3 && spacing_flag(w, d) && w.last_spacing_flag && w.no_msg(); ++i)
        d = pick_design(w);
    w.last_spacing_flag = spacing_flag(w, d);
    return d;
}

void trace_new_design(SaverWin& w, int16_t d) {
    const uint32_t minutes = (uint32_t(crt::clock_ms()) - start_ms) / 60000;
    std::ostringstream when;
    when << minutes << " " << d;
    TRACE("savewin2", 553, " : dur << \" \" << svr = ", when.str());
    if (d == 0) TRACE("savewin2", 557, " : avail_savers = ", w.avail_savers);
}

void trace_design_print(SaverWin& w) {
    std::ostringstream text;
    text << w.no_msg() << "\r\n";
    w.current_saver->print(text);
    trace_value("savewin2", 701, " : swin->no_msg() << \"\\r\\n\" << *current_saver = ", text.str());
}

}  // namespace

void SaverWin::next_saver() {
    if (!current_saver) {
        duration_total += 1;
    } else {
        const uint32_t d = uint32_t(int32_t(current_saver->duration()));
        duration_total += d;
        units_since_refresh += d;
    }
    if (duration_total >= units_to_speed_setting) speed = speed_setting;
    if (units_since_refresh >= units_between_refreshes) {
        refresh_avail();
        units_since_refresh = 0;
    }
    if (current_saver) {
        if (tracing()) trace_design_change(*this);
        delete current_saver;
        current_saver = nullptr;
    }
    draw_prior_rand();
    const int16_t d = choose_design(*this);
    if (tracing()) trace_new_design(*this, d);
    // A design that could not be built is not stored; the next tick asks again.
    current_saver = make_design(d);
    if (!current_saver) return;
    note_design(d);
    units_since_clear += uint32_t(int32_t(current_saver->duration()));
    if (tracing()) trace_design_print(*this);
}
