// The message of a text picture: chosen by the picture's band (a uniform number in [0, 1))
// among the user's own messages, help lines, lines about the program, the machine and the
// run, and single random characters; the product title wherever a band finds nothing to
// show. A symbol font always shows one random character.
#pragma once

#include <string>

class FontChoice;
class Random;

// The product title, the message of every band that finds nothing.
extern const char text_title[];

struct TextMessage {
    std::string text;
    // The letter effect may scramble it.
    bool scramble;
};

// Draws from rand as the band needs.
TextMessage choose_text_message(Random& rand, float band, const FontChoice& font);
