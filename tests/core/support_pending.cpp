// Stand-ins for members the core tests link against whose real definitions are built in
// files of their own. Each stands only while its file does not exist; once the file is
// there the stand-in drops out. In a build directory made before the file appeared, a
// stand-in that clashes with the real definition is stale: rebuild this object.
#include <cstdlib>

#include "app/saver_win.h"
#include "core/saver.h"
#include "utility/app_hooks.h"

#if !__has_include("core/saver_construction.cpp")
// The members with their own constructors' draws and zeros elsewhere.
Saver::Saver() {}
#endif

#if !__has_include("core/saver_print.cpp")
void Saver::print(std::ostream&) const {}
#endif

#if !__has_include("core/kind_choice.cpp")
void Saver::set_decr(int16_t) {}
#endif

#if !__has_include("core/brush_tip.cpp")
void delete_brush_tip(BrushTip* tip) {
    if (tip) std::abort();  // no core test makes a brush tip
}
#endif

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
