// The design's rotation angle with its sine and cosine.
#pragma once

class Saver;

// angle = a as a float; angle_sin and angle_cos of that float.
void set_angle(Saver& saver, double a);
