// The iterated function system of the walker's rule 10: 4..14 affine maps, each picked
// with its share of probability. A map turns and scales the two axes apart and shifts the
// point; a map without x shift is a stem (every point goes to x = 0); after the first, a
// map may mirror the one before it with a little jitter, which gives the fern-like,
// two-sided figures.
#include <numbers>

#include "designs/walker/walker_saver.h"
#include "platform/win16/crt.h"

namespace {

constexpr double quarter_turn = std::numbers::pi / 2;

// The six parameters of one map: the two axis scales, the two axis turns in quarter
// turns, the shift.
struct MapParameters {
    float scale_x = 0, scale_y = 0, turn_x = 0, turn_y = 0, shift_x = 0, shift_y = 0;
};

// The previous map mirrored in x, each parameter scaled by its own factor near 1.
MapParameters mirrored(Random& rand, const MapParameters& p) {
    auto jitter = [&rand] { return 0.02 * rand.uniform() + 0.99; };
    MapParameters q;
    q.shift_x = float(-p.shift_x * jitter());
    q.shift_y = float(p.shift_y * jitter());
    q.scale_x = float(-p.scale_x * jitter());
    q.scale_y = float(p.scale_y * jitter());
    q.turn_x = float(-p.turn_x * jitter());
    q.turn_y = float(-p.turn_y * jitter());
    return q;
}

// A fresh map: a stem with probability 1/k, otherwise shifted in both axes and turned by
// up to the share w of probability it leaves to the others.
MapParameters fresh(Random& rand, int16_t k, double w) {
    MapParameters q;
    const double u = rand.uniform();
    if (u < 1.0 / k) {
        q.shift_x = 0;
        q.shift_y = float(2 * rand.uniform() - 1);
    } else {
        q.shift_x = float((2 * rand.uniform() - 1) / 2);
        q.shift_y = float((2 * rand.uniform() - 1) / 2);
    }
    q.scale_x = q.shift_x == 0 ? 0.0f : float(2 * rand.uniform() - 1);
    q.scale_y = float(2 * rand.uniform() - 1);
    if (q.shift_x == 0) {
        q.turn_x = 1;
        q.turn_y = 0;
    } else {
        q.turn_x = float((2 * rand.uniform() - 1) * w);
        q.turn_y = float(q.turn_x * (0.2 * rand.uniform() + 0.9));
    }
    return q;
}

Array<float> pair(float a, float b) {
    Array<float> p(2);
    p[0] = a;
    p[1] = b;
    return p;
}

}  // namespace

void WalkerSaver::make_maps() {
    const int16_t k = int16_t(rand.range(11, 3) + 4);
    map_count = k;
    map_scale.resize(uint16_t(k), 0, 1);
    map_turn.resize(uint16_t(k), 0, 1);
    map_matrix.resize(uint16_t(k), 0, 1);
    map_shift.resize(uint16_t(k), 0, 1);
    map_limit.resize(uint16_t(k), 0, 1);
    MapParameters q;
    float previous = 0;
    for (int16_t i = 0; i < k; ++i) {
        const int16_t mirror = i == 0 ? int16_t(0) : i == 1 ? int16_t(1) : int16_t(rand.uniform() < 0.1);
        float limit;
        if (i == 0) limit = float(0.6 * rand.uniform());
        else if (i == 1 && map_limit[0] < 0.5) limit = 2 * map_limit[0];
        else if (i == k - 1) limit = 1;
        else limit = float(previous + rand.uniform() * (1 - previous));
        map_limit[i] = limit;
        const double w = 1 - (double(limit) - previous);
        q = mirror ? mirrored(rand, q) : fresh(rand, k, w);
        map_scale[i] = pair(q.scale_x, q.scale_y);
        map_turn[i] = pair(q.turn_x, q.turn_y);
        Matrix<float> m(2, 2);
        m(0, 0) = float(q.scale_x * crt::cos(q.turn_x * quarter_turn));
        m(0, 1) = float(-q.scale_y * crt::sin(q.turn_y * quarter_turn));
        m(1, 0) = float(q.scale_x * crt::sin(q.turn_x * quarter_turn));
        m(1, 1) = float(q.scale_y * crt::cos(q.turn_y * quarter_turn));
        map_matrix[i] = m;
        Matrix<float> s(2, 1);
        s(0, 0) = q.shift_x;
        s(1, 0) = q.shift_y;
        map_shift[i] = s;
        previous = limit;
    }
}
