// Design 11: an escape-time fractal over the drawing area. Every sample point of the area
// is mapped into a window of the complex plane and iterated with one of ten formulas (z² + c,
// powers, roots, trigonometric and exponential maps, or a random program of a complex stack
// machine), with c the point (Mandelbrot) or a constant (Julia); the iteration count, moved
// by up to four random modifiers, picks the palette index that is plotted in every pane.
// The constructor searches up to 201 parameter sets for one whose five test points all
// escape, and not at one count. Once a point is plotted the scan runs to the end of the
// area, across as many ticks as it needs.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"
#include "utility/array.h"
#include "utility/complex.h"
#include "utility/stack.h"

// The complex window: world -1..1 covers offset - scale .. offset + scale on each axis.
struct ComplexWindow {
    float scale_x = 0;
    float offset_x = 0;
    float scale_y = 0;
    float offset_y = 0;
};

class MandelSaver : public Saver {
public:
    // The base parameters, the parameter search, the shape kind, the base colour and the
    // colour modifiers.
    MandelSaver();

    void print(std::ostream& out) const override;
    int16_t number() const override;
    // The scan of the area, resumed at the point where a message stopped it.
    void draw() override;
    void draw_spread4() override;
    void draw_spread5() override;
    void draw_spread12() override;
    int16_t duration() const override;

    // Parameter sets drawn until one passes the five-point test (mandel_parameters.cpp).
    void choose_parameters();
    // The escape count of the current point, leaving the final value in z; at most the
    // palette's entry count (mandel_iteration.cpp).
    uint32_t iterate(Stack<complex>& stack);
    // Runs the program on z and c, leaving its value on top of the stack (mandel_iteration.cpp).
    void eval_program(Stack<complex>& stack);
    // The palette index of a count below the palette's size, moved by the modifiers.
    int16_t count_to_index(uint32_t count, int16_t base, int16_t n) const;
    // One try of the search (mandel_parameters.cpp): formula, radius, Julia constant, window
    // and program; then its test, 1 when the five test points escape, not all at one count.
    void draw_set(Stack<complex>& stack);
    int16_t test_set(Stack<complex>& stack);

    // The members, in construction order.
    int16_t formula = 0;   // 0..9
    int16_t use_norm = 0;  // escape by |z|² (else by either part) against the radius
    double radius = 0;
    int16_t julia = 0;       // c is julia_c (else the point)
    int16_t mandelbrot = 1;  // the complement of julia
    complex c;
    complex julia_c;
    complex z;
    complex power;  // the exponent of the power formulas
    complex k;      // the exponent of opcodes 9 and 11
    ComplexWindow window;
    Array<int16_t> program{12};  // opcodes 0..25
    int16_t length = 0;
    int16_t mod_count = 0;  // 0..4
    Array<int16_t> mod_op{1};
    Array<int16_t> mod_src{1};
    Colour base_colour;
    int16_t plotted = 0;  // a point was plotted: the scan no longer asks for the time

private:
    void draw_julia_constant(double r);
    void draw_window();
    void draw_program(Stack<complex>& stack);
    void draw_modifiers();
};

// 0 when a and p are both 0, when a part of p exceeds 100 in magnitude or when |Re p| is
// below 0.01; otherwise the complex power a^p (mandel_iteration.cpp).
complex safe_pow(const complex& a, const complex& p);
