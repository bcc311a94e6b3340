// The eligible designs: SaverWin::make_avail_savers rebuilds the excluded designs and the
// eligible list from the votes, the settings, the speed and the run's modes;
// SaverWin::refresh_avail adds or drops one eligible design between rebuilds. Designs that
// are not in this build are excluded like those the settings exclude.
#include <algorithm>
#include <initializer_list>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "app/settings.h"
#include "app/switches.h"
#include "app/whole_number.h"
#include "designs/design_catalogue.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "utility/trace.h"

namespace {

constexpr int16_t erase_design = 3;
// Passes of the scan over the ranking before a rebuild gives up on its target length;
// far more than any list that can reach it needs.
constexpr int32_t scan_passes = 10000;

// The designs that draw on the desktop's picture; the desktop mode keeps them out.
constexpr int16_t desktop_designs[] = {1, 2, 26, 4, 5, 3, 6, 7, 10, 11, 13, 15, 20, 21, 22};
// The designs that only rework or clear the screen: an erased screen needs another one.
constexpr int16_t reworking_designs[] = {3, 4, 5, 7, 9, 12, 14, 15, 16, 17, 18, 19, 23, 24, 25, 27};
// The candidates at speed 1, and the companions of the bitmap design.
constexpr int16_t slow_designs[] = {11, 22, 21, 9};
constexpr int16_t bitmap_companions[] = {23, 12, 16, 9, 18, 27};

template <size_t N>
bool one_of(const int16_t (&set)[N], int16_t d) {
    return std::find(set, set + N, d) != set + N;
}

bool holds(const List<int16_t>& list, int16_t d) { return list.index_of(d) >= 0; }

// The design numbers 0..27 by descending probability.
Array<int16_t> ranking(const SaverWin& w) {
    Array<int16_t> rank(design_slots);
    w.sv_probs.sort_index(rank, 0);
    return rank;
}

// Excludes 0, the bitmap design without a directory and the long designs in fast mode.
void exclude_designs(SaverWin& w) {
    List<int16_t>& x = w.excluded;
    x.append(0);
    if (!w.bitmaps_dir.length()) x.append(bitmap_design);
    if (w.speed_setting == 3)
        for (int16_t d : {17, 18, 19, 25}) x.append(d);
}

// Excludes the designs of the setting "exclude", and the text design without fonts or on a
// first run.
void exclude_by_settings(SaverWin& w) {
    List<String> parts;
    read_setting("exclude", "", setting_buffer).split(parts, ";");
    ListIter<String> it(parts);
    for (it.to_first(); it.cur; it++) w.excluded.append(int16_t(whole_number(it.cur->value.c_str())));
    if (setting_is("fonts", "no", "") || w.first_run) w.excluded.append(5);
}

// Excludes the designs that are not in this build; the trace lists them.
void exclude_unbuilt(SaverWin& w) {
    List<int16_t> unbuilt;
    for (int16_t d = 1; d < design_slots; ++d)
        if (!design_built(d)) unbuilt.append(d);
    w.excluded.append_all(unbuilt);
    if (unbuilt.count) TRACE("savewin2", 333, " : designs not built = ", unbuilt);
}

// Appends a design unless it is not built.
void add_built(SaverWin& w, int16_t d) {
    if (design_built(d)) w.avail_savers.append(d);
}

// Speed 1: one to four of the slow candidates (the first pick is not 9 while redraws
// remain), then the erasing design.
void slow_list(SaverWin& w) {
    const int16_t picks = int16_t(ftoi16(4 * run_uniform()) + 1);
    for (int16_t i = 0; i < picks; ++i) {
        int16_t c = slow_designs[w.weighted_choice(4, 0)];
        for (int16_t again = 0; i == 0 && again < 11 && c == 9; ++again) c = slow_designs[w.weighted_choice(4, 0)];
        add_built(w, c);
    }
    add_built(w, erase_design);
}

// Puts designs at the front, each with a fresh draw under its probability, passing over
// the ranking until the list holds n entries; gives up after scan_passes passes.
void scan(SaverWin& w, const Array<int16_t>& rank, const bool desktop, int16_t n, int32_t& passes) {
    List<int16_t>& list = w.avail_savers;
    for (; list.count < n && passes < scan_passes; ++passes) {
        for (int16_t i = 0; i < rank.count && list.count < n; ++i) {
            const int16_t d = rank[i];
            const double u = run_uniform();
            if (w.sv_probs[d] > u && !holds(w.excluded, d) && !(desktop && one_of(desktop_designs, d))) list.prepend(d);
        }
    }
}

bool only_reworking(List<int16_t>& list) {
    ListIter<int16_t> it(list);
    for (it.to_first(); it.cur; it++)
        if (!one_of(reworking_designs, it.cur->value)) return false;
    return true;
}

void scanned_list(SaverWin& w, int16_t n) {
    const Array<int16_t> rank = ranking(w);
    const bool desktop = !w.erase_first && w.desktop_mode;
    int32_t passes = 0;
    for (;;) {
        scan(w, rank, desktop, n, passes);
        if (w.first_run) {
            if (!holds(w.avail_savers, default_design) && design_built(default_design))
                w.avail_savers.prepend(default_design);
            if (!holds(w.avail_savers, erase_design)) add_built(w, erase_design);
        }
        // An erased screen needs a design that draws: the list grows until one joins.
        if (!w.erase_first || !only_reworking(w.avail_savers) || passes >= scan_passes || !w.no_msg()) return;
        ++n;
    }
}

}  // namespace

void SaverWin::make_avail_savers() {
    load_votes();
    choose_modes();
    excluded.clear();
    avail_savers.clear();
    exclude_designs(*this);
    const int16_t n = int16_t(ftoi16(28 * run_uniform()) + 1);
    exclude_by_settings(*this);
    exclude_unbuilt(*this);
    if (has_switch("-y")) add_built(*this, int16_t(switch_number("-y")));
    if (speed == 1) slow_list(*this);
    else scanned_list(*this, n);
    // Nothing could join: the default design stands in, so that there is always one.
    if (avail_savers.count == 0) avail_savers.append(default_design);
    TRACE("savewin2", 333, " : avail_savers = ", avail_savers);
}

void SaverWin::refresh_avail() {
    if (speed == 1 || forced_design != -1) return;
    const double u = run_uniform();
    if (u < 0.6 || avail_savers.count <= 1) {
        const Array<int16_t> rank = ranking(*this);
        const float v = float(run_uniform());
        float sum = 0;
        for (int16_t i = 0; i < rank.count; ++i) {
            const int16_t d = rank[i];
            sum += sv_probs[d];
            if (v < sum && !holds(excluded, d)) {
                if (d != 0) avail_savers.append(d);
                break;
            }
        }
        if (holds(avail_savers, bitmap_design) && bitmaps_dir.length()) {
            for (int16_t c : bitmap_companions) {
                if (holds(avail_savers, c) || holds(excluded, c)) continue;
                const double t = run_uniform();
                if (sv_probs[c] > t) {
                    avail_savers.append(c);
                    break;
                }
            }
        }
        return;
    }
    const double t = run_uniform();
    if (t < 1.0 / avail_savers.count) avail_savers.pop_front();
    else avail_savers.pop_back();
}
