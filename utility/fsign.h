// The sign of a float: 1, -1 or 0 (also for NaN).
#pragma once

inline float fsign(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }
