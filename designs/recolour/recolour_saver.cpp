/*
 * Rewrites the colours of screen pixels in place, in nested walks over panes, rows and pixels that
 * a waiting message can break off. The constructor settles the transform first, because the later
 * parameters and the use of the mask depend on it. draw finds the pane, walk_pane steps cur_y
 * through its rows, and walk_row reads each unmasked pixel, hands it to recoloured and writes the
 * answer back. The place of an interrupted walk lives in members, pane for the pane and cur_y for
 * the row, so both must keep their values until the next draw.
 */
#include "designs/recolour/recolour_saver.h"

#include <initializer_list>

#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "core/spread/pane_painters.h"
#include "core/spread/panes.h"
#include "core/saver/scan_budget.h"
#include "core/strokes/strokes.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace {

constexpr int16_t design_number = 18;
constexpr int16_t transforms = 14;
// Draws of the transform without palette mode before the channel shift is taken: the
// run's preference order can leave both usable transforms all but unreachable.
constexpr int16_t max_transform_draws = 10000;

// Without palette mode only the channel shift and a colour variation of the base work.
bool works_without_palette(int16_t transform, int16_t avt) {
    return transform == RecolourSaver::channel_shift || (transform == RecolourSaver::base_effect && avt != 0);
}

// The transforms that must see every pixel. Patch modulation moves to its next cell only when a
// pixel is recoloured, so skipped pixels would put the patch out of step with the columns.
bool never_masked(int16_t transform) {
    switch (transform) {
    case RecolourSaver::grey_of_channels:
    case RecolourSaver::index_emboss:
    case RecolourSaver::patch_modulation:
    case RecolourSaver::index_emboss_unmirrored:
    case RecolourSaver::tint: return true;
    default: return false;
    }
}

// Counts the three low bits, so a mask of 5 gives 2. An empty mask counts as all three channels,
// which keeps the result within 1..3.
int16_t channels_in(int16_t mask) {
    const int16_t n = int16_t((mask & 1) + ((mask >> 1) & 1) + ((mask >> 2) & 1));
    return n != 0 ? n : int16_t(3);
}

}  // namespace

RecolourSaver::RecolourSaver() {
    choose_transform();
    patch_col = patch_row = 0;
    make_mask();
    channel_count = channels_in(channel_mask);
    const double u = rand.uniform();
    jitter = ftoi16(u * 65);
    quantum = int16_t(rand.range(254, 5) + 2);
    set_transform_parameters();
    const double v = rand.uniform();
    no_mask = int16_t(swin->run_rands[21] > v || never_masked(transform));
    step_delay = 0;
    shadow = 0;
}

void RecolourSaver::choose_transform() {
    // After the draw limit the loop takes the channel shift, which passes the test whatever avt
    // is, so the loop ends. A waiting message also ends it, with the transform drawn last. The
    // vote is noted afterwards and counts only the transform kept.
    transform = swin->choose_variant(transforms, design_number);
    if (!display.palette->palette_mode)
        for (int16_t n = 1; !works_without_palette(transform, avt) && swin->no_msg(); ++n)
            transform = n < max_transform_draws ? swin->choose_variant(transforms, design_number) : int16_t(channel_shift);
    swin->note_variant(design_number, transform);
}

// Makes one small tile of 1 to 8 cells a side; the walk repeats it over the pane by taking its
// column and row modulo the tile's size.
void RecolourSaver::make_mask() {
    double u = rand.uniform();
    mask_w = int16_t(ftoi16(u * 8) + 1);
    u = rand.uniform();
    mask_h = int16_t(ftoi16(u * 8) + 1);
    mask_col = mask_row = 0;
    mask.resize(uint16_t(mask_w), uint16_t(mask_h), 0, 1);
    const double p = rand.uniform();
    for (int16_t i = 0; i < mask_w; ++i)
        for (int16_t j = 0; j < mask_h; ++j) {
            u = rand.uniform();
            mask(i, j) = int16_t(ftoi16(u * 2) < p);
        }
}

void RecolourSaver::set_transform_parameters() {
    if (transform == index_emboss || transform == index_emboss_unmirrored) {
        // The offsets run from 2 to 6 for the mirrored emboss and from 2 to 3 for the other: u =
        // 0.9 gives 4 + 2 = 6 with a spread of 5 and 1 + 2 = 3 with a spread of 2.
        const int16_t spread = transform == index_emboss ? 5 : 2;
        double u = rand.uniform();
        index_shift = ftoi16(u * display.palette->size);
        u = rand.uniform();
        dx = int16_t(ftoi16(u * spread) + 2);
        u = rand.uniform();
        dy = int16_t(ftoi16(u * spread) + 2);
    } else if (transform == floor_to_multiples) {
        for (int16_t* w : {&pick_red, &pick_green, &pick_blue})
            if (*w < 1) *w = 1;
    }
}

void RecolourSaver::print(std::ostream& out) const {
    out << transform;
    Saver::print(out);
}

int16_t RecolourSaver::number() const { return design_number; }
void RecolourSaver::draw_spread5() { decline(); }
int16_t RecolourSaver::works_on_erased() const { return 0; }
int16_t RecolourSaver::variant_count() const { return transforms; }
int16_t RecolourSaver::duration() const { return 8; }

void RecolourSaver::draw() {
    if (transform == patch_modulation && patch.m == 1) grab_patch();
    const int16_t flips = transform != index_emboss_unmirrored;
    extend_budget(*this);
    dc->set_rop2(R2_COPYPEN);
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur && !time_up(*this); it++) {
        Pane* p = it.cur->value;
        // While pane is set, the panes before it were done on an earlier tick and are passed over.
        // Reaching it clears pane but keeps cur_y, so the walk goes on at the stored row; the
        // panes after it start at the top.
        if (pane && pane != p) continue;
        if (pane == p) {
            pane = nullptr;
        } else {
            cur_y = -1;
            patch_row = 0;
        }
        if (p->layout == layout) walk_pane(*p, flips);
        if (message_waits()) {
            // This also happens when the message arrives just after the pane's last row. cur_y is
            // then above 1, so the next tick finds nothing left in this pane and moves to the
            // following one.
            pane = p;
            break;
        }
    }
    if (step()) hold_picture(*this);
}

void RecolourSaver::walk_pane(const Pane& p, int16_t flips) {
    while (cur_y <= 1 && !message_waits()) {
        extend_budget(*this);
        const int16_t y = pane_py(p, view_y(*this, cur_y), flips);
        // Leaves before cur_y and mask_row advance, so both still belong to the unfinished row.
        if (!walk_row(p, y, flips)) return;
        cur_y += p.y_unit;
        mask_row = int16_t((mask_row + 1) % mask_h);
        mask_col = 0;
    }
}

int16_t RecolourSaver::walk_row(const Pane& p, int16_t y, int16_t flips) {
    const HDC hdc = dc->hdc;
    cur_x = area_min_x(cur_y);
    const float x_max = area_max_x(cur_y);
    patch_col = 0;
    while (cur_x <= x_max) {
        if (no_mask || mask(mask_col, mask_row)) {
            const int16_t x = pane_px(p, view_x(*this, cur_x), flips);
            const Rgb read = pixel_channels(hdc, x, y);
            const Colour c = made_colour(read.r, read.g, read.b);
            SetPixel(hdc, x, y, recoloured(c, x, y).value);
        }
        // The pixel's one message test: with a message waiting the row is walked again
        // from its start on the next tick.
        if (message_waits()) return 0;
        cur_x += p.x_unit;
        // The mask column moves on for skipped pixels too, which keeps the pattern regular: a
        // width of 3 gives the cells 0, 1, 2, 0 and so on.
        mask_col = int16_t((mask_col + 1) % mask_w);
        after_step();
    }
    return 1;
}
