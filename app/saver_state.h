// The state of the saver window, apart from the window itself: the eligible and excluded
// designs, the settings it holds, the vote and choice tables with their histories, the run
// modes, the running design and the scheduler's flags and counters. SaverWin derives from
// FrameWindow and then from this class, so these fields follow those of the window in this
// order. The members here need no window: the settings (settings_load.cpp), the
// vote-weighted choice interface (choice.cpp), the run modes (run_modes.cpp, spots.cpp)
// and the votes (votes.cpp, votes_file.cpp).
#pragma once

#include <cstdint>

#include "utility/array.h"
#include "utility/kz_date.h"
#include "utility/list.h"
#include "utility/point.h"
#include "utility/string.h"

class Saver;
struct Rect;

// Lengths of the vote tables, by key.
constexpr uint16_t design_slots = 28;  // "sv": design numbers 0..27
constexpr uint16_t start_mode_slots = 4;  // "bv"
constexpr uint16_t line_type_slots = 9;  // "lv"
constexpr uint16_t shape_kind_slots = 38;  // "dv" and "dpv"
// The choice histories keep the newest entries, at most this many.
constexpr int32_t history_length = 5;

class SaverState {
public:
    // The tables and lists with their lengths and no contents (the votes fill them), the
    // spacing flags set, no forced design; every flag and counter 0.
    SaverState();
    SaverState(const SaverState&) = delete;
    SaverState& operator=(const SaverState&) = delete;

    // Settings (control.ini, section "Screen Saver.Mirovant").

    // Reads every setting the window holds: the cursor, the switches, safe mode, region
    // inversion, the bitmaps directory (design 24 excluded without one), the speed and the
    // stored password.
    void load_settings();
    // The first run of a new version: first_run when the setting "version" is empty or
    // missing; on a first run safe mode is set ("image stretch" written "no") and the
    // settings are imported from "Screen Saver.Kalvique"; a stored version other than
    // `version` erases the votes; the version is then written. Without a first run,
    // first_run is whether "-1" was given. Needs `version` loaded.
    void check_first_run();

    // Vote-weighted choice interface. Seed offsets are design numbers or constants; the
    // offset plus run_seed seeds a local generator, so each key's order is fixed until the
    // run modes are drawn again, and only the final pick draws from App::rand.

    // A vote-free choice of 0 .. count - 1 in a run-fixed preference order.
    int16_t weighted_choice(int16_t count, int32_t offset);
    // A vote-weighted index of the probabilities in a run-fixed ordering.
    int16_t weighted_pick(const Array<float>& probs, int32_t offset);
    // A plain roulette draw over the probabilities.
    int16_t pick_by_weight(const Array<float>& probs);
    // A variant 0 .. count - 1 of the design, vote-weighted when its table has count entries.
    int16_t choose_variant(int16_t count, int32_t design);
    // Shape kinds 0..37 (at design construction, and of the shape-kind chooser) and line
    // types 0..8; in cycle mode the next value of a counter instead.
    int16_t choose_dv();
    int16_t choose_dpv();
    int16_t choose_lv();
    // Each records a chosen value first in its history, dropping the oldest beyond five.
    void note_design(int16_t design);
    void note_dv(int16_t kind);
    void note_dpv(int16_t kind);
    void note_lv(int16_t line_type);
    void note_variant(int16_t design, int16_t variant);
    // Empties every history (the 28 variant histories, designs, "dv", "dpv", "lv").
    void clear_histories();
    // probabilities = counts / their sum; uniform when the sum is 0.
    static void normalise_votes(const Array<int32_t>& counts, Array<float>& probs);
    // Draws the run modes: spots, run seed, the 75 run floats, spread mode, shadows, blob
    // shape, start mode and run fraction.
    void choose_modes();
    // Rebuilds the spots of the run.
    void make_spots();
    // 1 when some spot lies inside the rectangle (edges included).
    int16_t has_spot_in(const Rect& r) const;

    // Votes and the votes file ("mirovant.ini", section "votes").

    // F4: recency-weighted votes for the recent choices, saved; the histories cleared.
    void vote_for();
    // F5: the same votes subtracted, no count below 1.
    void vote_against();
    // Shift+F5: start counts, the file's section erased, histories cleared.
    void clear_votes();
    // Deletes the section "votes" of the votes file.
    void erase_votes();
    // Every table back to its start counts, normalised; shadow_chance 0.1.
    void reset_votes();
    // Writes every table (nothing while "ignore votes" is set).
    void save_votes();
    // The start counts, replaced by the stored ones unless "ignore votes" is set.
    void load_votes();

    // The fields, in the order of the data model.

    Array<float> run_rands{75};
    List<int16_t> avail_savers;
    List<int16_t> excluded;
    // The stored form of the password (its salted hash, or the old keyed encoding), never
    // the password itself; empty when none is set. Compare typed text with password_matches.
    String password;
    String version;
    List<Point> spots;
    uint32_t units_since_refresh = 0;
    Array<float> sv_probs{design_slots};
    Array<int32_t> sv_counts{design_slots};
    Array<int16_t> spacing_flags{design_slots};
    Array<float> bv_probs{start_mode_slots};
    Array<int32_t> bv_counts{start_mode_slots};
    Array<int32_t> lv_counts{line_type_slots};
    Array<int32_t> dv_counts{shape_kind_slots};
    Array<int32_t> dpv_counts{shape_kind_slots};
    Array<List<int16_t>> variant_histories{design_slots};
    Array<Array<int32_t>> variant_counts{design_slots};
    Array<Array<float>> variant_probs{design_slots};
    Array<float> lv_probs{line_type_slots};
    Array<float> dv_probs{shape_kind_slots};
    Array<float> dpv_probs{shape_kind_slots};
    int32_t run_seed = 0;
    List<int16_t> design_history;
    List<int16_t> dv_history;
    List<int16_t> dpv_history;
    List<int16_t> lv_history;
    // The running design, owned; null before the first.
    Saver* current_saver = nullptr;
    // Design number forced by "-v"; -1 when none.
    int16_t forced_design = -1;
    int16_t ignore_mouse = 0;
    int16_t ignore_votes = 0;
    int16_t stay_on_top = 0;
    // 0 running, 1 pause asked for at the end of the picture, 2 paused.
    int16_t pause = 0;
    // Layout ids of the current spread (a working value of the spread builder).
    int16_t layout_count = 0;
    // The first run of this version, or "-1" given.
    int16_t first_run = 0;
    // Ends in "\" when not empty.
    String bitmaps_dir;
    int16_t bitmaps_often = 0;
    kz_Date last_bitmap_time;
    // Effective speed 1..3, and the "speed" setting.
    int16_t speed = 0;
    int16_t speed_setting = 0;
    // Design asked for by a key (3: restart); negated once used.
    int16_t pending_design = 0;
    int16_t blob_shape = 0;
    int16_t start_mode = 0;
    int16_t safe_mode = 0;
    int16_t invert_region = 0;
    // The picture is drawn over the visible desktop.
    int16_t desktop_mode = 0;
    int16_t shadows = 0;
    int16_t tessivox = 0;
    // The trace file is kept (not deleted at design changes and at exit).
    int16_t keep_trace = 0;
    // The last reading of the votes file found stored votes.
    int16_t votes_found = 0;
    // Painting ticks run the design; 0 while a dialog of the running saver is up.
    int16_t stepping = 0;
    int16_t dialog_up = 0;
    // The screen is erased to black when the window is shown.
    int16_t erase_first = 0;
    // Set per spread by the spread builder, read when a design is destroyed.
    int16_t shrink_panes = 0;
    double shadow_chance = 0;
    // Cycle mode ("-i") and its counters: designs, shape kinds (shared by "dv" and "dpv")
    // and line types.
    int16_t cycle_mode = 0;
    int16_t cycle_design = 0;
    int16_t cycle_kind = 0;
    int16_t cycle_line = 0;
    int16_t last_spacing_flag = 0;
    // Drawn per spread by the spread builder, read by the backdrop painter.
    float backdrop_chance = 0;
};
