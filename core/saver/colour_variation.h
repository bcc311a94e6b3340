// The design's colour variation (avt) of a colour drawn at the world point (x, y): 1 lighter
// and 2 darker in the channels of channel_mask, 3 shaded and 4 glowing about the point by
// cr[25], 5 faded by cr[25] times function 0 at the point (its coordinates swapped when
// cr[24] >= 0.5); any other kind leaves the colour as it is.
#pragma once

class Colour;
class Saver;

void vary_colour(Saver& s, Colour& c, float x, float y);
