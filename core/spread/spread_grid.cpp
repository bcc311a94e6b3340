// The margin grid and the perspective shrink of the spread builder.
#include "app/saver_win.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "core/spread/spread_plan.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "utility/random.h"

// Works down each column in turn. A pane enters the list before the message test, so an
// interrupted grid keeps the panes made so far, and finish_panes accepts them while the message
// waits.
void build_grid(SpreadPlan& plan) {
    Random& r = run_rand();
    const int16_t W = plan.width;
    const bool cb = r.uniform() < swin->run_rands[39] / 2;
    if (plan.mode == 2) swin->layout_count = 1;
    else if (cb) swin->layout_count = 2;
    else swin->layout_count = int16_t(r.range(uint16_t(plan.rows * plan.cols), 3) + 1);
    const bool columns_only = plan.mode == 2 && plan.type != 10;
    int32_t made = 0;
    for (int16_t i = 0; i < plan.cols; ++i) {
        for (int16_t j = 0; j < plan.rows; ++j) {
            // Either a checkerboard of ids 1 and 0, or the ids in rotation: 3 layouts over two
            // columns of 4 rows give 0 1 2 0, then 1 2 0 1.
            const int16_t id = cb ? int16_t(i % 2 == j % 2) : int16_t(made % swin->layout_count);
            const float top = j * plan.ph + plan.my;
            // Edges are inclusive, hence the - 1: with ph = 100 and my = 20 the rows cover 20..119
            // and 120..219.
            const float bottom = (j + 1) * plan.ph + plan.my - 1;
            Pane* p;
            if (columns_only) {
                // The second column starts from the middle of the screen, not from the end of the
                // first: W = 640, mx = 30 and pw = 200 give 30..229 and 350..549.
                const float left = i == 0 ? plan.mx : float(W / 2) + plan.mx;
                p = new_pane(ftoi16(left), ftoi16(top), ftoi16(left + plan.pw - 1), ftoi16(bottom), 0, 0, id);
            } else {
                const int16_t s = int16_t((j % 2) * plan.shift);
                const int16_t flip_x = int16_t(i % 2 == 1 && plan.fx);
                const int16_t flip_y = int16_t(j % 2 == 1 && plan.fy && plan.type != 4);
                p = new_pane(ftoi16(i * plan.pw + plan.mx + s), ftoi16(top),
                             ftoi16((i + 1) * plan.pw + plan.mx - 1 + s), ftoi16(bottom), flip_x, flip_y, id);
            }
            ++made;
            insert_pane(p);
            if (message_waits()) return;
        }
        if (message_waits()) return;
    }
}

void shrink_in_perspective(int16_t width, int16_t height) {
    const int16_t M = int16_t(width / 2);
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        Pane& p = *it.cur->value;
        const int16_t w = p.width(), h = p.height();
        // Taken as a fraction of the screen height: panes low on the screen shrink little.
        const float f = 1.0f - float(p.bottom) / float(height);
        // The share of the shrink taken by the outer edge, from 0.5 at the bottom of the screen to
        // 0.75 at the top, so side panes also lean toward the centre. With f = 0.5 and half_w =
        // 100, g is 0.625: the outer edge moves about 31 pixels, the inner about 19.
        const float g = 0.25f * f + 0.5f;
        const int16_t half_w = int16_t(w / 2), half_h = int16_t(h / 2);
        int16_t left, right;
        if (M > p.left && M >= p.right) {
            left = ftoi16(p.left + half_w * g * f);
            right = ftoi16(p.right - half_w * (1 - g) * f);
        } else if (M <= p.left && M < p.right) {
            left = ftoi16(p.left + half_w * (1 - g) * f);
            right = ftoi16(p.right - half_w * g * f);
        } else {
            // A pane across the middle moves both edges by the full amount and stays centred.
            left = ftoi16(p.left + half_w * f);
            right = ftoi16(p.right - half_w * f);
        }
        int16_t top = ftoi16(p.top + half_h * f);
        int16_t bottom = ftoi16(p.bottom - half_h * f);
        if (right - left < 8) {
            left = int16_t(left - 4);
            right = int16_t(right + 4);
            // A pane too small to draw in stays in the list but leaves every layout; if all end up
            // so, finish_panes asks for a new spread.
            p.layout = -1;
        }
        if (bottom - top < 8) {
            top = int16_t(bottom - 8 > 0 ? bottom - 8 : 0);
            bottom = int16_t(bottom > 8 ? bottom : 8);
            p.layout = -1;
        }
        auto limit = [](int16_t v, int16_t hi) { return int16_t(v < 0 ? 0 : v > hi ? hi : v); };
        // Widening by 4 can push a side off the screen, such as left 2 to -2, which becomes 0.
        p.set(limit(left, int16_t(width - 1)), limit(top, int16_t(height - 1)), limit(right, int16_t(width - 1)), bottom);
    }
}
