/*
 * Keeps a random or full view window as four bounds and the half spans and midpoints taken from
 * them, so each method that changes a bound ends in derive().
 */
#include "utility/zoom_window.h"

#include "utility/app_hooks.h"
#include "utility/random.h"

ZoomWindow::ZoomWindow() {
    const double u = run_rand().uniform();
    if (u < 0.5) reset();
    else randomize();
}

void ZoomWindow::randomize() {
    Random& rand = run_rand();
    // Each draw has its own statement, which fixes the order of the random sequence. Draws of 0.25
    // and 0.5 give y_lo = -0.5, y_hi = 0.25.
    const double u_ylo = rand.uniform();
    y_lo = float(2 * u_ylo - 1);
    const double u_yhi = rand.uniform();
    y_hi = float(y_lo + (1 - u_yhi) * (1 - y_lo));
    const double u_xlo = rand.uniform();
    x_lo = float(2 * u_xlo - 1);
    const double u_xhi = rand.uniform();
    x_hi = float(x_lo + (1 - u_xhi) * (1 - x_lo));
    derive();
}

void ZoomWindow::reset() {
    x_lo = y_lo = -1;
    x_hi = y_hi = 1;
    derive();
}

void ZoomWindow::shrink() {
    // From -1..1, t = 0.25 gives -0.5, then 0.625.
    const double t = run_rand().uniform() / 2;
    if (y_hi - y_lo <= x_hi - x_lo) {
        y_lo = float(y_lo + (y_hi - y_lo) * t);
        y_hi = float(y_hi - (y_hi - y_lo) * t);
    } else {
        x_lo = float(x_lo + (x_hi - x_lo) * t);
        x_hi = float(x_hi - (x_hi - x_lo) * t);
    }
    derive();
}

void ZoomWindow::derive() {
    half_w = (x_hi - x_lo) / 2;
    mid_x = x_lo + half_w;
    half_h = (y_hi - y_lo) / 2;
    mid_y = y_lo + half_h;
}
