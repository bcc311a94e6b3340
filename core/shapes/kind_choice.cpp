// Choosing the shape kinds and the line type of a design, what the situation allows, and
// the shape box that goes with a kind.
#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/strokes/brush_tip.h"
#include "core/shapes/kind_tables.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

// Draws of a refusing choice loop.
constexpr int16_t max_tests = 11;
// A kind found within this many tests of the vote-weighted chooser is kept.
constexpr int16_t kept_tests = 9;
// Redraws of a connecting kind in the plain chooser (the draws cannot go on for ever).
constexpr int32_t max_connecting_redraws = 1000;

// The test is on the unconverted v, so 3.5 against a floor of 3 goes through ftoi16, while 3.0 or
// less gives the floor itself.
int16_t at_least(int16_t floor, double v) {
    const int16_t t = ftoi16(v);
    return v > floor ? t : floor;
}

// Also false while the display has no palette, which makes kind_allowed refuse kind 11, and kind 9
// too outside desktop mode.
bool palette_mode() { return display.palette && display.palette->palette_mode; }

bool connecting(int16_t kind) {
    return kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 14 || kind == 23;
}

// The box of the kind into mfbw, mfbh and the box sizes at least `floor` pixels.
void boxed(Saver& s, int16_t kind, int16_t floor) {
    // kind_size looks at dt for most kinds, so the box follows the design's current kind and may
    // use up random draws. mfbw and mfbh keep the size before the floor is applied.
    s.kind_size(kind, s.mfbw, s.mfbh);
    s.pw = at_least(floor, s.mfbw);
    s.ph = at_least(floor, s.mfbh);
}

// Here pw and ph come from the tip and not from mfbw and mfbh; a tip 2 cells wide still gets pw 3.
void tip_boxed(Saver& s, int16_t kind) {
    s.kind_size(kind, s.mfbw, s.mfbh);
    s.pw = at_least(3, tip_width(s.brush_tip()));
    s.ph = at_least(3, tip_height(s.brush_tip()));
}

// Start mode 0: whether the kind drawn by the chooser is acceptable, setting the sizes
// that go with an acceptable kind.
bool accept_kind(Saver& s, int16_t kind) {
    const SaverWin& w = *swin;
    // Desktop mode leaves only kinds 9, 20 and 24 to 32 acceptable.
    const bool desktop = w.desktop_mode != 0;
    switch (kind) {
    case 0:
        if (w.speed == 3 || desktop) return false;
        s.daw = s.dah = s.pw = s.ph = 1;
        return true;
    case 1:
    case 9:
        if (kind == 1 && desktop) return false;
        s.pw = s.daw;
        s.ph = s.dah;
        return true;
    case 11:
        if (desktop) return false;
        s.pw = s.daw > 3 ? s.daw : int16_t(3);
        s.ph = s.dah > 3 ? s.dah : int16_t(3);
        return true;
    case 13: case 16: case 17: case 19: case 21: case 33: case 34: case 35: case 36: case 37:
        if (desktop) return false;
        boxed(s, kind, 3);
        return true;
    case 14:
        if (desktop) return false;
        s.pw = s.ph = s.mlw;
        return true;
    case 15:
        if (desktop) return false;
        boxed(s, kind, 11);
        return true;
    case 20: boxed(s, kind, 3); return true;
    case 24: {
        boxed(s, kind, 3);
        const int16_t tw = tip_width(s.brush_tip()), th = tip_height(s.brush_tip());
        // The box must hold at least one whole tip: a pw of 5 with a tip 8 wide becomes 8.
        if (s.pw < tw) s.pw = tw;
        if (s.ph < th) s.ph = th;
        return true;
    }
    default:
        if (kind >= 25 && kind <= 32) {
            s.prdt = kind;
            tip_boxed(s, kind);
            return true;
        }
        return false;
    }
}

// Start mode 1 (an erased screen): dots, spray cells, boxes or pixels.
int16_t choose_erased_kind(Saver& s, int16_t avoid) {
    int16_t kind = 0;
    int16_t draws = 0;
    do {
        const int16_t c = swin->weighted_choice(4, 0);
        ++draws;
        switch (c) {
        case 0: kind = 1; s.pw = s.daw; s.ph = s.dah; break;
        case 1: kind = 9; s.pw = s.daw; s.ph = s.dah; break;
        case 2: kind = 16; boxed(s, 16, 3); break;
        default: kind = 0; s.daw = s.dah = s.pw = s.ph = 1; break;
        }
    } while ((!s.kind_allowed(kind) || kind == avoid) && !message_waits() && draws < max_tests);
    // This also catches a good kind found on the eleventh draw. The fallback is kind 1 in a
    // single-pixel box, even when avoid is 1.
    if (message_waits() || draws >= max_tests) {
        s.pw = s.ph = 1;
        return 1;
    }
    return kind;
}

int16_t choose_voted_kind(Saver& s, int16_t avoid) {
    int16_t kind = 0;
    int16_t tests = 0;
    bool ok = false;
    bool waiting = false;
    do {
        kind = swin->choose_dpv();
        ++tests;
        // accept_kind runs first and writes the sizes, so a kind turned down by the later tests
        // has already changed them; the next accepted draw or the fallback sets pw and ph again.
        ok = accept_kind(s, kind) && s.kind_allowed(kind) && kind != avoid;
        waiting = message_waits();
    } while (!waiting && tests < max_tests && !ok);
    // A kind accepted on test 10 ends the loop but is still replaced by 13. The fallback is not
    // checked against avoid or kind_allowed.
    if (ok && !waiting && tests <= kept_tests) return kind;
    boxed(s, 13, 3);
    return 13;
}

}  // namespace

int16_t Saver::choose_kind(int16_t avoid) {
    const SaverWin& w = *swin;
    int16_t kind;
    // Speed 1 overrides the start mode and gives kind 0 with one-pixel sizes. Only the two chooser
    // branches take avoid into account.
    if (w.speed == 1) {
        kind = 0;
        daw = dah = pw = ph = 1;
    } else if (w.start_mode == 1) {
        kind = choose_erased_kind(*this, avoid);
    } else if (w.start_mode == 2 || w.start_mode == 3) {
        kind = 24;
        // prdt is set before tip_boxed asks for the tip, the same order as in accept_kind.
        prdt = w.start_mode == 2 ? 26 : 30;
        tip_boxed(*this, 24);
    } else {
        kind = choose_voted_kind(*this, avoid);
    }
    swin->note_dpv(kind);
    return kind;
}

// Outside the delegated cases this sets no box sizes and does not call note_dpv, unlike
// choose_kind.
int16_t Saver::choose_kind_plain() {
    if (swin->speed == 1 || swin->start_mode == 1) return choose_kind(-1);
    int16_t kind = 0;
    for (int16_t refusals = 0; refusals < max_tests; ++refusals) {
        kind = swin->weighted_choice(38, 0);
        for (int32_t redraws = 0; connecting(kind) && !message_waits() && redraws < max_connecting_redraws; ++redraws)
            kind = swin->weighted_choice(38, 0);
        // A waiting message ends the search at once with the kind in hand, checked or not; after
        // eleven refusals the last refused kind is returned.
        if (kind_allowed(kind) || message_waits()) return kind;
    }
    return kind;
}

int16_t Saver::choose_second_kind() {
    int16_t kind = 0;
    bool accepted = false;
    int16_t draws = 0;
    do {
        kind = swin->weighted_choice(38, 3010);
        ++draws;
        accepted = kind == 0 || kind == 1 || kind == 9 || kind == 11 || kind == 12;
    } while (!accepted && draws < max_tests && !message_waits());
    // An accepted kind counts only within the first ten draws and with no message waiting;
    // otherwise the result is kind 1. No sizes are set here.
    return accepted && draws <= max_tests - 1 && !message_waits() ? kind : int16_t(1);
}

int16_t Saver::kind_allowed(int16_t kind) const {
    const SaverWin& w = *swin;
    // With speed 2 and a duration_total of 20 this is false: kind 6 passes its limit of 15, but 16
    // and 23 to 32 are refused.
    const bool long_run = w.speed != 3 && duration_total > 30;
    bool allowed;
    switch (kind) {
    case 6: allowed = w.speed != 3 && duration_total > 15; break;
    case 9: allowed = w.desktop_mode || (palette_mode() && w.speed != 3 && duration_total > 15); break;
    case 11: allowed = palette_mode(); break;
    case 13: case 14: case 15: case 19: case 21: case 33: case 36: allowed = w.speed != 1; break;
    case 16: case 23: case 24: allowed = long_run; break;
    case 18: allowed = !w.safe_mode && w.speed != 1; break;
    case 22:
        allowed = !w.safe_mode && !w.desktop_mode && units_since_clear > 15 && spread_mode != 2;
        break;
    default: allowed = (kind >= 25 && kind <= 32) ? long_run : true; break;
    }
    // The blob shape can veto a kind that passed the switch, including those the default case lets
    // through.
    return int16_t(allowed && !style_refuses_kind(w.blob_shape, kind));
}

// The argument decides for kinds 1, 9 and 11, the design's current kind dt for the rest.
void Saver::kind_size(int16_t kind, float& w, float& h) {
    if (kind == 1 || kind == 9 || dt == 0) {
        w = daw;
        h = dah;
    } else if (kind == 11 || dt == 12) {
        w = daw > 3 ? daw : 3;
        h = dah > 3 ? dah : 3;
    } else if (dt == 21) {
        // This changes the design itself, not just the result: a 5 by 9 drawing area becomes 9 by
        // 9 for later users of daw and dah.
        daw = dah = daw > dah ? daw : dah;
        w = daw > 3 ? daw : 3;
        h = dah > 3 ? dah : 3;
    } else if (dt >= 25 && dt <= 32) {
        const int16_t tw = tip_width(brush_tip()), th = tip_height(brush_tip());
        w = tw > 3 ? tw : 3;
        h = th > 3 ? th : 3;
    } else {
        w = float(2 + rand.range(160, 3));
        // A draw below 0.4 makes the box square and skips the second range draw, so the number of
        // random values used varies. Reordering the draws changes what a given seed produces.
        const double u = rand.uniform();
        h = u < 0.4 ? w : float(2 + rand.range(160, 3));
    }
}

int16_t Saver::choose_line_type() {
    const SaverWin& w = *swin;
    // Start modes 1 to 3 fix the type without drawing, so the limit on heavy types below does not
    // apply to them.
    if (w.start_mode == 1) return 4;
    if (w.start_mode == 2 || w.start_mode == 3) return 8;
    int16_t type = 0;
    for (int16_t draws = 1;; ++draws) {
        type = line_type_of_choice(swin->weighted_choice(6, 1010));
        const bool heavy = type == 3 || type == 4 || type == 8;
        if (!heavy || (w.speed != 3 && duration_total > 30)) break;
        // When draws run out or a message waits, the heavy type drawn last stands, even at speed 3
        // or with a short duration_total.
        if (draws >= max_tests || message_waits()) break;
    }
    return type;
}
