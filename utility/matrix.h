// The two-dimensional container: m rows of n elements, an Array of row Arrays. Every
// construction first sets the default array shape to its column shape (through RowShape)
// so that the rows, made by the default Array constructor, get n elements; the shape is
// left set afterwards.
#pragma once

#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>
#include <type_traits>

#include "platform/win16/convert.h"
#include "utility/array.h"
#include "utility/printable.h"

// Sets the default array shape: first index base, count elements.
struct RowShape {
    RowShape(int16_t base, uint16_t count) {
        array_default_base = base;
        array_default_count = count;
    }
};

template <class T>
class Matrix : public RowShape, public Printable {
public:
    Matrix(uint16_t m_, uint16_t n_) : RowShape(0, n_), rows(m_, 0), m(m_), n(n_) {}
    Matrix() : Matrix(1, 1) {}
    Matrix(const Matrix& o) : RowShape(0, o.n), rows(o.rows), m(o.m), n(o.n), row_base(o.row_base), col_base(o.col_base) {}
    // Row count, column count, both first indices and the rows are copied.
    Matrix& operator=(const Matrix& o);

    T& operator()(int32_t i, int32_t j) { return rows[i][j]; }
    const T& operator()(int32_t i, int32_t j) const { return rows[i][j]; }

    // Every element of rows row_base .. m - 1 becomes value.
    void fill(const T& value);
    // m rows of n elements (rows added take the current default shape first); keep copies
    // the old top-left block that fits.
    void resize(uint16_t m_, uint16_t n_, int16_t keep, int16_t exact);
    // Elementwise sum over this matrix's shape; other must be at least as large.
    Matrix& operator+=(const Matrix& other);
    // out = this x other, summed in k order in the element type; out is another object.
    void multiply(Matrix& out, const Matrix& other) const;
    // out = this x v.
    void mul(Array<T>& out, const Array<T>& v) const;
    // out = transpose(this) x v: a row vector p becomes p x this.
    void mul_transposed(Array<T>& out, const Array<T>& v) const;
    // In-place inverse by Gauss-Jordan elimination with full pivoting: 1 on success, 0 when
    // a step finds no non-zero pivot, a pivot is at most 1e-9 in magnitude or the running
    // product of the pivots exceeds 1e30 (the matrix then holds partly reduced values).
    int16_t invert();
    // "Matrix(m, n)" CR LF, then each row's text form and CR LF.
    void print(std::ostream& out) const override;

    Array<Array<T>> rows;
    uint16_t m;
    uint16_t n;
    int16_t row_base = 0;
    int16_t col_base = 0;
};

// The largest count of one dimension: a block of storage holds at most 65535 bytes, and
// a row record of the row array took 10 bytes.
template <class T>
constexpr int32_t matrix_max_columns = int32_t(65535 / sizeof(T));
constexpr int32_t matrix_max_rows = 65535 / 10;

// Reads a "Matrix(m, n)" header line (any letter case) and resizes the matrix to it; each
// following line that is neither empty nor a comment gives one row's length (the values
// are not read). Problems are reported under the caption "error".
template <class T>
std::istream& operator>>(std::istream& s, Matrix<T>& mat);

// Exchanges two values.
inline void swap(int16_t& a, int16_t& b) {
    const int16_t t = a;
    a = b;
    b = t;
}
inline void swap(float& a, float& b) {
    const float t = a;
    a = b;
    b = t;
}
inline void swap(uint16_t& a, uint16_t& b) {
    const uint16_t t = a;
    a = b;
    b = t;
}

template <class T>
struct ElementTraits<Matrix<T>> {
    static bool equal(const Matrix<T>& a, const Matrix<T>& b) { return a.m == b.m && a.n == b.n && a.rows == b.rows; }
    static void print(std::ostream& out, const Matrix<T>& v) { v.print(out); }
    static constexpr bool sortable = true;
    static constexpr bool ordered = false;
    static Matrix<T> from_token(const String&) { return Matrix<T>(); }
};

template <class T>
Matrix<T>& Matrix<T>::operator=(const Matrix& o) {
    if (this == &o) return *this;
    rows = o.rows;
    m = o.m;
    n = o.n;
    row_base = o.row_base;
    col_base = o.col_base;
    return *this;
}

template <class T>
void Matrix<T>::fill(const T& value) {
    for (int32_t i = row_base; i < m; ++i) rows[i].fill(value);
}

template <class T>
void Matrix<T>::resize(uint16_t m_, uint16_t n_, int16_t keep, int16_t exact) {
    if (rows.count != m_ || exact) rows.resize(m_, keep, exact);
    if (m_ > 0 && rows.count > 0 && (rows[0].count != n_ || exact))
        for (int32_t i = 0; i < m_ && i < rows.count; ++i) rows[i].resize(n_, keep, exact);
    m = m_;
    n = n_;
}

template <class T>
Matrix<T>& Matrix<T>::operator+=(const Matrix& other) {
    for (int32_t i = 0; i < m; ++i)
        for (int32_t j = 0; j < n; ++j) rows[i][j] += other.rows[i][j];
    return *this;
}

template <class T>
void Matrix<T>::multiply(Matrix& out, const Matrix& other) const {
    out.resize(m, other.n, 0, 1);
    for (int32_t i = 0; i < m; ++i) {
        for (int32_t j = 0; j < other.n; ++j) {
            T sum = 0;
            for (int32_t k = 0; k < n; ++k) sum += rows[i][k] * other.rows[k][j];
            out.rows[i][j] = sum;
        }
    }
}

template <class T>
void Matrix<T>::mul(Array<T>& out, const Array<T>& v) const {
    out.resize(m, 0, 1);
    out.fill(0);
    for (int32_t i = 0; i < m; ++i)
        for (int32_t j = 0; j < n; ++j) out[i] = rows[i][j] * v[j] + out[i];
}

template <class T>
void Matrix<T>::mul_transposed(Array<T>& out, const Array<T>& v) const {
    out.resize(n, 0, 1);
    out.fill(0);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < m; ++j) out[i] = rows[j][i] * v[j] + out[i];
}

template <class T>
int16_t Matrix<T>::invert() {
    // Magnitudes are taken in floating point; an integer matrix truncates them into best.
    using Magnitude = std::conditional_t<std::is_floating_point_v<T>, T, int16_t>;
    Matrix a(*this);
    Array<int16_t> used(n);
    used.fill(0);
    Array<int16_t> pivots(uint16_t(2 * n));
    T d = 1;
    int16_t ok = 1;
    int32_t pr = 0, pc = 0;
    for (int32_t i = 0; i < n; ++i) {
        Magnitude best = 0;
        bool found = false;
        for (int32_t r = 0; r < n; ++r) {
            if (used[r]) continue;
            for (int32_t c = 0; c < n; ++c) {
                if (used[c] || !(std::fabs(a(r, c)) > best)) continue;
                pr = r;
                pc = c;
                if constexpr (std::is_floating_point_v<T>) best = std::fabs(a(r, c));
                else best = ftoi16(std::fabs(double(a(r, c))));
                found = true;
            }
        }
        if (!found) ok = 0;  // the remaining columns are all zero: singular
        used[pc] = 1;
        pivots[2 * i] = int16_t(pr);
        pivots[2 * i + 1] = int16_t(pc);
        if (pr != pc) {
            d = T(-d);
            for (int32_t l = 0; l < n; ++l) swap(a(pr, l), a(pc, l));
        }
        const T p = a(pc, pc);
        if (std::fabs(double(p)) <= 1e-9) ok = 0;
        d = T(d * p);
        if (d > 1e30) ok = 0;
        if (!ok) continue;
        a(pc, pc) = 1;
        for (int32_t l = 0; l < n; ++l) a(pc, l) = T(a(pc, l) / p);
        for (int32_t r = 0; r < n; ++r) {
            if (r == pc) continue;
            const T f = a(r, pc);
            a(r, pc) = 0;
            for (int32_t l = 0; l < n; ++l) a(r, l) = T(a(r, l) - a(pc, l) * f);
        }
    }
    for (int32_t k = 0; k < n; ++k) {
        const int32_t l = n - 1 - k;
        if (pivots[2 * l] == pivots[2 * l + 1]) continue;
        for (int32_t r = 0; r < n; ++r) swap(a(r, pivots[2 * l]), a(r, pivots[2 * l + 1]));
    }
    rows = a.rows;
    return ok;
}

template <class T>
void Matrix<T>::print(std::ostream& out) const {
    out << "Matrix(" << m << ", " << n << ")\r\n";
    for (int32_t i = row_base; i < m; ++i) {
        rows[i].print(out);
        out << "\r\n";
    }
}
