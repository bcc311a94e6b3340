/*
 * Draws random coefficients for rows of nested sines and evaluates the result at a point.
 * randomize() chooses the mode and the part of the matrices in use, and value() reads just that
 * part. The draws come in a fixed order from the run's generator, so adding or reordering one
 * changes the functions that follow.
 */
#include "utility/wave_func.h"

#include <istream>

#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/array_text.h"
#include "utility/random.h"
#include "utility/rounding.h"

namespace {

constexpr double pi = 3.141592653589793;

}  // namespace

WaveFunc::WaveFunc(int16_t harmonic) : amp(10, 10), freq(10, 10), phi(10, 10) { randomize(harmonic); }

WaveFunc& WaveFunc::operator=(const WaveFunc& other) {
    if (this == &other) return *this;
    mode = other.mode;
    cols = other.cols;
    rows = other.rows;
    amp = other.amp;
    freq = other.freq;
    phi = other.phi;
    return *this;
}

void WaveFunc::randomize(int16_t harmonic) {
    Random& rand = run_rand();
    // Cleared once, before the loop: a redraw with fewer rows or columns leaves earlier
    // coefficients outside the part in use, where value() doesn't look.
    freq.fill(0);
    phi.fill(0);
    amp.fill(0);
    for (;;) {
        const double u_mode = rand.uniform();
        mode = u_mode < 0.5 ? 1 : 0;
        cols = uint16_t(rand.range(10, 3) + 1);
        rows = uint16_t(rand.range(10, 3) + 1);
        float maxf = 0;
        bool harmonic_form = false;
        if (harmonic) {
            const double u = rand.uniform();
            harmonic_form = u < 0.7;
        }
        for (int32_t i = 0; i < rows; ++i) {
            for (int32_t j = 0; j < cols; ++j) {
                const double u_amp = rand.uniform();
                amp(i, j) = float((2 * u_amp - 1) * 10);
                const int16_t k = int16_t(rand.range(30, 4) + 1);
                const double u_freq = rand.uniform();
                freq(i, j) = float(u_freq * k);
                const double u_phi = rand.uniform();
                phi(i, j) = float((2 * u_phi - 1) * pi);
                if (harmonic_form) {
                    amp(i, j) = float(round_to(amp(i, j), 0));
                    // A zero amplitude would hand 0 to the next term and remove x from the row, so
                    // it becomes 1 or -1.
                    if (amp(i, j) == 0) {
                        const double u = rand.uniform();
                        amp(i, j) = ftoi32(2 * u) ? 1.0f : -1.0f;
                    }
                    freq(i, j) = float(round_to(freq(i, j), 0));
                    // With the phase at 0, a zero frequency would make the sine 0 for every x.
                    if (freq(i, j) < 1) freq(i, j) = 1;
                    phi(i, j) = 0;
                }
                if (freq(i, j) > maxf) maxf = freq(i, j);
                // The last term's amplitude is redrawn within -1..1, in the harmonic form too;
                // value() normalises by it.
                if (j == cols - 1) {
                    const double u_last = rand.uniform();
                    amp(i, j) = float(2 * u_last - 1);
                }
            }
        }
        if (maxf > 1 || message_waits()) return;
    }
}

// levels() bounds its estimates against exactly these operations, in this order and with these
// thresholds, so a change here needs the same change there.
double WaveFunc::value(float x) const {
    double r = mode == 1 ? 0 : 1;
    double norm = r;
    for (int32_t i = 0; i < rows; ++i) {
        double t = x;
        for (int32_t j = 0; j < cols; ++j) t = amp(i, j) * crt::sin(pi * freq(i, j) * t + phi(i, j));
        // A sine is at most 1 in magnitude, so this bounds the row. Summed rows ending in 0.5 and
        // -0.25 give norm 0.75, and the quotient stays within -1..1.
        const double last = crt::fabs(amp(i, cols - 1));
        if (mode == 1) {
            r += t;
            norm += last;
        } else {
            r *= t;
            norm *= last;
        }
        if (crt::fabs(r) < 1e-10) r = 0;
        else if (crt::fabs(r) > 1e6) r = r < 0 ? -1e6 : 1e6;
    }
    // An undrawn function has mode 0 and no rows, so r and norm are both 1 and the value is 1.
    if (norm != 0) r /= norm;
    return r;
}

void WaveFunc::print(std::ostream& out) const {
    out << "freq " << freq << std::endl;
    out << "amp " << amp << std::endl;
    out << "phi " << phi << std::endl;
    out << mode;
}

template class Array<WaveFunc>;
template std::istream& operator>>(std::istream&, Array<WaveFunc>&);
