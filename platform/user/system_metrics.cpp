// GetSystemMetrics and GetSysColor: a VGA-style Windows 3.1 display of the screen's size
// and the default colour scheme.
#include "platform/backend/presenter.h"
#include "platform/gdi/screen.h"
#include "platform/win16.h"

namespace {

int16_t screen_size(bool height) {
    backend::ensure_started();  // the presenter makes the screen of the display's size
    return height ? gdi::screen_height() : gdi::screen_width();
}

constexpr COLORREF rgb(uint8_t r, uint8_t g, uint8_t b) {
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}

constexpr COLORREF scheme[COLOR_ENDCOLORS + 1] = {
    rgb(192, 192, 192),  // COLOR_SCROLLBAR
    rgb(192, 192, 192),  // COLOR_BACKGROUND: the desktop
    rgb(0, 0, 128),      // COLOR_ACTIVECAPTION
    rgb(255, 255, 255),  // COLOR_INACTIVECAPTION
    rgb(255, 255, 255),  // COLOR_MENU
    rgb(255, 255, 255),  // COLOR_WINDOW
    rgb(0, 0, 0),        // COLOR_WINDOWFRAME
    rgb(0, 0, 0),        // COLOR_MENUTEXT
    rgb(0, 0, 0),        // COLOR_WINDOWTEXT
    rgb(255, 255, 255),  // COLOR_CAPTIONTEXT
    rgb(192, 192, 192),  // COLOR_ACTIVEBORDER
    rgb(192, 192, 192),  // COLOR_INACTIVEBORDER
    rgb(255, 255, 255),  // COLOR_APPWORKSPACE
    rgb(0, 0, 128),      // COLOR_HIGHLIGHT
    rgb(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    rgb(192, 192, 192),  // COLOR_BTNFACE
    rgb(128, 128, 128),  // COLOR_BTNSHADOW
    rgb(128, 128, 128),  // COLOR_GRAYTEXT
    rgb(0, 0, 0),        // COLOR_BTNTEXT
    rgb(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    rgb(255, 255, 255),  // COLOR_BTNHIGHLIGHT
};

}  // namespace

int16_t GetSystemMetrics(int16_t index) {
    switch (index) {
        case SM_CXSCREEN:
        case SM_CXFULLSCREEN: return screen_size(false);
        case SM_CYSCREEN: return screen_size(true);
        case SM_CYFULLSCREEN: return int16_t(screen_size(true) - 20);
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
        case SM_CYVTHUMB:
        case SM_CXHTHUMB: return 17;
        case SM_CYCAPTION: return 20;
        case SM_CXBORDER:
        case SM_CYBORDER: return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return 4;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR: return 32;
        case SM_CYMENU: return 18;
        case SM_MOUSEPRESENT: return 1;
        case SM_CXMIN: return 100;
        case SM_CYMIN: return 27;
        case SM_CXSIZE:
        case SM_CYSIZE: return 18;
        case SM_CXFRAME:
        case SM_CYFRAME: return 4;
        case SM_CXMINTRACK: return 100;
        case SM_CYMINTRACK: return 27;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK: return 4;
        case SM_CXICONSPACING:
        case SM_CYICONSPACING: return 72;
        default: return 0;  // no kanji window, debug build, swapped buttons, pen or DBCS
    }
}

COLORREF GetSysColor(int16_t index) {
    return (index >= 0 && index <= COLOR_ENDCOLORS) ? scheme[index] : 0;
}
