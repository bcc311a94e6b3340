// The drawing of design 26. Every tick of a line or face figure draws frames until the
// budget or the time runs out, each frame after a step: the stored figure is turned a
// little further (the turns accumulate), a copy of it is moved by drift offsets that
// depend on the step count alone, and the copy is drawn in perspective. The surface is
// drawn cell by cell instead (wireframe_surface.cpp).
#include <numbers>

#include "core/fills/backdrop.h"
#include "core/saver/pacing.h"
#include "core/shapes/perspective.h"
#include "core/strokes/stroke_painter.h"
#include "designs/wireframe/wireframe_saver.h"
#include "utility/app_hooks.h"
#include "utility/float_point.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

constexpr double pi = std::numbers::pi;

// The point from which faces are seen.
constexpr double eye_z = -5;

// A wave function's value at time t, times a scale.
float wave_at(const WaveFunc& w, double t, double scale) { return float(w.value(float(t)) * scale); }

// 1 when the face's normal (p1 - p0) x (p2 - p0) points towards the eye: an edge-on face
// is not front-facing.
bool front_facing(List<FloatVector>& face) {
    const Array<float>& p0 = face.at(0)->coords;
    const Array<float>& p1 = face.at(1)->coords;
    const Array<float>& p2 = face.at(2)->coords;
    double e[3], f[3];
    for (int16_t i = 0; i < 3; ++i) {
        e[i] = double(p1[i]) - p0[i];
        f[i] = double(p2[i]) - p0[i];
    }
    const double n[3] = {e[1] * f[2] - e[2] * f[1], e[2] * f[0] - e[0] * f[2], e[0] * f[1] - e[1] * f[0]};
    const double to_eye[3] = {-double(p0[0]), -double(p0[1]), eye_z - p0[2]};
    return n[0] * to_eye[0] + n[1] * to_eye[1] + n[2] * to_eye[2] > 0;
}

// A back face's colour: each channel a quarter.
Colour darkened(const Colour& c) {
    const Rgb v = c.rgb();
    Colour dark;
    dark.set_rgb(Rgb{v.r / 4, v.g / 4, v.b / 4});
    return dark;
}

}  // namespace

void WireframeSaver::draw() {
    draw_backdrop(*this);
    if (figure == 5) {
        if (surface)
            surface_scan();
        else
            hold_picture(*this);
        return;
    }
    while (step() && !time_up(*this)) {
        const float s = float(uint32_t(steps));
        switch (figure) {
        case 1: face_frame(s); break;
        case 3: box_frame(s); break;
        default: line_frame(s); break;
        }
    }
}

// The stored segments turned, each drawn as a moved and clamped copy until a message waits.
void WireframeSaver::line_frame(float s) {
    const Motion m = motion(spin_x, spin_y, spin_z, s / 1000.0, pi / 64, s / 10000.0);
    ListIter<Segment> it(segments);
    for (it.to_first(); it.cur; it++) it.cur->value.rotate(m.a, m.b, m.c);
    for (it.to_first(); it.cur; it++) {
        if (message_waits()) return;
        Segment moved = it.cur->value;
        moved.translate(m.dx, m.dy, m.dz);
        moved.clamp();
        draw_edge3d(*this, moved, colour);
    }
}

// The single face, in the current colour when it faces the eye, at a quarter of it when not.
void WireframeSaver::face_frame(float s) {
    List<FloatVector> moved = turned_copy(*faces.at(0), motion(wave0, wave1, wave2, s / 10000.0, pi / 64, s / 100000.0));
    const Colour colour_c(display.palette->colour(colour_index));
    fill_face(moved, front_facing(moved) ? colour_c : darkened(colour_c));
    bounce_colour();
}

// The faces that face the eye, in colours spread round the palette from the current index.
void WireframeSaver::box_frame(float s) {
    const Motion m = motion(wave0, wave1, wave2, s / 100000.0, pi / 256, s / 1000000.0);
    const int16_t n = display.palette->size;
    ListIter<List<FloatVector>> face(faces);
    int16_t i = 0;
    for (face.to_first(); face.cur; face++, ++i) {
        List<FloatVector> moved = turned_copy(face.cur->value, m);
        if (!front_facing(moved)) continue;
        fill_face(moved, Colour(display.palette->colour(int16_t((colour_index + n * i / 6) % n))));
        bounce_colour();
    }
}

WireframeSaver::Motion WireframeSaver::motion(const WaveFunc& turn_x, const WaveFunc& turn_y, const WaveFunc& turn_z,
                                              double turn_t, double turn_scale, double drift_t) const {
    return Motion{wave_at(turn_x, turn_t, turn_scale), wave_at(turn_y, turn_t, turn_scale),
                  wave_at(turn_z, turn_t, turn_scale), wave_at(drift_x, drift_t, reach),
                  wave_at(drift_y, drift_t, reach),    wave_at(drift_z, drift_t, reach)};
}

List<FloatVector> WireframeSaver::turned_copy(List<FloatVector>& face, const Motion& m) {
    ListIter<FloatVector> corner(face);
    for (corner.to_first(); corner.cur; corner++) corner.cur->value.rotate(m.a, m.b, m.c);
    List<FloatVector> moved(face);
    ListIter<FloatVector> c(moved);
    for (c.to_first(); c.cur; c++) c.cur->value.translate(m.dx, m.dy, m.dz);
    return moved;
}

void WireframeSaver::fill_face(List<FloatVector>& face, const Colour& c) {
    List<FloatPoint> outline;
    ListIter<FloatVector> corner(face);
    for (corner.to_first(); corner.cur; corner++) {
        const Array<float>& p = corner.cur->value.coords;
        float x = p[0], y = p[1];
        perspective_divide(x, y, p[2]);
        outline.append(FloatPoint(x, y));
    }
    Brush fill(c);
    polygon_panes(outline, &fill, 0);
}

// lo, lo + 1 .. hi, hi - 1 .. lo, lo + 1 ..: each end once per pass.
void WireframeSaver::bounce_colour() {
    colour_index = int16_t(colour_index + colour_dir);
    if (colour_dir > 0 && colour_index > colour_hi) {
        colour_dir = -1;
        colour_index = int16_t(colour_hi - 1);
    } else if (colour_dir < 0 && colour_index < colour_lo) {
        colour_dir = 1;
        colour_index = int16_t(colour_lo + 1);
    }
}
