// SaverWin::paint: the painting tick. Every WM_PAINT performs a pending restart, replaces a
// design whose budget is spent and runs one tick of the current design, then invalidates
// the window so that the next tick follows as soon as the queue is empty. A waiting message
// makes the tick give way at once; the window is invalidated so that it comes again.
#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "app/scheduler.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"
#include "designs/erase/erase_saver.h"
#include "platform/win16.h"
#include "winlayer/paint_dc.h"

namespace {

// The pending design that asks for a restart.
constexpr int16_t restart_design = 3;

// One tick of a temporary erasing design, in this frame's storage and without the fade:
// the screen is cleared whatever the desktop mode, and the next picture gets a new spread.
void restart(PaintDc& dc) {
    units_since_clear = uint32_t(-11);
    const int16_t desktop = swin->desktop_mode;
    swin->desktop_mode = 0;
    swin->pending_design = 0;
    {
        EraseSaver eraser;
        eraser.step_delay = 0;
        eraser.paint(&dc);
    }
    swin->desktop_mode = desktop;
    spread_life = 0;
}

}  // namespace

void SaverWin::paint(PaintDc& dc) {
    const auto tick_again = [this] { InvalidateRect(hwnd, nullptr, FALSE); };
    if (task_message_waits()) return tick_again();
    if (pending_design == restart_design) restart(dc);
    if (task_message_waits()) return tick_again();
    // Without a design (none could be built) the scheduler is asked again at every tick.
    if (!current_saver || current_saver->ic <= 0) {
        next_saver();
        if (pause == 1) pause = 2;
    }
    if (!stepping || pause == 2) return;
    if (current_saver) current_saver->paint(&dc);
    tick_again();
}
