// The Tessivox letter effect: one to three passes over a message that drop, double, swap and
// replace a few of its printable characters, as a hurried typist would. Characters below 32
// or above 126 pass unchanged and take no draw.
#pragma once

#include <string>

class Random;

// Messages never grow beyond this many characters; a pass that reaches it stops there.
constexpr size_t text_message_limit = 1024;

// Scrambles the message in place: floor(3u) + 1 passes, each replacing the message by its
// result unless that came out empty.
void tessivox(Random& rand, std::string& message);
