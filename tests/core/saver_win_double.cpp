#include "app/saver_win.h"
#include "core/saver/saver.h"

// The core tests' own saver window, which stays: its state with the defaults, no window,
// no settings read and no design built. (The real window reads and writes control.ini,
// draws the run's modes and builds a first design and spread; the application's tests run
// it.) These definitions take the place of the window's members in this program, so none
// of the application's objects that define them is linked here.
SaverWin::SaverWin() : FrameWindow("WindowsScreenSaverClass") { swin = this; }
SaverWin::~SaverWin() { swin = nullptr; }
int16_t SaverWin::on_activate(WPARAM, WORD) { return 0; }
int16_t SaverWin::on_key(MessageRecord&) { return 0; }
int16_t SaverWin::on_mouse(UINT, Point, WPARAM) { return 0; }
int16_t SaverWin::on_command(WPARAM, WORD) { return 0; }
void SaverWin::paint(PaintDc&) {}
