// The geometry of the wireframe figures, built once by the constructor about the origin
// with half-size r. Each figure makes a step cost more by its size.
#include <numbers>

#include "designs/wireframe/wireframe_saver.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"

namespace {

constexpr double pi = std::numbers::pi;

// The corner angle of corner i of n round a circle, starting at 45 degrees.
double corner_angle(int32_t i, int32_t n) { return 2 * pi * i / n + pi / 4; }

// Corner i of n on the circle of radius r at depth z.
FloatVector ring_corner(float r, int32_t i, int32_t n, float z) {
    const double a = corner_angle(i, n);
    return FloatVector(float(r * crt::cos(a)), float(r * crt::sin(a)), z);
}

// decr times a factor, held in 32 bits.
int32_t times(int32_t decr, int64_t factor) { return sat32(int64_t(decr) * factor); }

List<FloatVector> face_of(const FloatVector (&corners)[4]) {
    List<FloatVector> face;
    for (const FloatVector& c : corners) face.append(c);
    return face;
}

}  // namespace

void WireframeSaver::join(int16_t from, int16_t to) { segments.append(Segment(*points.at(from), *points.at(to))); }

void WireframeSaver::tilt_segments() {
    ListIter<Segment> it(segments);
    for (it.to_first(); it.cur; it++) it.cur->value.rotate(tilt_x, tilt_y, tilt_z);
}

void WireframeSaver::tilt_faces() {
    ListIter<List<FloatVector>> face(faces);
    for (face.to_first(); face.cur; face++) {
        ListIter<FloatVector> corner(face.cur->value);
        for (corner.to_first(); corner.cur; corner++) corner.cur->value.rotate(tilt_x, tilt_y, tilt_z);
    }
}

// Two rings of n corners at z = r and z = -r joined by n side edges.
void WireframeSaver::build_prism() {
    const double u = rand.uniform();
    const int16_t n = int16_t(ftoi16(5 * u) + 1);
    const float r = size;
    for (int16_t i = 0; i < n; ++i) points.append(ring_corner(r, i, n, r));
    for (int16_t i = 0; i < n; ++i) points.append(ring_corner(r, i, n, -r));
    for (int16_t i = 0; i < n; ++i) join(i, int16_t((i + 1) % n));
    for (int16_t i = 0; i < n; ++i) join(int16_t(n + i), int16_t(n + (i + 1) % n));
    for (int16_t i = 0; i < n; ++i) join(i, int16_t(n + i));
    tilt_segments();
    decr = times(decr, 4 * segments.count);
}

// One face at z = -r whose corner order makes its normal point along +z.
void WireframeSaver::build_square_face() {
    const float r = size;
    faces.append(face_of({FloatVector(-r, -r, -r), FloatVector(r, -r, -r), FloatVector(r, r, -r), FloatVector(-r, r, -r)}));
    tilt_faces();
    decr = times(decr, 4);
}

void WireframeSaver::add_grid(int16_t axis, int16_t k) {
    const float r = size;
    // The line through (0, t) across the grid's plane, from -r to r along its direction.
    const auto line = [&](float t) {
        switch (axis) {
        case 0: segments.append(Segment(FloatVector(-r, t, 0), FloatVector(r, t, 0))); break;
        case 1: segments.append(Segment(FloatVector(t, -r, 0), FloatVector(t, r, 0))); break;
        default: segments.append(Segment(FloatVector(0, t, -r), FloatVector(0, t, r))); break;
        }
    };
    line(0);
    for (int16_t i = 1; i <= k; ++i) {
        const float t = float(r / 2.0 * i / (k + 1));
        line(t);
        line(-t);
    }
}

// An x grid alone is not turned; each of the y and z grids turns everything built so far.
void WireframeSaver::build_grids() {
    int16_t k[3];
    for (int16_t& ki : k) {
        const double u = rand.uniform();
        ki = ftoi16(3 * u);
    }
    const double ux = rand.uniform();
    if (ftoi16(2 * ux) == 1) add_grid(0, k[0]);
    const double uy = rand.uniform();
    if (ftoi16(2 * uy) == 1) {
        add_grid(1, k[1]);
        tilt_segments();
    }
    const double uz = rand.uniform();
    if (ftoi16(2 * uz) == 1 || segments.count == 0) {
        add_grid(2, k[2]);
        tilt_segments();
    }
    decr = times(decr, segments.count);
}

// Six faces whose corner order makes (p1 - p0) x (p2 - p0) point out of the box.
void WireframeSaver::build_box() {
    const float r = size;
    const FloatVector corners[6][4] = {
        {{-r, -r, -r}, {-r, r, -r}, {r, r, -r}, {r, -r, -r}},  // z = -r
        {{r, -r, -r}, {r, r, -r}, {r, r, r}, {r, -r, r}},      // x = r
        {{r, -r, -r}, {r, -r, r}, {-r, -r, r}, {-r, -r, -r}},  // y = -r
        {{-r, -r, -r}, {-r, -r, r}, {-r, r, r}, {-r, r, -r}},  // x = -r
        {{r, r, -r}, {-r, r, -r}, {-r, r, r}, {r, r, r}},      // y = r
        {{r, r, r}, {-r, r, r}, {-r, -r, r}, {r, -r, r}},      // z = r
    };
    for (const auto& face : corners) faces.append(face_of(face));
    tilt_faces();
    decr = times(decr, 4 * faces.count);
}

// A flat ring of 3 to 102 sides in the plane z = 0, not tilted.
void WireframeSaver::build_ring() {
    const double u = rand.uniform();
    const int16_t n = int16_t(ftoi16(100 * u) + 3);
    for (int16_t i = 0; i < n; ++i) points.append(ring_corner(size, i, n, 0));
    for (int16_t i = 0; i < n; ++i) join(i, int16_t((i + 1) % n));
    decr = sat32(4 * crt::pow(n, 0.75) * decr);
}
