// The design base class. A design draws one picture as a sequence of painting ticks from
// parameters drawn once at construction; every one of the 27 designs derives from Saver,
// and SaverWin::next_saver is the only place that constructs and deletes them (besides the
// restart's temporary erasing design). The paint engine's free functions take the design
// by reference as their first argument and read its fields directly, as the designs do.
//
// core/ is the base and the paint engine it lends the designs: saver/ the base, its
// construction, its tick (saver_tick.cpp: paint, then step before every unit) and pacing;
// spread/ spreads, panes, layouts, schemes and the pane walk; shapes/ the shape kinds and the
// two shape painters; strokes/ strokes, pane and spray lines, Bezier shapes and the brush
// tip; fills/ texture fills, spray and the backdrop; areas/ areas, outlines, warps and the
// function programs.
//
// Field order is construction order: the members whose own constructors draw (rand from
// the run's generator, view, the three wave functions) draw in declaration order before
// the constructor body draws the rest.
#pragma once

#include <cstdint>
#include <ostream>

#include "core/spread/pane.h"
#include "utility/app_hooks.h"
#include "utility/array.h"
#include "utility/float_point.h"
#include "utility/int_range.h"
#include "utility/list.h"
#include "utility/matrix.h"
#include "utility/printable.h"
#include "utility/random.h"
#include "utility/stack.h"
#include "utility/wave_func.h"
#include "utility/zoom_window.h"
#include "winlayer/colour.h"

class Brush;
class BrushTip;
class PaintDc;
class Pen;

// Frees a brush tip; nothing for null (brush_tip.cpp).
void delete_brush_tip(BrushTip* tip);

class Saver : public Printable {
public:
    // Draws every base parameter of a new picture (saver_construction.cpp).
    Saver();
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    // The sixteen virtual operations, in the order of the virtual table.

    // Frees the brush tip and, when the picture ended normally over the whole square and
    // the spread allows it, shrinks the panes of the layout for the designs that follow.
    ~Saver() override;
    // The base parameters with their labels, on one line (saver_print.cpp).
    void print(std::ostream& out) const override;
    // The design number 1..27; 0 for the base.
    virtual int16_t number() const;
    // One tick of drawing under spread types 1, 2, 3, 6, 7 and any unknown type. The base
    // declines: it ends the picture and asks for a new spread.
    virtual void draw();
    // One tick under spread types 4, 5, 8, 10, 9 and 12: the base calls draw().
    virtual void draw_spread4();
    virtual void draw_spread5();
    virtual void draw_spread8();
    virtual void draw_spread10();
    virtual void draw_spread9();
    virtual void draw_spread12();
    // One tick under spread type 11: the base declines as draw() does, without calling it.
    virtual void draw_spread11();
    // 1 when the design can draw on a screen the start mode erased (start mode 1).
    virtual int16_t works_on_erased() const;
    // The same for a cleared screen (start modes 2 and 3): the base answers works_on_erased().
    virtual int16_t works_on_cleared() const;
    // The number of the design's variants; 0 for the base.
    virtual int16_t variant_count() const;
    // Called by step() right after a new spread: the base sets decr for the shape kind dt.
    virtual void spread_changed();
    // The relative length of the picture; 1 for the base.
    virtual int16_t duration() const;

    // Ends the picture at once without drawing it: the refused picture counts one unit, and
    // the newest entry of each choice history that chose it is dropped.
    void skip();
    // The shared decline body of draw() and draw_spread11().
    void decline();

    // Painting a tick and stepping (saver_tick.cpp).
    void paint(PaintDc* dc_);
    // 1 while the design may draw one more unit; 0 when a message waits or the budget ran out.
    int16_t step();
    void after_step();

    // Pane scales (panes.cpp): pane_span_x/y from view and each pane's world units per pixel.
    void set_pane_scales();

    // Drawing areas and the view window (area.cpp).
    int16_t area_width() const;
    int16_t area_height() const;
    // Bounds of the area on a row y or a column x, snapped to the pixel grid of the pane
    // (or of the design's own units without one).
    float area_min_x(float y, const Pane* p = nullptr) const;
    float area_max_x(float y, const Pane* p = nullptr) const;
    float area_min_y(float x, const Pane* p = nullptr) const;
    float area_max_y(float x, const Pane* p = nullptr) const;
    int16_t in_area(float x, float y) const;
    void choose_view();
    void set_spare_scales();

    // Pane painters (pane_painters.cpp): one GDI operation repeated in every pane of the layout.
    void fill_panes(uint32_t rop);
    void scroll_pane(int16_t d);
    void ellipse_panes(int16_t a);
    // Converts the world points of the list in place to unit-square points, then draws.
    void polyline_panes(List<FloatPoint>& points, int16_t a);
    void polygon_panes(List<FloatPoint>& points, Brush* fill, int16_t a);
    void frame_panes();
    void text_panes(float x, float y, const char* text);
    void block_panes(float x, float y, Brush* fill);

    // Shape kinds, line types (kind_choice.cpp) and the per-step cost (kind_choice_cost.cpp).
    int16_t choose_kind(int16_t avoid);
    int16_t choose_kind_plain();
    int16_t choose_second_kind();
    int16_t kind_allowed(int16_t kind) const;
    void kind_size(int16_t kind, float& w, float& h);
    int16_t choose_line_type();
    void set_decr(int16_t kind);
    void set_decr_lines(int16_t line_type);

    // Warps (warp.cpp), random function programs (function_programs.cpp) and the services
    // beside them (grab_patch.cpp, outline_arrays.cpp, brush_tip.cpp).
    void warp(float& x, float& y);
    void rotate(float& x, float& y) const;
    float eval_function(int16_t p, float x, float y);
    void choose_functions(int16_t allow_none);
    void grab_patch();
    void make_outline_arrays();
    // The design's brush tip, made on first use.
    BrushTip* brush_tip();
    // (r, a) -> ((r cos(pi a) - r sin(pi a)) / sqrt 2, (r cos(pi a) + r sin(pi a)) / sqrt 2).
    static void polar_to_diag(float& r, float& a);

    // Area outlines (area_outline.cpp), drawn in the panes (area_outline_draw.cpp).
    void area_outline(List<FloatPoint>& list, int16_t flag);
    void draw_area_outline(int16_t a);
    void draw_area(int16_t flag);

    // The fields, in construction order (int16 and int32 signed unless said otherwise).
    Random rand{run_rand().next()};  // the design's own generator, seeded from the run's
    float x_unit = 0;  // world units per pixel of the layout's widest and tallest panes
    float y_unit = 0;
    int16_t pw = 0;  // shape box width and height in pixels (repeat counts: 1 for one pixel)
    int16_t ph = 0;
    int16_t cycle_mode = 0;  // 0..3, the mode of cycle_value
    float pane_span_x = 0;  // a whole pane in world units: 4 / the view's x span
    float pane_span_y = 0;
    int32_t colour_countdown = 0;  // decr units left until the colour changes
    int32_t colour_period = 0;
    int32_t width_countdown = 0;  // decr units left until the pen width moves
    int32_t width_period = 0;
    int16_t width_step = 0;  // +1 or -1
    int16_t pen_style = 0;   // GDI pen style 0..4
    int16_t spray_follow = 0;  // the spray line writes its progress into spray_density
    int32_t ic = 0;  // the picture budget: the picture ends at 0 or less
    Colour colour;
    Colour shadow_colour;
    int16_t colour_index = 0;  // palette index nearest colour
    int16_t index_jitter = 0;  // 0..7
    int16_t shape_colour_mode = 0;   // 0..2
    int16_t stroke_colour_mode = 0;  // 0..2
    int16_t rotation_mode = 0;  // palette rotation: 0 none, 1 or 2 the direction
    int16_t rotation_period = 0;
    int16_t rotation_countdown = 0;
    int32_t reversal_period = 0;
    int32_t reversal_countdown = 0;
    int16_t step_delay = 0;  // milliseconds after_step waits per step
    IntRange rotation_range{0, -1};  // palette entries that rotate
    int16_t shadow = 0;  // shadow copies in shadow_colour
    int16_t hollow = 0;  // the tick's brush is the null brush
    int16_t dep = 0;     // design 2 maps its points through polar_to_diag
    ZoomWindow view;     // the drawing area inside the pane's unit square
    int32_t decr = 0;    // budget units one step costs, at least 1
    PaintDc* dc = nullptr;  // the running tick's device context (not owned)
    Pen* pen = nullptr;     // owned during a tick
    Brush* brush = nullptr;
    float cur_x = 0;
    float cur_y = 0;
    float cur_z = 0;
    float prev_x = 0;
    float prev_y = 0;
    float prev_z = 0;
    int16_t erase_pass = 0;  // counter of the erasing design
    float x_adj = 0;  // random offsets in [-1, 1)
    float y_adj = 0;
    Array<float> cr{50};  // random parameters in [0, 1)
    float focus_x = 0;    // focus point in [-1, 1)
    float focus_y = 0;
    int16_t random_index = 0;
    int16_t pick_red = 0;
    int16_t pick_green = 0;
    int16_t pick_blue = 0;
    int16_t layout = 0;  // only the panes of this layout id are drawn
    float spare_range[6] = {};  // two ranges lo, hi with their scales
    int16_t lt = 0;      // line type 0..8
    int16_t passes = 0;  // 1..5 repeats of the strokes
    int16_t warp_count = 0;  // 1..6 warp operations in use
    Array<int16_t> warp_ops{6};
    Stack<float> stack{22};  // the value stack of eval_function
    Array<int16_t> program_lengths{2};
    Matrix<int16_t> programs{2, 22};  // codes of the two function programs
    int16_t function_mode = 0;
    Matrix<int16_t> patch{1, 1};  // grey levels of a screen patch
    float angle = 0;  // rotation in radians, with its sine and cosine
    float angle_sin = 0;
    float angle_cos = 0;
    Pane* pane = nullptr;  // the pane being drawn or where a waiting message stopped a walk
    int16_t dt = 0;    // shape kind 0..37
    int16_t bzdt = 0;  // shape kind along the Bezier curve
    int16_t at = 0;    // area type
    int16_t repeats = 0;  // dots per spray, copies per shape repeat
    int16_t daw = 0;   // cell counts across and down of the shape kind
    int16_t dah = 0;
    int16_t spray_shape = 0;  // 0 box, 1 ellipse
    float spray_density = 0;  // probability that a spray dot is drawn
    int16_t spray_skew = 0;   // 1..5
    float mfbw = 0;  // shape box of dt in pixels
    float mfbh = 0;
    float curve_w = 0;  // shape box of bzdt
    float curve_h = 0;
    int32_t steps = 0;
    int16_t connect_restart = 0;  // the next connecting shape only records its point
    int16_t min_width = 0;  // lower bound 1..30 of mlw
    int16_t mlw = 0;        // current pen width, at most 30
    int16_t bounce = 0;     // shapes take their pixel size from bounce_value
    int16_t bounce_max = 0;
    int16_t bounce_value = 0;
    int16_t bounce_step = 0;
    int16_t anchor_follow = 0;  // the anchor moves toward the drawn point by anchor_rate
    float anchor_rate = 0;
    int16_t anchor_on = 0;    // connecting shapes start from the anchor
    int16_t anchor_wave = 0;  // the anchor follows wave0 and wave1 over steps
    float anchor_x = 0;
    float anchor_y = 0;
    int16_t channel_mask = 0;  // 1 red, 2 green, 4 blue; never 0 once drawn
    WaveFunc wave0;
    WaveFunc wave1;
    WaveFunc wave2;
    Array<float> bezier_x{16};  // Bezier control points in [-1, 1)
    Array<float> bezier_y{16};
    int16_t bz = 0;  // control points in use, 1..16
    Array<int16_t> index_map;  // palette-index remap, one entry per palette entry
    Array<int16_t> level_maps[3] = {Array<int16_t>(256), Array<int16_t>(256), Array<int16_t>(256)};
    int16_t pdt = 0;  // spray dot kind
    int16_t spray_w = 0;  // stroke size of line type 4
    int16_t spray_h = 0;
    int16_t variation_off = 0;
    int16_t avt = 0;  // colour variation kind 0..5 of the shape painter
    int16_t shade_flag = 0;
    int16_t index_window = 0;  // set: plot_index draws every palette index
    int16_t index_lo = 0;
    int16_t index_hi = 0;
    int16_t index_state[2] = {};  // a point inside the window was drawn; points refused before
    Colour blend_a;
    Colour blend_b;
    int16_t outline_on = 0;  // the polar outline is in use
    float outline_param = 0;
    int16_t outline_made = 0;
    Array<float> outline_x{1};
    Array<float> outline_y{1};
    BrushTip* tip = nullptr;  // owned; made on first use by brush_tip()
    int16_t prdt = 0;  // brush-tip profile 25..32
    int32_t start_ms = 0;  // the millisecond clock at construction
    int16_t glow_mode = 0;  // 0..2
    int16_t echo = 0;       // 0..3: end dots of the glowing connecting line
    int16_t mirror_x = 0;
    int16_t mirror_y = 0;
    int16_t drawing = 0;  // 1 from construction; skip() clears it
    int16_t backdrop_kind = 0;
    int16_t backdrop_on = 0;
    int16_t backdrop_done = 0;
};

// The colour the screen was last cleared to; black at start-up.
extern Colour background;
