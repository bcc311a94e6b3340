// The run's handlers of floating-point errors and fault signals: each gives the cursor
// back, beeps, leaves a record in the trace (and keeps the trace file) and asks the message
// loop to end. A fault signal's process then ends in the layer, as returning into the
// faulting instruction would repeat the fault.
#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "platform/win16.h"
#include "platform/win16/crt.h"
#include "utility/trace.h"
#include "winlayer/app.h"
#include "winlayer/cursor.h"

namespace {

void give_cursor_back_and_beep() {
    if (cursor_hidden) show_cursor(1);
    MessageBeep(0);
}

}  // namespace

int16_t matherr(_exception* e) {
    give_cursor_back_and_beep();
    if (trace_on) {
        report("trace", "Error caught by matherr");
        if (swin) {
            trace_value("savewin", 1244, " : e->type = ", e->type);
            trace_value("savewin", 1245, " : e->name = ", e->name);
            trace_value("savewin", 1246, " : e->arg1 = ", e->arg1);
            trace_value("savewin", 1247, " : e->arg2 = ", e->arg2);
            swin->keep_trace = 1;
        }
    }
    e->retval = 0;
    app.quit(0);
    return 1;
}

void on_signal(int) {
    give_cursor_back_and_beep();
    if (trace_on) {
        report("trace", "Error caught by signal");
        if (swin) swin->keep_trace = 1;
    }
    app.quit(0);
}
