// Process entry: takes the instance lock, starts the presenter (the SDL2 window or the headless screen), joins argv
// into a Windows command line, runs the program's WinMain, then ends the presenter's run
// (the headless run's last snapshot) and returns WinMain's exit code.
#include <string>

#include "platform/backend/presenter.h"
#include "platform/kernel/instance_lock.h"
#include "platform/kernel/resources.h"
#include "platform/win16.h"

int main(int argc, char** argv) {
    std::string cmd_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) cmd_line += ' ';
        cmd_line += argv[i];
    }
    HINSTANCE previous = kernel::take_instance_lock();
    backend::begin_program_run();
    int16_t code = WinMain(kernel::program_instance, previous, cmd_line.c_str(), SW_SHOWNORMAL);
    backend::end_program_run();
    return code;
}
