// Design 13: a roulette, the curve traced by the tip of a chain of 3 to 20 arms, each arm
// turning at a speed set by the ratio of neighbouring radii and against the arm before.
// Every step advances the base angle and draws a stroke to the new tip from the previous
// tip, or in hub mode from the hub, which gives a fan instead of a curve. The base angle
// runs on across ticks; each tick draws in a new random view window.
#pragma once

#include <cstdint>
#include <ostream>

#include "core/saver/saver.h"
#include "utility/array.h"

class RouletteSaver : public Saver {
public:
    // The arms (their count from the run's generator), a view window, the line type
    // (anything but shapes along a curve, on a second choice) and the step's cost.
    RouletteSaver();

    // The radii, " ", the norm, then the base parameters.
    void print(std::ostream& out) const override;
    int16_t number() const override;
    void draw() override;
    void draw_spread4() override;
    void draw_spread10() override;
    void draw_spread12() override;
    // The step's cost for the line type.
    void spread_changed() override;
    int16_t duration() const override;

    // The tip for the base angle t, inside the unit circle.
    void tip(float t, float& x, float& y) const;

    Array<float> radii{1};  // r[0] in (0, 1], the others in [-1, 1) and never 0
    float angle = 0;        // the first arm's base angle in radians
    float norm = 0;         // the sum of the arms' lengths, by which the tip is divided
};
