/*
 * Checks the 4x4 transforms and the points and segments they move, using quarter turns,
 * hand-multiplied matrices and printed text as references. Points act as row vectors multiplied
 * from the left, so an operation added later to a transform is a factor further right and takes
 * effect later. Transform, FloatVector and Segment change in place, which is why the tests copy a
 * value first where the old one is still needed. Lists and arrays of these types are compared and
 * printed by value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "support.h"
#include "utility/float_vector.h"
#include "utility/segment.h"
#include "utility/transform.h"

namespace {

// As a float this is slightly more than a quarter turn, so its cosine is about -4e-8 and not 0.
// Turned points therefore need a tolerance.
constexpr float half_pi = float(M_PI / 2);

void expect_point(const FloatVector& p, float x, float y, float z, float w) {
    EXPECT_NEAR(p.coords[0], x, 1e-6) << test::text_of(p);
    EXPECT_NEAR(p.coords[1], y, 1e-6) << test::text_of(p);
    EXPECT_NEAR(p.coords[2], z, 1e-6) << test::text_of(p);
    EXPECT_NEAR(p.coords[3], w, 1e-6) << test::text_of(p);
}

TEST(Transform, IdentityAndRotations) {
    Transform id;
    FloatVector p(1, 2, 3);
    id.apply(p);
    EXPECT_EQ(test::text_of(p), "[1, 2, 3, 1]");

    Transform about_z;
    // The quarter turns follow one cycle: about z, x goes to y; about x, y goes to z; about y, z
    // goes to x. A flipped sign in one sine would send the point to the opposite side.
    about_z.rotate(0, 0, half_pi);
    FloatVector x(1, 0, 0);
    about_z.apply(x);
    expect_point(x, 0, 1, 0, 1);

    Transform about_x;
    about_x.rotate(half_pi, 0, 0);
    FloatVector y(0, 1, 0);
    about_x.apply(y);
    expect_point(y, 0, 0, 1, 1);

    FloatVector z(0, 0, 1);
    z.rotate(0, half_pi, 0);  // Ry: (x c + z s, y, -x s + z c)
    expect_point(z, 1, 0, 0, 1);
}

TEST(Transform, ComposingOnTheRightMatchesOneRotationBitForBit) {
    for (float a : {0.3f, -1.1f, 2.5f}) {
        for (float b : {0.7f, -0.2f, 3.0f}) {
            Transform stepwise, at_once;
            // A zero angle has to leave the matrix bits alone for the two ways to agree. The bytes
            // are compared because == would take 0 and -0 as equal.
            stepwise.rotate(a, 0, 0);
            stepwise.rotate(0, b, 0);
            at_once.rotate(a, b, 0);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(std::memcmp(stepwise.m.rows[i].data, at_once.m.rows[i].data, 4 * sizeof(float)), 0)
                    << a << " " << b << " row " << i;
        }
    }
}

TEST(Transform, ProductsAgainstHandMultipliedMatrices) {
    const float a = 0.4f, b = -0.9f, c = 1.3f;
    const float ca = float(std::cos(a)), sa = float(std::sin(a));
    const float cb = float(std::cos(b)), sb = float(std::sin(b));
    const float cc = float(std::cos(c)), sc = float(std::sin(c));
    // Row i is where axis i ends up, so the sine stands above the diagonal here: (0, 1, 0) times
    // this matrix is (0, ca, sa).
    const float rx[4][4] = {{1, 0, 0, 0}, {0, ca, sa, 0}, {0, -sa, ca, 0}, {0, 0, 0, 1}};
    const float ry[4][4] = {{cb, 0, -sb, 0}, {0, 1, 0, 0}, {sb, 0, cb, 0}, {0, 0, 0, 1}};
    const float rz[4][4] = {{cc, sc, 0, 0}, {-sc, cc, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // The output must be a different array from both inputs, since it is written while they are
    // still being read.
    auto mul = [](const float (&l)[4][4], const float (&r)[4][4], float (&out)[4][4]) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += l[i][k] * r[k][j];
                out[i][j] = s;
            }
    };
    float xy[4][4], xyz[4][4];
    // The order x, then y, then z is the rule being checked. Matrix products do not commute, so
    // swapping factors gives another rotation.
    mul(rx, ry, xy);
    mul(xy, rz, xyz);
    Transform t;
    t.rotate(a, b, c);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(t.m(i, j), xyz[i][j]) << i << "," << j;

    // Scaling after the rotation multiplies whole columns, that is, the coordinates of the already
    // turned point. The last column stays as it was.
    t.scale(2, 3, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(t.m(i, 0), xyz[i][0] * 2);
        EXPECT_FLOAT_EQ(t.m(i, 2), xyz[i][2] * 4);
        EXPECT_FLOAT_EQ(t.m(i, 3), xyz[i][3]);
    }
}

TEST(Transform, Inversion) {
    Transform s;
    s.scale(2, 2, 2);
    EXPECT_EQ(s.invert(), 1);
    EXPECT_EQ(test::text_of(s), "Matrix(4, 4)\r\n[0.5, 0, 0, 0]\r\n[0, 0.5, 0, 0]\r\n[0, 0, 0.5, 0]\r\n[0, 0, 0, 1]\r\n");
    Transform flat;
    // A factor of 0 flattens x, so no inverse exists and invert reports 0 instead of 1.
    flat.scale(0, 1, 1);
    EXPECT_EQ(flat.invert(), 0);
    Transform turn;
    turn.rotate(0.5f, 1.0f, -0.25f);
    // invert overwrites its own matrix, so the copy keeps turn available for moving the point out
    // before back returns it.
    Transform back(turn);
    ASSERT_EQ(back.invert(), 1);
    FloatVector p(0.3f, -0.6f, 0.9f);
    turn.apply(p);
    back.apply(p);
    EXPECT_NEAR(p.coords[0], 0.3f, 1e-6);
    EXPECT_NEAR(p.coords[2], 0.9f, 1e-6);
}

TEST(FloatVector, TranslateClampAndScale) {
    FloatVector p;
    EXPECT_EQ(test::text_of(p), "[0, 0, 0, 0]");
    // The default vector has w = 0, unlike the three-argument form with w = 1. With w = 2 a move
    // of 0.5 becomes 1.
    p.coords[3] = 2;
    p.translate(0.5f, 0, 0);
    EXPECT_EQ(test::text_of(p), "[1, 0, 0, 2]");  // the move is scaled by w
    FloatVector q(2, -3, 0.5f);
    q.clamp();
    EXPECT_EQ(test::text_of(q), "[1, -1, 0.5, 1]");
    q.scale(3);
    q.clamp();
    EXPECT_EQ(test::text_of(q), "[1, -1, 1, 1]");
}

TEST(FloatVector, ListsArraysAndCopies) {
    const FloatVector a(1, 2, 3);
    FloatVector b(a);
    EXPECT_NE(b.coords.data, a.coords.data);
    b.coords[0] = 9;
    EXPECT_EQ(a.coords[0], 1);
    List<FloatVector> points;
    points.append(a);
    points.append(b);
    EXPECT_EQ(test::text_of(points), "( [1, 2, 3, 1],[9, 2, 3, 1] )");
    // The vector searched for is a new object, so the match can only come from comparing
    // coordinates.
    EXPECT_EQ(points.index_of(FloatVector(9, 2, 3)), 1);
    List<List<FloatVector>> figures;
    figures.append(points);
    EXPECT_EQ(test::text_of(figures), "( ( [1, 2, 3, 1],[9, 2, 3, 1] ) )");
    Array<FloatVector> arr(2);
    arr[1] = a;
    EXPECT_EQ(test::text_of(arr), "[[0, 0, 0, 0], [1, 2, 3, 1]]");
    Array<int16_t> order;
    // The result lists positions, not elements: 1 comes first because [1, 2, 3, 1] sorts ahead of
    // the zero vector here.
    arr.sort_index(order, 1);
    EXPECT_EQ(test::text_of(order), "[1, 0]");
}

TEST(Segment, OperatesOnBothEnds) {
    Segment s(FloatVector(0, 0, 0), FloatVector(1, 0, 0));
    EXPECT_EQ(test::text_of(s), "[[0, 0, 0, 1], [1, 0, 0, 1]]");
    s.translate(0.5f, 1, 0);
    EXPECT_EQ(test::text_of(s), "[[0.5, 1, 0, 1], [1.5, 1, 0, 1]]");
    s.clamp();
    EXPECT_EQ(test::text_of(s), "[[0.5, 1, 0, 1], [1, 1, 0, 1]]");
    // The turn goes about the origin and not about the segment's middle, so the end at (1, 1)
    // moves to (-1, 1).
    s.rotate(0, 0, half_pi);
    expect_point(s.ends[1], -1, 1, 0, 1);
    List<Segment> lines;
    lines.append(s);
    List<Segment> copy(lines);
    EXPECT_EQ(copy == lines, 1);
    // at gives access to the stored element itself, so the write changes copy. That lines then
    // differs shows the copied list has nodes and coordinates of its own.
    copy.at(0)->ends[0].coords[0] = 5;
    EXPECT_EQ(copy == lines, 0);
}

}  // namespace
