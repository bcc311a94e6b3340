// Design 9: reworks the picture on the screen pane by pane. For every pane of the layout it
// grabs the pane into a memory bitmap and draws it back transformed, in one of 13 variants:
// nested shrunk copies clipped to the drawing area (0), shrunk tiles (8), colour ramps
// sampled from the picture (2 linear, 6 spline), inverse pixel maps (1 and 10 jitter, 3
// warp, 4 polar unwrap, 5 shears, 9 triangle-wave displacement, 12 twirl), a scatter of
// resampled shapes (7) and a shading by a random function (11). It draws only once 30
// picture units have been shown, so that there is a picture to work on.
//
// One picture is one pass over the panes. A waiting message stops the pass inside a pane;
// the next tick walks to that pane and goes on with the same grab. The budget and the
// spread's life are raised as the pass goes, so only hold_picture ends the picture.
#pragma once

#include <cstdint>
#include <ostream>

#include "core/saver/saver.h"
#include "platform/win16/types.h"
#include "utility/array.h"
#include "utility/float_point.h"
#include "utility/list.h"
#include "utility/point.h"

struct PaneFrame;

class PaneCopySaver : public Saver {
public:
    // The variant (only 2 and 6 at speed 1; at speed 3 drawn again while it is a long one)
    // and every parameter of every variant.
    PaneCopySaver();
    // Releases a grab still held, the memory device context and the outline points.
    ~PaneCopySaver() override;

    // The variant and same_channels, then the base parameters.
    void print(std::ostream& out) const override;
    int16_t number() const override;
    void draw() override;
    // 1 for variants 1, 2, 3, 4, 6 and 7.
    int16_t works_on_erased() const override;
    int16_t variant_count() const override;
    // 1 for variant 0; 15 for 1, 5, 9, 10 and 11; 3 or 4 for 8; else 15 per shape box side.
    int16_t duration() const override;

    // The fields, in construction order.
    int16_t variant = 0;      // 0..12
    int16_t clear_first = 0;  // fill each pane with the brush before redrawing it
    int16_t pane_cleared = 0;  // the current pane has been filled
    int16_t copies = 0;        // nested copies per pane (variant 0)
    int16_t dark_jitter = 0;   // dark pixels jitter further (variants 1, 10)
    float jitter = 0;          // jitter radius 1..16 pixels
    List<FloatPoint> outline;  // the drawing area's outline in world coordinates (variant 0)
    Point* outline_points = nullptr;  // one per outline point, or null (variant 0)
    int32_t samples_left = 0;  // sample budget of the current pane (variant 7)
    int16_t clamp_channels = 0;  // ramps clamp channels to 0..255 rather than wrap them
    List<float> x_breaks[3];     // per channel, breakpoints of the sample grid (0 .. 1)
    List<float> y_breaks[3];
    int16_t same_channels = 0;   // the channels share channel 0's curve kind and breakpoints
    Array<int16_t> channel_curve{3};  // 2 linear, 6 spline, per channel
    Array<int16_t> quantum{3};        // quantisation steps 1..128, per channel
    int16_t next_column = 0;  // where variants 2, 6 and 11 resume a pane
    HDC mem_dc = 0;           // holds the grab; made at the first draw
    int16_t grabbed = 0;      // the current pane is in the bitmap
    HBITMAP bitmap = 0;
    HBITMAP old_bitmap = 0;
    int16_t snap_to_palette = 0;  // ramp colours snapped to palette entries (variants 2, 6)
    int16_t warp_samples = 0;     // scatter samples read at warped points (variant 7)
    int16_t tile_w = 0;           // tile size in pixels (variant 8)
    int16_t tile_h = 0;
    int16_t shear_x = 0;  // never both 0 (variant 5)
    int16_t shear_y = 0;
    int16_t fold_shift_x = 0;  // shears by the magnitude of the wave (variant 5)
    int16_t fold_shift_y = 0;
    float freq_a = 0;   // 1..64 (times pi in variant 5)
    float freq_b = 0;
    float shift_x = 0;  // displacement amplitudes 1..64 pixels (variants 5, 9)
    float shift_y = 0;
    int16_t wave_rows = 0;     // rows shear by a wave function rather than a sine
    int16_t wave_columns = 0;
    int16_t shade_wave = 0;    // shading by wave0 rather than by program 0 (variant 11)
    int16_t shade_both = 0;    // shading lightens as well as darkens
    int16_t shade_steps = 0;   // shading in shade_levels steps
    float shade_centre = 0;
    float shade_radius = 0;
    float shade_levels = 0;

private:
    // The variant and clear_first, drawn again at speed 3 while the picture would be long.
    void choose_variant_and_clearing();
    // The warp list (for variant 9 the functions too) drawn again while it would warp
    // nothing, at most 10 times.
    void check_warps();
    // Breakpoints and curve kinds of the three channels (variants 2, 6).
    void choose_ramp_grid();
    void choose_breaks(List<float>& breaks);

    // The pass over the panes; 1 when a waiting message stopped it.
    int16_t walk_panes();
    // Grab, the variant, release; 1 when a waiting message stopped it.
    int16_t draw_pane(Pane& pane);
    // The pane into a new bitmap of mem_dc; 0 when no bitmap could be made or the copy failed.
    int16_t grab(const PaneFrame& f);
    void release_grab();
    // The pane filled with the brush when the variant's clearing rule asks for it.
    void clear_for_variant(const PaneFrame& f);
    void fill_pane_rect(int16_t a, int16_t b, int16_t w, int16_t h);

    // The variants' drawing of one pane.
    void draw_variant(const PaneFrame& f);
    void draw_nested(const PaneFrame& f);
    void draw_tiles(const PaneFrame& f);
    void draw_remap(const PaneFrame& f);
    void draw_scatter(const PaneFrame& f);
    void draw_shading(const PaneFrame& f);
    void draw_ramps(const PaneFrame& f);
};
