// Design 26: one 3-D figure centred on the origin, drawn in perspective in every pane of
// the layout. The line figures (a prism, up to three grids of parallel lines, a polygon
// ring) and the face figures (one square face, a box whose back faces are hidden) turn a
// little further every frame by random smooth functions of the step counter and drift by
// others; lines take the design's line type, faces palette colours running up and down a
// range. The surface figure instead draws the cell outlines of a random height field once,
// cell by cell, tilted by fixed angles, and ends its picture after the last row.
#pragma once

#include <cstdint>
#include <memory>

#include "core/saver/many_panes_declined.h"
#include "utility/float_vector.h"
#include "utility/formula.h"
#include "utility/list.h"
#include "utility/segment.h"
#include "utility/wave_func.h"

class WireframeSaver : public ManyPanesDeclined {
public:
    // The base parameters, the six wave functions, the figure, the line settings, size,
    // tilt and geometry of the figure, then the face colours' range.
    WireframeSaver();

    int16_t number() const override;
    // One tick (wireframe_draw.cpp): frames of the line and face figures until the budget
    // or the time runs out, or the surface's cells from where the last tick stopped.
    void draw() override;
    // decr for the line type alone: the figure's factor is dropped.
    void spread_changed() override;
    int16_t duration() const override;

    // The members, in construction order.
    float size = 0;      // half-size r of the figure, 0 <= r < 1 / sqrt 2
    int16_t figure = 0;  // 0 prism, 1 square face, 2 grids, 3 box, 4 polygon ring, 5 surface
    List<FloatVector> points;  // corners of the prism and of the ring
    List<Segment> segments;    // of the line figures, turned in place every frame
    List<List<FloatVector>> faces;  // four corners each: the square face, the box's six
    WaveFunc spin_x{int16_t(0)};  // per-frame turning angles of the line figures
    WaveFunc spin_y{int16_t(0)};
    WaveFunc spin_z{int16_t(0)};
    WaveFunc drift_x;  // offsets of the figure from the origin
    WaveFunc drift_y;
    WaveFunc drift_z;
    std::unique_ptr<Formula> surface;  // the surface's height field; null for the others
    int16_t colour_lo = 0;  // palette index range of the face colours
    int16_t colour_hi = 0;
    int16_t colour_dir = 0;    // +1 or -1
    int16_t colour_index = 0;  // the faces' current palette index (hides the base's)
    float reach = 0;           // 1 - r sqrt 2: amplitude of the drift
    float tilt_x = 0;  // fixed angles in radians, in [-pi, pi)
    float tilt_y = 0;
    float tilt_z = 0;
    float surface_max = 0;       // sqrt 2 times the largest |height| over the scan grid
    int16_t surface_scanned = 0;  // surface_max holds a completed scan

private:
    // The figures' geometry, each multiplying decr by its factor (wireframe_figures.cpp).
    void build_prism();
    void build_square_face();
    void build_grids();
    void build_box();
    void build_ring();
    // The grid of axis a (0 x, 1 y, 2 z) with k pairs of parallel lines beside its axis.
    void add_grid(int16_t axis, int16_t k);
    // A segment between two of the points.
    void join(int16_t from, int16_t to);
    // Every segment built so far, or every corner of every face, turned by the tilt.
    void tilt_segments();
    void tilt_faces();
    void choose_colour_range();

    // The frames (wireframe_draw.cpp).
    void line_frame(float s);
    void face_frame(float s);
    void box_frame(float s);
    // A frame's turn angles (the turn waves at turn_t, times turn_scale) and drift offsets
    // (the drift waves at drift_t, times reach).
    struct Motion {
        float a, b, c, dx, dy, dz;
    };
    Motion motion(const WaveFunc& turn_x, const WaveFunc& turn_y, const WaveFunc& turn_z, double turn_t,
                  double turn_scale, double drift_t) const;
    // The face's corners turned in place, then a copy moved by the drift returned.
    List<FloatVector> turned_copy(List<FloatVector>& face, const Motion& m);
    // Fills the moved face, projected, with a solid brush of the colour in every pane.
    void fill_face(List<FloatVector>& face, const Colour& colour);
    void bounce_colour();

    // The surface (wireframe_surface.cpp).
    void surface_scan();
    // The largest |height| over the whole grid, times sqrt 2; surface_scanned once complete.
    void scan_maximum(Stack<float>& stack);
    // Height of the surface at (x, y), divided by surface_max.
    float height_at(Stack<float>& stack, float x, float y);
    void draw_cell(Stack<float>& stack);
};
