/*
 * Rounds to float before taking sine and cosine, so the three fields agree.
 */
#include "core/saver/angle.h"

#include "core/saver/saver.h"
#include "platform/win16/crt.h"

void set_angle(Saver& saver, double a) {
    saver.angle = float(a);
    saver.angle_sin = float(crt::sin(saver.angle));
    saver.angle_cos = float(crt::cos(saver.angle));
}
