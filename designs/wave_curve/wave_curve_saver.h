// Design 2: segments whose end points follow random smooth functions of a running time (or
// of the step counter), each sent through the 3-D stroke front end so that it takes the
// design's line type, stroke tint and panes. Eight variants: chords from a centre, rays
// into a sector, a closed polygon of moving points, a star from a drifting hub, a turning
// radar ray, rotational rosettes, and pairs of moving points, in polar form or turned
// into rosettes. The motion carries over from tick to tick; the picture ends when its
// budget or its time is spent.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"
#include "utility/array.h"
#include "utility/wave_func.h"

class WaveCurveSaver : public Saver {
public:
    // The base parameters, the wave functions of the moving points, then the variant and
    // its parameters.
    WaveCurveSaver();

    int16_t number() const override;
    void draw() override;
    // The design draws under spread type 11 too.
    void draw_spread11() override;
    void spread_changed() override;
    int16_t duration() const override;

    // The members, in construction order.
    int16_t variant = 0;  // 0..7
    double time = 0;      // the running time T
    int16_t curves = 0;   // moving points of variants 2 and 3
    // x (or radius) and y (or angle) of the moving points, as functions of T.
    Array<WaveFunc> x_waves{100};
    Array<WaveFunc> y_waves{100};
    float sector_lo = 0;  // the sector of variant 1, in turns
    float sector_hi = 0;
    float spread = 0;     // scale of the moving points about a wandering centre
    float x_period = 0;   // divisors of T for x_waves and y_waves
    float y_period = 0;
    float wx_period = 0;  // divisors of the step counter for variant 1's wandering centre
    float wy_period = 0;
    float hub_x = 0;      // the drifting hub of variant 3
    float hub_y = 0;
    int16_t palette_colours = 0;  // variants 2 and 3 colour segments by point index
    float ray_angle = 0;  // the turning angle of variant 4, radians
    WaveFunc extra_wave;  // the fourth function of variant 5
    int16_t copies = 1;   // rotational copies 1, 2, 4 .. 32 of variants 5 and 7
    int16_t pairs = 0;    // point pairs 2..49 of variants 6 and 7
    float time_step = 0;  // T's increase per round

private:
    void chords();
    void rays();
    void polygon();
    void star();
    void radar();
    void rosette();
    void polar_pairs();
    void pair_rosettes();

    // 1 while another round may run: a step is granted and the time is not up.
    int16_t next_round();
    // The segment at depth z.
    void segment(float x1, float y1, float x2, float y2, float z, const Colour& c);
    // The segment in the design's colour at the next cycle value, both ends taken to the
    // diagonal plane first when dep is set.
    void cycled_segment(float x1, float y1, float x2, float y2);
    // Moving point i at T: x_waves[i] and y_waves[i].
    float x_at(int16_t i) const;
    float y_at(int16_t i) const;
    // Variants 2 and 3: point i, spread about the wandering offset (mx, my) and kept in the
    // square while the centre wanders, then mapped when dep is set.
    void moving_point(int16_t i, float mx, float my, float& x, float& y) const;
    // The palette colour of index (i * palette size) / n.
    static Colour palette_share(int32_t i, int32_t n);
    // The focus point held in the square and, on its row, in the drawing area.
    void clamp_focus();
    // The period of variants 4 and 5: two world units in pixels of the widest pane.
    int16_t radar_period() const;
};
