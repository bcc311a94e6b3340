// The run's handler of fault signals: it gives the cursor back, beeps, leaves a record in
// the trace (and keeps the trace file) and asks the message loop to end. The process then
// ends in the layer, as returning into the faulting instruction would repeat the fault.
#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "platform/win16.h"
#include "utility/trace.h"
#include "winlayer/app.h"
#include "winlayer/cursor.h"

namespace {

void give_cursor_back_and_beep() {
    if (cursor_hidden) show_cursor(1);
    MessageBeep(0);
}

}  // namespace

void on_signal(int) {
    give_cursor_back_and_beep();
    if (trace_on) {
        report("trace", "Error caught by signal");
        if (swin) swin->keep_trace = 1;
    }
    app.quit(0);
}
