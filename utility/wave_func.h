// A random smooth function of one variable with values in -1..1: rows of nested sine terms
// (each term takes the previous term's output as its argument), the rows summed or
// multiplied and normalised by the rows' last amplitudes.
#pragma once

#include <cstdint>

#include "utility/matrix.h"
#include "utility/printable.h"

class WaveFunc : public Printable {
public:
    WaveFunc() : WaveFunc(int16_t(1)) {}
    // Three 10 x 10 matrices, then a fresh draw; a non-zero harmonic allows the harmonic
    // form (integer amplitudes and frequencies, zero phases).
    explicit WaveFunc(int16_t harmonic);
    WaveFunc(const WaveFunc& other) = default;
    // Mode, column and row counts and the three coefficient matrices are copied.
    WaveFunc& operator=(const WaveFunc& other);

    // A function with default (1 x 1) matrices and nothing drawn: what a token of text
    // makes in an array of wave functions.
    static WaveFunc undrawn() { return WaveFunc(Undrawn{}); }

    // Draws a new function from the run's generator, again while no frequency exceeds 1
    // unless a message waits for the saver window.
    void randomize(int16_t harmonic);
    double value(float x) const;
    // The level of value(x) among n: ftoi16((value(x) + 1) * n / 2) held to 0 .. n - 1.
    int16_t level(float x, int16_t n) const;
    // level(xs[i], n) into out[i] for count points (wave_levels.cpp): the same levels at a
    // fraction of the cost of one value() each.
    void levels(const float* xs, int32_t count, int16_t n, int16_t* out) const;
    // "freq ", "amp " and "phi " each with its matrix and a line end, then the mode.
    void print(std::ostream& out) const override;

    int16_t mode = 0;   // 1: the rows are summed; 0: multiplied
    uint16_t cols = 0;  // terms per row in use, 1..10
    uint16_t rows = 0;  // rows in use, 1..10
    Matrix<float> amp;
    Matrix<float> freq;
    Matrix<float> phi;

private:
    struct Undrawn {};
    explicit WaveFunc(Undrawn) {}
};

template <>
struct ElementTraits<WaveFunc> {
    static bool equal(const WaveFunc&, const WaveFunc&) { return false; }
    static void print(std::ostream& out, const WaveFunc& v) { v.print(out); }
    static constexpr bool sortable = true;
    static constexpr bool ordered = false;
    static WaveFunc from_token(const String&) { return WaveFunc::undrawn(); }
};
