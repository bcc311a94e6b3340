/*
 * Turns the shown picture into blocks, one block per step. The constructor draws the random
 * parameters once, and its order counts: the style and the kind's box come first because the block
 * size is read from them. A draw then goes over the panes, and the walk of a pane carries the
 * current point from block to block along each row. That point is a field, so a walk broken off by
 * a waiting message goes on from the next block.
 */
#include "designs/mosaic/mosaic_saver.h"

#include <ostream>

#include "app/saver_win.h"
#include "core/fills/backdrop.h"
#include "core/areas/layout_kinds.h"
#include "core/saver/pacing.h"
#include "core/spread/pane_walk.h"
#include "core/saver/scan_budget.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"

namespace {

constexpr int16_t design_number = 14;
// Rounds of the style choice while style 1 finds no kind of a box 3 pixels or more.
constexpr int16_t style_rounds = 100;
// Tests of the warp that must not send the left or top edge to 0.
constexpr int16_t warp_tests = 10;

}  // namespace

MosaicSaver::MosaicSaver() {
    choose_style();
    choose_window();
    // A box still under 3 pixels on both sides drops any style to 0; this must happen before
    // choose_block_size, which reads st.
    if (mfbw < 3 && mfbh < 3) st = 0;
    const float exact = swin->run_rands[31];
    const double u = rand.uniform();
    // The square makes this rarer than the parameter itself: 0.5 gives a chance of 0.25.
    ca = u < exact * exact;
    choose_block_size();
    if (ca == 1 && at == 0) {
        const double v = rand.uniform();
        bb = v < 0.2;
    }
    step_delay = 0;
    shadow = 0;
    const double w = rand.uniform();
    warp_blocks = w < swin->run_rands[52];
    if (warp_blocks) test_warp();
    choose_shape();
}

void MosaicSaver::choose_style() {
    for (int16_t round = 0; round < style_rounds; ++round) {
        st = swin->start_mode != 0 ? int16_t(1) : swin->weighted_choice(3, design_number);
        const int16_t desktop = swin->desktop_mode;
        // The mode is off just for choose_kind and the draws after it; it is put back before the
        // return test, so no path leaves it at 0.
        swin->desktop_mode = 0;
        dt = choose_kind(9);
        daw = ftoi16(mfbw);
        dah = ftoi16(mfbh);
        double u = rand.uniform();
        const int32_t across = ftoi16(u * daw) + 1;
        u = rand.uniform();
        const int32_t down = ftoi16(u * dah) + 1;
        // A box of 20 by 10 with draws of 0.37 and 0.42 gives 8 * 5 = 40 repeats; for kind 16 the
        // root brings that to 6.
        repeats = int16_t(across * down);
        if (dt == 16) repeats = ftoi16(crt::sqrt(repeats));
        swin->desktop_mode = desktop;
        if (!(mfbw < 3 && mfbh < 3 && st == 1) || message_waits()) return;
    }
}

void MosaicSaver::choose_window() {
    if (at != 0) return;
    const double u = rand.uniform();
    if (!(u < swin->run_rands[57] / 2)) return;
    const double centred = rand.uniform();
    if (centred < swin->run_rands[43]) {
        const double v = rand.uniform();
        // The window is symmetric about 0. A draw of 0.2 gives -0.6 and 0.6, one of 0.8 gives 0.6
        // and -0.6, the low bound above the high one as in the fields' defaults.
        xma[0] = yma[0] = float(2 * v - 1);
        xma[1] = yma[1] = -xma[0];
        return;
    }
    for (float* bound : {&yma[0], &yma[1], &xma[0], &xma[1]}) {
        const double v = rand.uniform();
        *bound = float(2 * v - 1);
    }
}

void MosaicSaver::choose_block_size() {
    if (st == 1) {
        xa = ftoi16(mfbw > 6 ? mfbw : 6.0f);
        ya = ftoi16(mfbh > 6 ? mfbh : 6.0f);
        return;
    }
    xa = int16_t(rand.range(256, 4) + 6);
    const double u = rand.uniform();
    // Half of the draws make the block square; a second size is drawn just for the others.
    ya = ftoi16(2 * u) == 1 ? xa : int16_t(rand.range(256, 4) + 6);
}

void MosaicSaver::test_warp() {
    for (int16_t test = 0; test < warp_tests && !message_waits(); ++test) {
        float x = -1, y = 0;
        warp(x, y);
        float x2 = 0, y2 = -1;
        warp(x2, y2);
        // The midpoints of the left and top edges must both keep a coordinate other than 0.
        // Otherwise functions and kinds are drawn anew, and those of the last round stay untested.
        if (x != 0 && y2 != 0) return;
        choose_functions(1);
        choose_kinds(*this);
    }
}

void MosaicSaver::choose_shape() {
    switch (swin->blob_shape) {
    case 2: sh = 0; break;
    case 3: sh = 2; break;
    case 1: sh = 1; break;
    default: sh = swin->weighted_choice(4, 15); break;
    }
}

void MosaicSaver::print(std::ostream& out) const {
    out << " bb " << bb << " ca " << ca << " st " << st << " sh " << sh << " at " << avt << " xa " << xa << " ya "
        << ya << " xma " << xma[0] << " " << xma[1] << " yma " << yma[0] << " " << yma[1];
    Saver::print(out);
}

int16_t MosaicSaver::number() const { return design_number; }
void MosaicSaver::draw_spread11() { draw(); }
int16_t MosaicSaver::duration() const { return 4; }

void MosaicSaver::draw() {
    extend_budget(*this);
    resumable_pane_walk(*this, [&](Pane& p) {
        extend_budget(*this);
        p.flip_x = p.flip_y = 0;
        if (p.layout == layout) walk_pane(p);
    });
    // An interrupted walk returns before the picture is held, since blocks are still to come.
    if (message_waits()) return;
    hold_picture(*this);
    backdrop_armed = 0;
}

float MosaicSaver::on_grid(float x) const { return float(ftoi32(x / x_adj)) * x_adj; }

void MosaicSaver::walk_pane(Pane& p) {
    const float ux = p.x_unit, uy = p.y_unit;
    x_adj = xa * ux;
    y_adj = ya * uy;
    cur_x = on_grid(cur_x);
    // The last corner at which a whole block still fits into the area at this row.
    float xmax = area_max_x(cur_y, &p) - xa * ux;
    const float ymax = 1 - ya * uy;
    while (cur_y <= ymax && !message_waits()) {
        paint_block(p, cur_x, cur_y);
        cur_x += x_adj;
        if (cur_x > xmax) {
            // The row moves first, because both bounds of the area are taken at the new cur_y. The
            // right bound is tested after painting, so a row gets at least one block however
            // narrow the area is there.
            cur_y += y_adj;
            cur_x = on_grid(area_min_x(cur_y, &p));
            xmax = area_max_x(cur_y, &p) - xa * ux;
        }
        after_step();
    }
}
