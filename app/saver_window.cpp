// The saver window's own answers: the yield test of every drawing loop and its place above
// other windows.
#include "app/saver_win.h"
#include "platform/win16.h"

int16_t SaverWin::no_msg() {
    MSG m;
    return PeekMessage(&m, hwnd, 0, 0, PM_NOREMOVE) ? 0 : 1;
}

void SaverWin::set_on_top(int16_t on_top) {
    SetWindowPos(hwnd, on_top ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
