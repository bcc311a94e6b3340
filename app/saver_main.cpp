// The saver's main routine, called by WinMain: the command line decides the mode.
//
// Flow of control: "/p" (preview) ends at once; "/a" is the password set-up and anything
// without "/s", "-s", "/S" or "-S" the settings, each a dialog; otherwise the saver window
// is built (its construction draws the run and the first design) and the message loop
// runs. Every WM_PAINT is one tick of the running design (SaverWin::paint), which the
// scheduler replaces when its picture is done (SaverWin::next_saver); a key or the mouse
// closes the window and ends the loop. The font lists are then emptied and the window
// object deleted, with the last design and the panes.
#include "app/saver_main.h"

#include <new>

#include "app/dialogs.h"
#include "app/saver_win.h"
#include "app/switches.h"
#include "platform/win16.h"
#include "winlayer/app.h"
#include "winlayer/font_lists.h"

namespace {

bool runs_saver() { return has_switch("/s") || has_switch("-s") || has_switch("/S") || has_switch("-S"); }

void dialog(App& a, const char* name, DLGPROC proc) { DialogBox(a.instance, name, GetActiveWindow(), proc); }

}  // namespace

void saver_main(App& a) {
    if (a.prev_instance || FindWindow("WindowsScreenSaverClass", nullptr)) return;
    if (has_switch("/p")) return;
    if (has_switch("/a")) return dialog(a, set_password_dialog, set_password_dlg_proc);
    if (!runs_saver()) return dialog(a, options_dialog, options_dlg_proc);
    SaverWin* w = new (std::nothrow) SaverWin;
    if (!w) return;
    a.main_window = w;
    w->set_on_top(w->stay_on_top);
    a.run();
    clear_font_lists();
    a.main_window = nullptr;
    delete w;
}
