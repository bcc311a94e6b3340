// Design 10: the orbit of a random two-dimensional chaotic map, x' = y - sign(x) f(x),
// y' = g(y) - x, where f and g are two short random programs of a float stack machine.
// Every new point, scaled by the running maxima of |x| and |y| and warped, is drawn as the
// design's shape where it falls inside the drawing area. The constructor tries up to 11
// program pairs and keeps the first whose test orbit neither repeats with a period of 1 to
// 4 nor grows beyond 1e6; a picture ends when its time or budget runs out or its orbit
// becomes periodic or unbounded. The orbit carries over from tick to tick.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"
#include "utility/array.h"
#include "utility/matrix.h"
#include "utility/stack.h"

// The four points of an orbit before the newest, to catch periods 1 to 4 (exact equality).
struct OrbitHistory {
    // Eight uniform draws, point by point (x then y).
    explicit OrbitHistory(Random& rand);
    // Drops the oldest point and takes (x, y) as the newest.
    void push(float x, float y);
    bool holds(float x, float y) const;

    float p[8];
};

class AttractorSaver : public Saver {
public:
    // The base parameters, then program pairs tried until one's test orbit is acceptable.
    AttractorSaver();

    void print(std::ostream& out) const override;
    int16_t number() const override;
    void draw() override;
    int16_t duration() const override;

    // The two programs: constants, opcodes and lengths, each completed so that it leaves
    // a single value on the stack (attractor_programs.cpp).
    void make_programs();
    // The value program i leaves on the stack for the input v (attractor_programs.cpp).
    float eval(Stack<float>& stack, int16_t i, float v);
    // One step of the map from (x, y), the history first taking the old point; 0 when the
    // new point repeats one of the history's or a maximum passes 1e6.
    int16_t map_step(Stack<float>& stack, OrbitHistory& history);

    // The members, in construction order.
    Array<int16_t> lengths{2};     // of program 0 (f) and program 1 (g)
    Matrix<int16_t> ops{2, 20};    // opcodes 0..12
    Matrix<float> consts{2, 20};   // the constants opcode 1 pushes
    float x = 0;  // the state of the map
    float y = 0;
    float max_x = 1;  // running maxima of |x| and |y|, at least 1
    float max_y = 1;

private:
    // One test orbit of up to 1000 steps from (0, 0): 1 when it is acceptable (or a
    // message cut it short).
    int16_t test_orbit();
    // Appends two-value opcodes to program i until it leaves one value (at most 20 codes).
    void complete(Stack<float>& stack, int16_t i);
};
