// The pane copy design's tick: the pass over the panes with its grab of each pane, the
// resumption at the pane where a waiting message stopped the last tick, and the fill that
// clears a pane before some variants redraw it.
#include <algorithm>

#include "app/saver_globals.h"
#include "core/fills/backdrop.h"
#include "core/saver/pacing.h"
#include "core/spread/panes.h"
#include "core/saver/scan_budget.h"
#include "designs/pane_copy/pane_copy_frame.h"
#include "designs/pane_copy/pane_copy_saver.h"
#include "utility/app_hooks.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

// With duration_total under 30 no pane is touched and just the message test decides. Otherwise the
// walk reports whether a message stopped it, and the picture is held only when it was not stopped.
void PaneCopySaver::draw() {
    int16_t stopped;
    if (duration_total < 30) {
        stopped = message_waits() ? 1 : 0;
    } else {
        extend_budget(*this);
        dc->set_rop2(R2_COPYPEN);
        // Made once and kept for later ticks. If creation fails, grab refuses every pane and the
        // next tick tries again.
        if (!mem_dc) {
            mem_dc = CreateCompatibleDC(dc->hdc);
            if (mem_dc) {
                SelectPalette(mem_dc, display.palette->handle, FALSE);
                RealizePalette(mem_dc);
            }
        }
        stopped = walk_panes();
    }
    if (stopped) return;
    hold_picture(*this);
    if (variant == 2 || variant == 6) backdrop_armed = 0;
}

// The field pane marks where the last tick stopped. Panes before the mark are passed over; at the
// mark it is erased and the pane's progress fields are kept, while an unmarked pane starts with
// them reset.
int16_t PaneCopySaver::walk_panes() {
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        Pane& p = *it.cur->value;
        if (pane && pane != &p) {
            // Passing over the panes before the marked one: the mark stays where it is.
            if (message_waits()) return 1;
        } else {
            if (pane) {
                pane = nullptr;
            } else {
                pane_cleared = 0;
                next_column = 0;
                cur_y = -1;
                // Four samples per pixel, the edges being inclusive: a pane of 100 by 50 pixels
                // gets 20000.
                samples_left = int32_t(int64_t(p.right - p.left + 1) * (p.bottom - p.top + 1) * 4);
            }
            extend_budget(*this);
            if (draw_pane(p)) {
                pane = &p;
                return 1;
            }
        }
        // Running out of time counts as finished, not as stopped, so the picture is held with the
        // remaining panes undone.
        if (time_up(*this)) return 0;
    }
    return 0;
}

int16_t PaneCopySaver::draw_pane(Pane& p) {
    const PaneFrame f(*this, p);
    if (p.layout != layout || f.w <= 0 || f.h <= 0) return message_waits() ? 1 : 0;
    // A grab left from an interrupted tick is used again; a new one would pick up the pane's
    // half-drawn state.
    if (!grabbed && !grab(f)) return message_waits() ? 1 : 0;
    clear_for_variant(f);
    draw_variant(f);
    // The return leaves bitmap and grabbed set for the tick that resumes this pane.
    if (message_waits()) return 1;
    release_grab();
    return 0;
}

int16_t PaneCopySaver::grab(const PaneFrame& f) {
    if (!mem_dc) return 0;
    // Made compatible with the screen context: a fresh memory context holds a monochrome bitmap,
    // and one made to match it would lose the colours.
    bitmap = CreateCompatibleBitmap(dc->hdc, int16_t(f.w + 1), int16_t(f.h + 1));
    if (!bitmap) return 0;
    old_bitmap = SelectObject(mem_dc, bitmap);
    // A failed copy gives the bitmap back at once, so that no bitmap outlives its pane.
    if (!BitBlt(mem_dc, 0, 0, f.w, f.h, dc->hdc, f.x0, f.y_cur(*this), SRCCOPY)) {
        release_grab();
        return 0;
    }
    grabbed = 1;
    return 1;
}

void PaneCopySaver::release_grab() {
    if (bitmap) {
        // The old bitmap goes back first, because GDI does not delete a bitmap still selected into
        // a context.
        SelectObject(mem_dc, old_bitmap);
        DeleteObject(bitmap);
    }
    bitmap = old_bitmap = 0;
    grabbed = 0;
}

void PaneCopySaver::fill_pane_rect(int16_t a, int16_t b, int16_t w, int16_t h) {
    const int16_t a2 = int16_t(a + w), b2 = int16_t(b + h);
    // Negative sizes are put in order and the rectangle is at least one pixel each way: a = 10
    // with w = -4 spans 6 to 11, with w = 0 it spans 10 to 11.
    const Rect r(std::min(a, a2), std::min(b, b2), std::max(int16_t(a + 1), a2), std::max(int16_t(b + 1), b2));
    dc->fill_rect(r, *brush);
    pane_cleared = 1;
}

// The test of pane_cleared keeps a resumed pane from being wiped together with what the earlier
// tick drew on it.
void PaneCopySaver::clear_for_variant(const PaneFrame& f) {
    switch (variant) {
    case 0:  // before each copy (draw_nested)
    case 11: return;
    case 7:
        if (!pane_cleared && at == 0 && (clear_first || pw == 1 || ph == 1)) fill_pane_rect(f.x0, f.y_top, f.w, f.h);
        return;
    case 8:
        if (!pane_cleared && clear_first)
            fill_pane_rect(f.x0, f.y_cur(*this), int16_t(f.w - 1), int16_t(f.h - 1));
        return;
    default:
        if (!pane_cleared && clear_first && at == 0 && dt != 9) fill_pane_rect(f.x0, f.y_top, f.w, f.h);
        return;
    }
}

void PaneCopySaver::draw_variant(const PaneFrame& f) {
    switch (variant) {
    case 0: draw_nested(f); break;
    case 2:
    case 6: draw_ramps(f); break;
    case 7: draw_scatter(f); break;
    case 8: draw_tiles(f); break;
    case 11: draw_shading(f); break;
    default: draw_remap(f); break;
    }
}
