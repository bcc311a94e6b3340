// The wandering hub of the designs whose strokes start from a moving point: the first two
// wave functions read at the step counter divided by the screen's width and height. The
// divisions are integer ones, so the hub moves on once every screen width (or height) of
// steps, as the connecting shapes' anchor does.
#pragma once

class Saver;

// x = wave1 at steps / W, y = wave0 at steps / H (steps as unsigned 32-bit).
void wander_point(const Saver& saver, float& x, float& y);
