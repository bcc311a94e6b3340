// A plain colour for clearing the screen: black a quarter of the time, else white half the
// time, else the design's current colour a quarter of the time, else a random grey (black
// 1/4, white 3/8, current 3/32, grey 9/32). Up to four draws of the design's generator.
#pragma once

#include "winlayer/colour.h"

class Saver;

Colour plain_colour(Saver& s);
