// Process entry of the Win16 layer: takes the instance lock, starts the presenter (the SDL2
// window or the headless screen), joins argv into a Windows command line, runs the program's
// WinMain, then ends the presenter's run (the headless run's last snapshot) and returns
// WinMain's exit code.
//
// Flow of control while WinMain runs its message loop: PeekMessage/GetMessage
// (user/message_queue.cpp) hand out posted messages, then the input the pump
// (user/pump.cpp) fetched from the presenter, then WM_QUIT, then WM_PAINT for a window with
// an update region, then WM_TIMER; DispatchMessage calls the window's procedure, whose
// drawing goes through the GDI (gdi/) onto the software framebuffer. The pump shows the
// framebuffer at most every 16 ms and before it blocks; with nothing to do GetMessage and
// WaitMessage block in the presenter instead of spinning.
//
// The layer's folders: win16/ the headers the program includes; kernel/ files, INI
// documents, resources, memory and the clock; crt/ the run-time library; user/ windows,
// messages, input and dialogs (user/dialog/); gdi/ the drawing calls over the framebuffer
// and the fonts (gdi/font/); backend/ the SDL2 window, the headless screen and X11;
// testing/ the hooks tests drive the layer by.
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
