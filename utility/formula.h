// A random function of two variables: three short random programs for a stack machine over
// floats, one per output, using x, y, two constants, a wave function, four interpolating
// curves and a table of Fourier terms. Every intermediate value is clamped, so each
// program yields a finite number of magnitude at most 128.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>

#include "utility/array.h"
#include "utility/linear_curve.h"
#include "utility/matrix.h"
#include "utility/spline_curve.h"
#include "utility/stack.h"
#include "utility/wave_func.h"

class Random;

class Formula {
public:
    // Every draw comes from gen except the wave function's (the run's generator); a zero
    // allow_random keeps opcode 4 (a random number at each run) out of the programs.
    Formula(Random& gen, int16_t allow_random);
    Formula(const Formula&) = delete;
    Formula& operator=(const Formula&) = delete;
    virtual ~Formula() = default;

    // Runs program p (0..2) at (x, y) on the stack (at least 22 entries), emptied first;
    // the result is the stack's top. Opcode 4 draws from gen.
    void eval(Stack<float>& stack, int16_t p, float x, float y, Random& gen) const;

    Array<int16_t> lengths;  // of programs 0, 1 and 2
    Matrix<int16_t> ops;     // row p: the opcodes of program p, 0 past its length
    WaveFunc wave;
    std::unique_ptr<LinearCurve> lin0;
    std::unique_ptr<LinearCurve> lin1;
    std::unique_ptr<SplineCurve> spline0;
    std::unique_ptr<SplineCurve> spline1;
    int16_t terms = 0;  // Fourier terms, 2..101
    Matrix<float> fourier_amp;
    Matrix<float> fourier_phase;
    float c0 = 0;  // the constant of opcode 2
    float c1 = 0;  // opcode 3 pushes its reciprocal

private:
    void run_opcode(Stack<float>& stack, int16_t p, int16_t op, float x, float y, Random& gen) const;
};

// The program lengths in array text form, a blank, then the opcode matrix.
std::ostream& operator<<(std::ostream& out, const Formula& f);

// Folds a into -1..1: its fraction, negated when the integer part is odd.
float fold(float a);

// The clamp after every opcode: magnitudes above 128 become +-128, below 1/128 (and NaN) 0.
float clamp_value(float v);
