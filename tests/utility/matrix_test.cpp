/*
 * Checks the matrix template: shape changes, sums, products, in-place inversion, printing and the
 * stream reader. Results are mostly compared as printed text, so a check covers the shape, the
 * values and the CR LF line ends together. Constructing a matrix also changes the process-wide
 * default array shape, which is why the tests run on a fixture that resets it before and after.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support.h"
#include "utility/matrix.h"
#include "utility/random.h"

namespace {

using MatrixTest = test::DefaultShapeTest;

// Builds a matrix from nested braces. The first row fixes the column count, so there must be at
// least one row and no later row may be longer than the first.
Matrix<float> of(std::initializer_list<std::initializer_list<float>> rows) {
    Matrix<float> a(uint16_t(rows.size()), uint16_t(rows.begin()->size()));
    int i = 0;
    for (auto row : rows) {
        int j = 0;
        for (float v : row) a(i, j++) = v;
        ++i;
    }
    return a;
}

TEST_F(MatrixTest, ConstructionSetsTheDefaultShape) {
    Matrix<float> big(10, 10);
    // The 10 x 10 matrix leaves its size behind as the default, so an Array built without
    // arguments has 10 elements.
    EXPECT_EQ(array_default_count, 10);
    EXPECT_EQ(array_default_base, 0);
    EXPECT_EQ(Array<float>().count, 10);
    EXPECT_EQ(big.rows.count, 10);
    EXPECT_EQ(big.rows[9].count, 10);
    // A default matrix sets the shape back to 1; copying the 10 x 10 one below raises it to 10
    // again.
    Matrix<int16_t> small;
    EXPECT_EQ(array_default_count, 1);
    Matrix<float> copy(big);
    EXPECT_EQ(array_default_count, 10);
    EXPECT_EQ(copy.m, 10);
}

TEST_F(MatrixTest, FillResizeAndSum) {
    Matrix<int16_t> a(2, 2);
    a.fill(3);
    a(0, 1) = 5;
    // Cutting to one column drops the 5 at (0, 1), so a 3 is left in both rows.
    a.resize(2, 1, 1, 1);
    EXPECT_EQ(test::text_of(a), "Matrix(2, 1)\r\n[3]\r\n[3]\r\n");
    a.resize(3, 2, 1, 1);
    EXPECT_EQ(a.rows.count, 3);
    EXPECT_EQ(a.rows[2].count, 2);
    EXPECT_EQ(a(0, 0), 3);
    a.resize(0, 4, 0, 1);  // no rows: nothing to resize
    // The column count survives without rows: the printed header still says 4.
    EXPECT_EQ(a.m, 0);
    EXPECT_EQ(a.rows.count, 0);
    EXPECT_EQ(test::text_of(a), "Matrix(0, 4)\r\n");

    Matrix<float> b = of({{1, 2}, {3, 4}});
    b += of({{0.5f, 0.5f}, {1, 1}});
    EXPECT_EQ(test::text_of(b), "Matrix(2, 2)\r\n[1.5, 2.5]\r\n[4, 5]\r\n");
}

TEST_F(MatrixTest, Products) {
    const Matrix<float> a = of({{1, 2, 3}, {4, 5, 6}});
    const Matrix<float> b = of({{1, 0}, {0, 1}, {2, 2}});
    Matrix<float> out;
    // The result takes its shape from the operands, whatever it held before. Its first row is 1x1
    // + 2x0 + 3x2 = 7 and 1x0 + 2x1 + 3x2 = 8.
    a.multiply(out, b);
    EXPECT_EQ(test::text_of(out), "Matrix(2, 2)\r\n[7, 8]\r\n[16, 17]\r\n");
    Array<float> v(3), w(2), r;
    v[0] = 1, v[1] = 1, v[2] = 1;
    a.mul(r, v);
    EXPECT_EQ(test::text_of(r), "[6, 15]");
    w[0] = 1, w[1] = 2;
    // Reuses r, which grows from 2 to 3 elements: 1x1 + 2x4 = 9, 1x2 + 2x5 = 12, 1x3 + 2x6 = 15.
    a.mul_transposed(r, w);  // the row vector (1, 2) times a
    EXPECT_EQ(test::text_of(r), "[9, 12, 15]");
}

TEST_F(MatrixTest, InvertSmallCases) {
    // The first diagonal element is 0, so inversion works here only by taking its pivot from
    // another row. This matrix is its own inverse.
    Matrix<float> swap_rows = of({{0, 1}, {1, 0}});
    EXPECT_EQ(swap_rows.invert(), 1);
    EXPECT_EQ(test::text_of(swap_rows), "Matrix(2, 2)\r\n[0, 1]\r\n[1, 0]\r\n");
    Matrix<float> diag = of({{2, 0}, {0, 4}});
    EXPECT_EQ(diag.invert(), 1);
    EXPECT_EQ(test::text_of(diag), "Matrix(2, 2)\r\n[0.5, 0]\r\n[0, 0.25]\r\n");

    // ok is the value invert returns, 0 for a refusal. The product limit is a signed comparison:
    // 1e16 x 1e16 = 1e32 is refused, while -1e32 lies below the limit and passes.
    struct Case {
        Matrix<float> m;
        int16_t ok;
    } cases[] = {
        {of({{1, 0}, {2, 0}}), 0},    // a zero column
        {of({{1, 1}, {1, 1}}), 0},    // singular: no non-zero pivot in the second step
        {of({{0, 0}, {0, 0}}), 0},
        {of({{1e16f, 0}, {0, 1e16f}}), 0},   // the pivot product passes 1e30
        {of({{-1e16f, 0}, {0, 1e16f}}), 1},  // a negative product passes the test
        {of({{1e-10f, 0}, {0, 1}}), 0},      // a pivot at most 1e-9
    };
    for (Case& c : cases) EXPECT_EQ(c.m.invert(), c.ok) << test::text_of(c.m);

    // A return of 1 says that the pivots were accepted, not that an integer matrix can hold its
    // inverse.
    Matrix<int16_t> ints(2, 2);
    ints.fill(0);
    ints(0, 0) = 2;
    ints(1, 1) = 1;
    EXPECT_EQ(ints.invert(), 1);
    EXPECT_EQ(test::text_of(ints), "Matrix(2, 2)\r\n[0, 0]\r\n[0, 1]\r\n");  // 1 / 2 truncates
}

TEST_F(MatrixTest, InvertTimesTheMatrixIsTheIdentity) {
    // The fixed seed gives the same matrices in each run, so the tolerance below meets the same
    // rounding errors every time.
    Random r(11);
    for (uint16_t n : {1, 2, 3, 4, 6, 9}) {
        for (int trial = 0; trial < 20; ++trial) {
            Matrix<float> a(n, n);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) a(i, j) = float(2 * r.uniform() - 1);
            // invert overwrites its matrix, so a copy is inverted and a is kept for the product.
            Matrix<float> inv(a);
            ASSERT_EQ(inv.invert(), 1);
            Matrix<float> id;
            a.multiply(id, inv);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) EXPECT_NEAR(id(i, j), i == j ? 1.0f : 0.0f, 2e-3f) << n;
        }
    }
}

TEST_F(MatrixTest, PrintAndTheReader) {
    Matrix<float> a(1, 2);
    a(0, 0) = 1;
    a(0, 1) = 2.5f;
    EXPECT_EQ(test::text_of(a), "Matrix(1, 2)\r\n[1, 2.5]\r\n");

    test::ReportCapture capture;
    struct Case {
        const char* text;
        uint16_t m, n;
        std::vector<std::string> reports;
    } cases[] = {
        {"MATRIX(2, 3)\n3\n// skip\n\n3\n", 2, 3, {}},
        {"matrix 2 3\r\n3\r\n3\r\n", 2, 3, {}},
        {"Matrix(1, 2)\r\n[1, 2]\r\n", 1, 2, {"Matrix >>: Invalid row length: 0, expected 2"}},
        {"Matrix(3, 1)\n1\n", 3, 1,
         {"Matrix >>: EOD found after row 1, expected 3", "Matrix >>: EOD found after row 2, expected 3"}},
        {"matrix(2)\n", 1, 1, {"matrix dimensions not found, expectet Matrix(m, n)"}},
        {"matrix\n", 1, 1, {"matrix dimensions not found, expectet Matrix(m, n)"}},
        {"Matrix(-1, 2)\n", 1, 1, {"Matrix >>: Invalid dimensions: -1, 2"}},
        {"Matrix(2, 70000)\n", 1, 1, {"Matrix >>: Invalid dimensions: 2, 70000"}},
        {"vector(2, 3)\n", 1, 1, {}},
    };
    for (const Case& c : cases) {
        capture.boxes.clear();
        // Starts at 1 x 1 for each case, the shape a refused header must leave untouched.
        Matrix<float> m;
        std::istringstream in(c.text);
        in >> m;
        EXPECT_EQ(m.m, c.m) << c.text;
        EXPECT_EQ(m.n, c.n) << c.text;
        std::vector<std::string> got;
        for (const auto& b : capture.boxes) {
            EXPECT_EQ(b.caption, "error");
            got.push_back(b.text);
        }
        EXPECT_EQ(got, c.reports) << c.text;
    }
}

TEST_F(MatrixTest, ArraysOfMatrices) {
    Array<Matrix<float>> a(2);
    a[0] = of({{1, 2}});
    EXPECT_EQ(a[0].n, 2);
    Array<Matrix<float>> b(a);
    EXPECT_EQ(a == b, 1);
    // The copy owns its elements. If the arrays shared them, this write would change both and they
    // would still compare equal.
    b[1](0, 0) = 9;
    EXPECT_EQ(a == b, 0);
}

}  // namespace
