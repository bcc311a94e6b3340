// What the palette, colour and font code reads of the running application: the command
// line, the saver window's effective speed, first-run and safe-mode flags, and the picture
// counter. Kept in one place so that those readers need nothing else of the application.
#pragma once

#include <cstdint>

// The flags read while there is no saver window (before it is built, and in tests).
struct RunStateStandIn {
    int16_t speed = 2;
    int16_t first_run = 0;
    int16_t safe_mode = 0;
};

extern RunStateStandIn run_state_stand_in;

// The program's command line (App::cmd_line); empty before WinMain gave it.
const char* run_cmd_line();
// SaverWin::speed, SaverWin::first_run and SaverWin::safe_mode of swin.
int16_t run_speed();
int16_t run_first_run();
int16_t run_safe_mode();
// duration_total: the picture counter.
uint32_t run_duration_total();
