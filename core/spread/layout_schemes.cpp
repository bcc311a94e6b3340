#include "core/spread/layout_schemes.h"

#include <numbers>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/array.h"
#include "utility/list.h"
#include "utility/matrix.h"
#include "utility/point.h"
#include "utility/random.h"
#include "utility/report.h"

namespace {

// A random retry that a full board could make long is bounded; the last draw then stands.
constexpr int32_t max_redraws = 1 << 20;

int16_t trunc16(double v) { return ftoi16(v); }

// The mirror switches of schemes 1, 2, 9 and 10.
struct Mirrors {
    int16_t x;
    int16_t y;
};
Mirrors draw_mirrors() {
    Mirrors m;
    m.x = int16_t(run_uniform() > swin->run_rands[25] / 4);
    m.y = int16_t(run_uniform() > swin->run_rands[26] / 4);
    return m;
}

// A pane rectangle in floats, before it is made.
struct Box {
    float x, y, w, h;
};

// The inset of long spreads: the pane moves in by the fraction m of its size and loses a
// part of the cell on the far side (twice the inset, or a random part of it).
void inset(SpreadPlan& plan, Box& b, float cell_w, float cell_h, bool own_size) {
    if (long_spreads != 1) return;
    if (plan.c1 == 0) plan.inset = float(run_uniform() / 2);
    const float m = plan.inset;
    if (!(b.w * m > 8 && m * b.h > 8)) return;
    plan.inset_used = 1;
    const bool fixed = own_size || plan.c1 == 1 || plan.c2 == 1;
    b.x = b.x + b.w * m;
    const double bx = fixed ? 2.0 : 2 - run_uniform();
    b.w = float(b.w - bx * ((own_size ? b.w : cell_w) * m));
    b.y = b.y + m * b.h;
    const double by = fixed ? 2.0 : 2 - run_uniform();
    b.h = float(b.h - by * ((own_size ? b.h : cell_h) * m));
}

Pane* box_pane(const Box& b, int16_t flip_x, int16_t flip_y, int16_t layout) {
    return new_pane(trunc16(b.x), trunc16(b.y), trunc16(b.x + b.w - 1), trunc16(b.y + b.h - 1), flip_x, flip_y, layout);
}

int16_t random_layout() { return trunc16(run_uniform() * swin->layout_count); }

// Schemes 6 and 11: a plain grid without margins.
void plain_grid(const SpreadPlan& plan, bool random_ids) {
    const int16_t r = plan.rows, c = plan.cols, W = plan.width, H = plan.height;
    const bool cb = run_uniform() < swin->run_rands[39] / 2;
    if (random_ids) swin->layout_count = int16_t(r * c);
    else if (cb) swin->layout_count = 2;
    else swin->layout_count = int16_t(run_rand().range(uint16_t(r * c), 3) + 1);
    int32_t made = 0;
    for (int16_t i = 0; i < c; ++i) {
        for (int16_t j = 0; j < r; ++j) {
            int16_t id;
            if (random_ids) id = trunc16(run_uniform() * (r * c));
            else id = cb ? int16_t(i % 2 == j % 2) : int16_t(made % swin->layout_count);
            const float s = float((j % 2) * plan.shift);
            insert_pane(new_pane(trunc16(float(i * W) / c + s), trunc16(float(j * H) / r),
                                 trunc16(float(W) / c * (i + 1) - 1 + s), trunc16(float(H) / r * (j + 1) - 1),
                                 int16_t(i % 2 == 1 && plan.fx), int16_t(j % 2 == 1 && plan.fy), id));
            ++made;
            if (message_waits()) return;
        }
        if (message_waits()) return;
    }
}

Box cell_box(const SpreadPlan& plan, int16_t i, int16_t j) {
    const float W = plan.width, H = plan.height;
    return {i * W / plan.cols, j * H / plan.rows, W / plan.cols, H / plan.rows};
}


// Scheme 10: full-height columns, then full-width rows.
void crossing_stripes(SpreadPlan& plan) {
    const int16_t r = plan.rows, c = plan.cols;
    const float W = plan.width, H = plan.height;
    swin->layout_count = int16_t(trunc16(run_uniform() * (r * c)) + 1);
    const Mirrors e = draw_mirrors();
    for (int16_t i = 0; i < c; ++i) {
        Box b{i * W / c, 0, W / c, H};
        inset(plan, b, W / c, H / r, false);
        const int16_t layout = random_layout();
        insert_pane(box_pane(b, int16_t(i % 2 == 1 && e.x), e.y, layout));
        if (message_waits()) return;
    }
    for (int16_t j = 0; j < r; ++j) {
        Box b{0, j * H / r, W, H / r};
        inset(plan, b, W / c, H / r, false);
        const int16_t layout = random_layout();
        insert_pane(box_pane(b, e.x, int16_t(j % 2 == 1 && e.y), layout));
        if (message_waits()) return;
    }
}

// The points of scheme 9: a straight line across the screen, stepping by a 64th of the
// screen (at least one pixel).
void line_points(List<Point>& points, int16_t W, int16_t H) {
    Random& r = run_rand();
    const bool by_x = trunc16(2 * run_uniform()) != 0;
    const double k = 2 * run_uniform() - 1;
    const float slope = float(k * r.range(10, 3));
    const double l = 2 * run_uniform() - 1;
    const float offset = float(l * trunc16(run_uniform() * (by_x ? H : W)));
    const int16_t along = by_x ? W : H, across = by_x ? H : W;
    const int16_t step = int16_t(along / 64 > 0 ? along / 64 : 1);
    for (int32_t a = 0; a < along; a += step) {
        const int16_t b = trunc16(a * slope + offset);
        if (b < 0 || b >= across) continue;
        points.append(by_x ? Point{int16_t(a), b} : Point{b, int16_t(a)});
    }
}

// The points of scheme 1: a circle of 2 to 256 points about the centre.
void circle_points(List<Point>& points, int16_t W, int16_t H) {
    const double q = run_uniform();
    const int32_t n = 1 << (trunc16(8 * run_uniform()) + 1);
    const double two_pi = 2 * std::numbers::pi;
    for (double t = 0; t < two_pi; t += two_pi / n)
        points.append(Point{trunc16((W - 1) * (q * crt::cos(t) + 1) / 2), trunc16((H - 1) * (q * crt::sin(t) + 1) / 2)});
}

bool holds_point(const Pane& p, List<Point>& points) {
    ListIter<Point> it(points);
    for (it.to_first(); it.cur; it++) {
        const Point& q = it.cur->value;
        if (p.left <= q.x && q.x <= p.right && p.top <= q.y && q.y <= p.bottom) return true;
    }
    return false;
}

// The cells of the grid, mirrored about alternate cells; with points given, only the cells
// that hold one of them.
void grid_cells(SpreadPlan& plan, List<Point>* along) {
    const Mirrors e = draw_mirrors();
    for (int16_t i = 0; i < plan.cols; ++i) {
        for (int16_t j = 0; j < plan.rows; ++j) {
            Box b = cell_box(plan, i, j);
            inset(plan, b, b.w, b.h, false);
            const int16_t layout = random_layout();
            Pane* p = box_pane(b, int16_t(i % 2 == 1 && e.x), int16_t(j % 2 == 1 && e.y), layout);
            if (p && (!along || holds_point(*p, *along))) insert_pane(p);
            else delete p;
            if (message_waits()) return;
        }
        if (message_waits()) return;
    }
}

// Scheme 2: the grid mirrored about alternate cells.
void mirrored_grid(SpreadPlan& plan) {
    swin->layout_count = 1;
    grid_cells(plan, nullptr);
}

// Schemes 9 and 1: the cells of the grid that a line or a circle passes through.
void cells_along(SpreadPlan& plan, bool circle) {
    swin->layout_count = 1;
    List<Point> points;
    if (circle) circle_points(points, plan.width, plan.height);
    else line_points(points, plan.width, plan.height);
    grid_cells(plan, &points);
}

// Scheme 3: one pane over the whole screen.
void full_pane(const SpreadPlan& plan) {
    swin->layout_count = 1;
    long_spreads = 0;
    const int16_t layout = random_layout();
    insert_pane(new_pane(0, 0, int16_t(plan.width - 1), int16_t(plan.height - 1), 0, 0, layout));
}

// Scheme 5: one pane in the middle with an equal margin all round.
void centred_pane(const SpreadPlan& plan) {
    swin->layout_count = 1;
    long_spreads = 0;
    const float W = plan.width, H = plan.height;
    float mx, my, pw, ph;
    for (int32_t tries = 1;; ++tries) {
        const float g = float(run_uniform() / 2);
        mx = W * g;
        my = g * H;
        pw = W * (1 - 2 * g);
        ph = H * (1 - 2 * g);
        if ((pw > 8 && ph > 8) || tries >= max_redraws) break;
    }
    const int16_t layout = random_layout();
    insert_pane(new_pane(trunc16(mx), trunc16(my), trunc16(mx + pw - 1), trunc16(my + ph - 1), 0, 0, layout));
}

// Scheme 4: the four quadrants, each mirroring its neighbours.
void quadrants(const SpreadPlan& plan) {
    swin->layout_count = 1;
    const float W = plan.width, H = plan.height;
    for (int16_t i = 0; i < 2; ++i) {
        for (int16_t j = 0; j < 2; ++j) {
            const int16_t layout = random_layout();
            insert_pane(new_pane(trunc16(i * W / 2), trunc16(j * H / 2), trunc16((i + 1) * W / 2 - 1),
                                 trunc16((j + 1) * H / 2 - 1), int16_t(i % 2), int16_t(j % 2), layout));
            if (message_waits()) return;
        }
        if (message_waits()) return;
    }
}

// Schemes 7 and 8 end alike: a layout count for the panes made and random ids.
void random_layout_ids() {
    swin->layout_count = int16_t(run_rand().range(uint16_t(panes.count), 3) + 1);
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) it.cur->value->layout = random_layout();
}

float limit(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

// Scheme 7: blocks of cells of a grid, grown from random free cells until every cell is
// taken; the blocks never overlap.
void mosaic(SpreadPlan& plan) {
    Random& r = run_rand();
    const double py = run_uniform();
    const double px = run_uniform();
    const int16_t nr = int16_t(1 << r.range(8, 2));
    const int16_t nc = int16_t(1 << r.range(8, 2));
    const int16_t W = plan.width, H = plan.height;
    const int16_t cw = int16_t(W / nc), ch = int16_t(H / nr);
    Matrix<int16_t> taken{uint16_t(nr), uint16_t(nc)};
    taken.fill(0);
    int32_t covered = 0;
    while (covered < int32_t(nr) * nc) {
        const int16_t bw = int16_t(trunc16(run_uniform() * nc) + 1);
        const int16_t bh = int16_t(trunc16(run_uniform() * nr) + 1);
        int16_t a, b;
        for (int32_t tries = 1;; ++tries) {
            a = trunc16(run_uniform() * nc);
            b = trunc16(run_uniform() * nr);
            if (!taken(b, a) || message_waits() || tries >= max_redraws) break;
        }
        int16_t height = bh, q = a;
        for (; q < nc; ++q) {
            if (taken(b, q) || q - a >= bw) break;
            int16_t k = 0;
            while (b + k < nr && !taken(b + k, q) && k < height) ++k;
            height = k;
        }
        const int16_t width = int16_t(q - a);
        for (int16_t i = a; i < q; ++i)
            for (int16_t j = b; j < b + height; ++j) {
                taken(j, i) = 1;
                ++covered;
            }
        Box box{limit(float(a * cw), 0, float(W - 1)), 0, limit(float(cw * width), 2, float(W - 1)), 0};
        box.y = limit(float(b * ch), 0, float(H - 1));
        box.h = limit(float(ch * height), 2, float(H - 1));
        inset(plan, box, 0, 0, true);
        const int16_t flip_x = int16_t(run_uniform() < px);
        const int16_t flip_y = int16_t(run_uniform() < py);
        append_pane(new_pane(trunc16(box.x), trunc16(box.y), trunc16(box.x + box.w), trunc16(box.y + box.h), flip_x, flip_y, 0));
        if (message_waits()) break;
    }
    random_layout_ids();
}

// Scheme 8: rectangles at random places, most near the left and top edges, until their
// area passes a random target.
void scattered(const SpreadPlan& plan) {
    Random& r = run_rand();
    const int16_t W = plan.width, H = plan.height;
    const double outer = run_uniform();
    const int32_t target = ftoi32(outer * ftoi32(run_uniform() * W * H));
    int32_t area = 0;
    const double pfy = run_uniform();
    const double pfx = run_uniform();
    do {
        const int16_t x = r.range(uint16_t(W - 8), 2);
        const int16_t w = int16_t(trunc16(run_uniform() * (W - x)) + 8);
        const int16_t y = r.range(uint16_t(H - 8), 2);
        const int16_t h = int16_t(trunc16(run_uniform() * (H - y)) + 8);
        const int16_t flip_x = int16_t(run_uniform() < pfx);
        const int16_t flip_y = int16_t(run_uniform() < pfy);
        append_pane(new_pane(x, y, int16_t(x + w), int16_t(y + h), flip_x, flip_y, 0));
        area += int32_t(w) * h;
    } while (!message_waits() && !(area > target));
    random_layout_ids();
}

}  // namespace

int16_t choose_scheme() {
    static const int32_t early[12] = {100, 1, 100, 200, 200, 200, 1, 1, 1, 1, 1, 1};
    static const int32_t later[12] = {300, 5, 100, 50, 50, 75, 25, 2, 1, 6, 4, 3};
    const bool first = duration_total < 2;
    Array<int32_t> counts(12);
    for (int16_t k = 0; k < 12; ++k) counts[k] = first ? early[k] : later[k];
    if (swin->blob_shape == 3) counts[7] = counts[8] = 0;
    if (first) counts[5] = 0;
    Array<float> probs(12);
    swin->normalise_votes(counts, probs);
    if (swin->speed == 1) return 3;
    return swin->weighted_pick(probs, 1000);
}

void build_scheme(int16_t scheme, SpreadPlan& plan) {
    switch (scheme) {
    case 1: cells_along(plan, true); break;
    case 2: mirrored_grid(plan); break;
    case 3: full_pane(plan); break;
    case 4: quadrants(plan); break;
    case 5: centred_pane(plan); break;
    case 6: plain_grid(plan, false); break;
    case 7: mosaic(plan); break;
    case 8: scattered(plan); break;
    case 9: cells_along(plan, false); break;
    case 10: crossing_stripes(plan); break;
    case 11: plain_grid(plan, true); break;
    default: report("Error", "Invalid spread type"); break;
    }
}
