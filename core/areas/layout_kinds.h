// The design's list of warp operations.
#pragma once

class Saver;

// warp_count 1..6 and the codes of warp_ops (0..17, small codes far more likely), each
// redrawn up to 12 times while the spread type or the run's shape style refuses it.
void choose_kinds(Saver& saver);
