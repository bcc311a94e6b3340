// What the palette, colour, drawing and font code reads of the running saver: the command
// line, the saver window's effective speed, first-run and safe-mode flags, and the picture
// counter. The saver window installs its answers while it exists; before it is built, after
// it is gone and in tests the stand-in answers. The window layer thus knows nothing of the
// saver.
#pragma once

#include <cstdint>

// The running saver's answers, installed with install_run_state.
class RunState {
public:
    virtual int16_t speed() const = 0;
    virtual int16_t first_run() const = 0;
    virtual int16_t safe_mode() const = 0;
    // The sum of the durations of the pictures shown.
    virtual uint32_t duration_total() const = 0;

protected:
    ~RunState() = default;
};

// The answers while no run state is installed.
struct RunStateStandIn {
    int16_t speed = 2;
    int16_t first_run = 0;
    int16_t safe_mode = 0;
    uint32_t duration_total = 0;
};

extern RunStateStandIn run_state_stand_in;

// Makes state the one the readers below answer from; null puts the stand-in back.
void install_run_state(const RunState* state);

// The program's command line (App::cmd_line); empty before WinMain gave it.
const char* run_cmd_line();
int16_t run_speed();
int16_t run_first_run();
int16_t run_safe_mode();
uint32_t run_duration_total();
