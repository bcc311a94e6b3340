// The PASSWORD prompt of the running saver. The typed text lives in typed_password only
// between the dialog and its comparison with the stored password, then it is wiped; it is
// never traced or shown.
#pragma once

#include <cstdint>

class SaverWin;

// The prompt takes at most this many characters; new passwords are held to it too.
constexpr int16_t typed_password_limit = 19;
// What the PASSWORD dialog's OK copies out of its field, with the terminating zero.
extern char typed_password[typed_password_limit + 1];

// Shows the PASSWORD dialog over the saver window with the painting stopped and the cursor
// visible, and puts everything back afterwards (start_point re-read, so the mouse left
// where the dialog had it does not wake the saver). 1 when OK was chosen with the stored
// password's text.
int16_t prompt_password(SaverWin& w);
