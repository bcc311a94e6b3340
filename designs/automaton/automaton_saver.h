// Design 19: rewrites the picture on the screen by a neighbourhood rule, like one
// generation of a cellular automaton. In every pane of the layout it copies the view's
// pixel box into a memory bitmap and gives each pixel of the drawing area a new colour
// from a window of its neighbours in that copy: a mean, a kernel's weighted mean, the mean
// of the window's ring, the darkest or brightest cell, an edge or flatness test painting
// one colour, a smear along the row, or a one-row automaton with a random rule table. One
// pass over the panes is one picture; a waiting message stops it and the next tick goes on
// from the pane and row where it stopped. It draws only in palette mode.
#pragma once

#include <cstdint>
#include <ostream>

#include "core/saver/saver.h"
#include "utility/array.h"
#include "utility/matrix.h"

class AutomatonWindow;

class AutomatonSaver : public Saver {
public:
    // The window size, the rule and its parameters.
    AutomatonSaver();

    void print(std::ostream& out) const override;
    int16_t number() const override;
    void draw() override;
    void draw_spread11() override;
    int16_t works_on_erased() const override;
    int16_t variant_count() const override;
    int16_t duration() const override;

    // The rules, 0..7.
    enum Variant : int16_t { mean, edge_paint, extremes, kernel_mean, ring, flat_paint, one_row_rule, left_smear };

    int16_t x_area_pixels = 3;  // the window, odd sizes (variant 6: 2 rows)
    int16_t y_area_pixels = 3;
    int16_t variant = 0;
    int16_t diff_level = 1;  // threshold of the edge and flatness tests, 1..64
    int16_t feedback = 0;    // each new colour goes into the newest window row
    int16_t noise = 0;       // palette indices loaded at random instead of the copy's
    int16_t noise_r = 0;     // per-channel values loaded at random instead of the copy's
    int16_t noise_g = 0;
    int16_t noise_b = 0;
    int16_t per_channel = 0;   // 1: red, green and blue values; 0: palette indices
    int16_t bright_limit = 0;  // the mean changes only pixels at most this bright
    Matrix<int16_t> mask;      // (column, row) weights of the ring and the smear
    Matrix<float> kernel;      // (column, row) weights of the kernel mean on indices
    Matrix<float> kernel_r;    // ... and on each channel
    Matrix<float> kernel_g;
    Matrix<float> kernel_b;
    int16_t write_mode = 0;    // 0 the new colour, 1 its mean with the old one
    int16_t pick_mode = 0;     // extremes: 0 darkest, 1 brightest, 2 their mean
    int16_t rule_colours = 0;  // one-row rule: t colours, 2..31
    Array<uint8_t> rule;       // one-row rule: the next colour of (left, centre, right)
    int16_t index_offset = 0;  // added to the mean index
    int16_t resume_row = 0;    // the row at which a resumed pane starts again

private:
    // The pixel box of the view in a pane, and the pass over its rows.
    struct Box {
        int16_t left, top, w, h;
    };
    // Construction parts, in draw order.
    void choose_window();
    void choose_noise();
    void set_variant_parameters();
    void make_kernels();
    void make_rule();
    void choose_index_offset();

    void process_pane(const Pane& p, float x_lo, float x_hi, float y_lo, float y_hi);
    // The rows from resume_row down over the copy in mem (automaton_pass.cpp).
    void pass_rows(const Pane& p, const Box& b, HDC mem, AutomatonWindow& win);
    // The window rows for row di: all of them at the pass's first row, else the newest.
    void load_window(const Box& b, HDC mem, AutomatonWindow& win, int16_t di, int16_t first);
    // Copy row `from` into window row k.
    void load_row(HDC mem, AutomatonWindow& win, int16_t k, int16_t from);
    // The new colour of column x of row di (automaton_rules.cpp): 0 when the pixel is
    // left, -1 when a message cut the accumulation short, else 1 with the colour set.
    int16_t new_colour(AutomatonWindow& win, int16_t x, int16_t prow, int16_t kn, COLORREF& out);
    void write_pixel(AutomatonWindow& win, int16_t sx, int16_t sy, int16_t x, COLORREF c);

    Colour target;  // the paint colour of the edge and flatness tests, chosen each pass
    int16_t painted = 0;  // the edge or flatness test painted a pixel of this pane
};
