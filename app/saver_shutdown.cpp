// SaverWin::~SaverWin: the run ends. The window itself is gone already (closed on
// wake-up), or the loop ended on an error's quit message with the window still up.
#include <csignal>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "app/trace_rotation.h"
#include "core/spread/panes.h"
#include "core/saver/saver.h"
#include "platform/win16/crt.h"
#include "utility/trace.h"
#include "winlayer/cursor.h"
#include "winlayer/run_state.h"

SaverWin::~SaverWin() {
    if (trace_on && !keep_trace) delete_trace_file();
    if (cursor_hidden) show_cursor(1);
    clear_panes();
    delete current_saver;
    current_saver = nullptr;
    install_run_state(nullptr);
    swin = nullptr;
    // The handlers serve the run only: a fault after it is an ordinary crash again.
    crt::signal(SIGFPE, SIG_DFL);
    crt::signal(SIGSEGV, SIG_DFL);
}
