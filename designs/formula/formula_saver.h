// Design 21: scans the drawing area in cells and colours each cell by random programs of
// 16-bit integer arithmetic over the cell's integer column and row: one program whose
// value picks a palette index, or (in palette mode, by chance) three programs whose values
// blend two random colours channel by channel. The bit operations of the programs give the
// pictures their woven, blocky look. One picture is one scan from the top row down, carried
// over the ticks that messages interrupt; an interrupted row is drawn again from its left.
#pragma once

#include <cstdint>
#include <ostream>

#include "core/saver/saver.h"
#include "utility/array.h"
#include "utility/matrix.h"
#include "utility/stack.h"
#include "winlayer/colour.h"

class FormulaSaver : public Saver {
public:
    // The shape kind, the number of programs, the three programs and the two end colours.
    FormulaSaver();

    // The program count, the lengths and the opcodes, then the base parameters.
    void print(std::ostream& out) const override;
    int16_t number() const override;
    void draw() override;
    // max(1, 15 / the larger side of the shape box).
    int16_t duration() const override;

    // Runs program i at the column x and row y on the stack, emptied first, and answers the
    // value left on top (formula_program.cpp).
    int16_t eval(Stack<int16_t>& stack, int16_t i, int16_t x, int16_t y);

    // The opcodes, 0..15.
    enum Opcode : int16_t {
        push_x,
        push_y,
        add,
        multiply,
        divide,
        subtract,
        exclusive_or,
        modulo,
        bit_and,
        bit_or,
        push_reciprocal,
        push_random,
        swap_top,
        square_root,
        logarithm,
        square,
    };

    // The fields, in construction order.
    Array<int16_t> lengths{3};  // of programs 0, 1 and 2, each 3..22
    Matrix<int16_t> ops{3, 22};  // row i: the opcodes of program i
    Colour colour1;  // the ends of the channel blend
    Colour colour2;
    int16_t programs = 1;  // programs in use: 1 or 3

private:
    // Program i drawn: its length, the opening pushes, random opcodes, then two-operand
    // opcodes appended until one value is left or the program is full.
    void make_program(Stack<int16_t>& stack, int16_t i);
    void run_opcode(Stack<int16_t>& stack, int16_t op, int16_t j, int16_t x, int16_t y);
    // The colour of the cell from the program values (three programs).
    Colour blended(const Array<int16_t>& v, const Rgb& from, const Rgb& diff) const;
};
