// Design 1: a single point walks through the world square by one of eleven motion rules (a
// turtle walk, a radial drift, random jumps, alternating axis steps, skewed jumps, four
// polar curves and an iterated system of affine maps), and every position it reaches
// inside the drawing area is stamped with the design's shape kind, repeated with n-fold
// rotational symmetry about the centre. A walker that leaves the area is brought back by
// one of five return rules. The walk carries over from tick to tick: a waiting message
// only pauses it.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"
#include "utility/array.h"
#include "utility/matrix.h"

class WalkerSaver : public Saver {
public:
    // The base parameters, then the walk's own: angles, signs, the rule (the variant), the
    // symmetry order and, under rule 10, the affine maps.
    WalkerSaver();

    int16_t number() const override;
    void draw() override;
    int16_t variant_count() const override;
    int16_t duration() const override;

    // The n-fold stamp of the point (x, y): it becomes the current point (warped unless the
    // shape style is 2) and each rotated copy inside the open square (-1, 1) is drawn.
    void stamp_symmetric(float x, float y);
    // The walker left the drawing area: the return rule of the motion rule (rules 5..9
    // restart the curve from the centre, rule 1 the walk; the others by cr[2]: back to the
    // centre, to the focus point, to a random point, bounced or mirrored).
    void put_back();

    // The members, in construction order.
    float pos_x = 0;  // the walker's position in world coordinates
    float pos_y = 0;
    int16_t order = 1;  // symmetry order 1..32
    int16_t flip = 1;   // +-1: the turn or axis flag of rules 3, 5 and 6
    int16_t rule = 0;   // the motion rule 0..10
    double tick = 0;    // rule 9's step counter
    // Rule 0: the turn angle; rules 5..9: the polar angle. (Saver::angle is the base's
    // rotation, which rule 1 reads.)
    float angle = 0;
    float radius = 0;   // rules 5..9: the polar radius
    float turn_p = 0;   // probability of the turn or flip of rules 0, 5 and 6
    float phase = 0;    // rule 0: the heading; rule 1: the direction offset
    float spin = 0;     // rules 5..9: added to the polar angle
    int16_t sign_x = 1; // +-1: rule 1's direction signs
    int16_t sign_y = 1;
    int16_t map_count = 0;  // rule 10: the number of affine maps, 4..14
    Array<Array<float>> map_scale{1};   // per map (q1, q2): the two axis scales
    Array<Array<float>> map_turn{1};    // per map (q3, q4): the two axis turns in quarter turns
    Array<Matrix<float>> map_matrix{1}; // per map the 2 x 2 linear part
    Array<Matrix<float>> map_shift{1};  // per map the 2 x 1 translation
    Array<float> map_limit{1};          // per map the cumulative probability; the last is 1

private:
    void set_up_rule();
    void make_maps();
    // One move of the walk by the rule; 0 when rule 10 diverged and ended the picture.
    int16_t move(Matrix<float>& v, Matrix<float>& t);
    void move_polar();
    int16_t move_by_map(Matrix<float>& v, Matrix<float>& t);
    // y into -1..1, then x between the area's bounds on that row.
    void into_area();
    int16_t sign_draw();
};
