// USER: window classes and windows, messages and input, cursor, dialogs, metrics.
//
// Win16 packing throughout: WPARAM is 16 bits, so WM_COMMAND carries the control's id in
// wParam and MAKELONG(control window, notification code) in lParam; WM_CTLCOLOR is one
// message with the DC in wParam and MAKELONG(control window, CTLCOLOR_ kind) in lParam;
// WM_ACTIVATE has the state in wParam and MAKELONG(other window, minimised) in lParam.
// Values that hold a pointer (GWL_WNDPROC, window words set with SetWindowLong) are
// pointer-sized here (LONG_PTR).
#pragma once

#include "platform/win16/types.h"
#include "platform/win16/kernel.h"

using HMENU = HANDLE;

// ---- Messages -------------------------------------------------------------------------
constexpr UINT WM_NULL = 0x0000;
// The lParam is a token for a CREATESTRUCT, to be read with lparam_as. By Windows convention an
// answer of -1 here makes the creation fail, whereas WM_NCCREATE refuses with FALSE.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_QUERYOPEN = 0x0013;
// The wParam is the DC to erase. A nonzero answer says the background is done; a zero answer
// leaves it to the painter, who learns of it from fErase in PAINTSTRUCT.
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_WININICHANGE = 0x001A;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_CHILDACTIVATE = 0x0022;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_PAINTICON = 0x0026;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCCALCSIZE = 0x0083;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_GETDLGCODE = 0x0087;
// Shares its value with WM_KEYDOWN because it marks the low end of a filter range: GetMessage or
// PeekMessage called with WM_KEYFIRST and WM_KEYLAST takes the keyboard messages 0x0100 to 0x0107
// declared below.
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_DEADCHAR = 0x0103;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_SYSDEADCHAR = 0x0107;
constexpr UINT WM_KEYLAST = 0x0108;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_INITMENU = 0x0116;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_ENTERIDLE = 0x0121;
// The low end of the mouse filter range, equal to WM_MOUSEMOVE. The button messages follow in
// threes (down, up, double click), so the right button's are the left's plus 3: 0x0201 + 3 =
// 0x0204.
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSELAST = 0x0209;
constexpr UINT WM_PARENTNOTIFY = 0x0210;
constexpr UINT WM_QUERYNEWPALETTE = 0x030F;
constexpr UINT WM_PALETTEISCHANGING = 0x0310;
constexpr UINT WM_PALETTECHANGED = 0x0311;
// First number of the range left to window classes and programs for their own messages. What such
// a number means depends on the receiving window's class, so it must not be broadcast.
constexpr UINT WM_USER = 0x0400;

// WM_ACTIVATE states.
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// WM_SYSCOMMAND commands.
constexpr WPARAM SC_SIZE = 0xF000;
// The system uses the low four bits of WM_SYSCOMMAND's wParam for itself, so mask them before
// comparing: 0xF012 & 0xFFF0 is 0xF010, SC_MOVE.
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_NEXTWINDOW = 0xF040;
constexpr WPARAM SC_PREVWINDOW = 0xF050;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_VSCROLL = 0xF070;
constexpr WPARAM SC_HSCROLL = 0xF080;
constexpr WPARAM SC_MOUSEMENU = 0xF090;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr WPARAM SC_RESTORE = 0xF120;
constexpr WPARAM SC_TASKLIST = 0xF130;
constexpr WPARAM SC_SCREENSAVE = 0xF140;

// WM_CTLCOLOR kinds (high word of lParam).
constexpr WORD CTLCOLOR_MSGBOX = 0;
constexpr WORD CTLCOLOR_EDIT = 1;
constexpr WORD CTLCOLOR_LISTBOX = 2;
constexpr WORD CTLCOLOR_BTN = 3;
constexpr WORD CTLCOLOR_DLG = 4;
constexpr WORD CTLCOLOR_SCROLLBAR = 5;
constexpr WORD CTLCOLOR_STATIC = 6;

// WM_NCHITTEST and WM_SETCURSOR hit codes.
constexpr int16_t HTERROR = -2;
// Negative, while LOWORD gives an unsigned WORD: a hit code unpacked from lParam reads as 0xFFFF
// (65535) and equals this constant after a cast to int16_t.
constexpr int16_t HTTRANSPARENT = -1;
constexpr int16_t HTNOWHERE = 0;
constexpr int16_t HTCLIENT = 1;
constexpr int16_t HTCAPTION = 2;
constexpr int16_t HTSYSMENU = 3;
constexpr int16_t HTBORDER = 18;

// WM_MOUSEACTIVATE answers.
constexpr LRESULT MA_ACTIVATE = 1;
// Activates the window and discards the mouse message, so the click that brings the window forward
// does not also press something in it.
constexpr LRESULT MA_ACTIVATEANDEAT = 2;
constexpr LRESULT MA_NOACTIVATE = 3;

// Key and button state in the wParam of mouse messages.
constexpr WPARAM MK_LBUTTON = 0x0001;
// These are bits that combine: the left button held with Shift gives 0x0001 | 0x0004 = 0x0005.
// Test them with &, not with ==.
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// ---- Window and class styles ------------------------------------------------------------
constexpr DWORD WS_OVERLAPPED = 0x00000000;
// The top bit of the style. CREATESTRUCT holds the style as a signed LONG, where a popup's style
// is negative, so test the bit with & rather than by comparing magnitudes.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
// Two bits, WS_BORDER | WS_DLGFRAME. A window with just a border also gives a nonzero result for
// style & WS_CAPTION; to find a title bar, compare the masked value with WS_CAPTION itself.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
// WS_GROUP and WS_TABSTOP are the same bits as WS_MINIMIZEBOX and WS_MAXIMIZEBOX. Controls in a
// dialog read them as group and tab stop, framed windows as the two caption buttons, so check the
// kind of window before testing them.
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// WS_CAPTION, WS_SYSMENU, WS_THICKFRAME and the two box bits: 0x00C00000 + 0x00080000 + 0x00040000
// + 0x00020000 + 0x00010000.
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
// WS_POPUP | WS_BORDER | WS_SYSMENU. It has no full WS_CAPTION, which must be added for the system
// menu to have a title bar to sit in.
constexpr DWORD WS_POPUPWINDOW = 0x80880000;
constexpr DWORD WS_CHILDWINDOW = WS_CHILD;

// The extended styles are a separate word: they go in CreateWindowEx's ex_style and are read back
// with GWL_EXSTYLE. Mixed into the ordinary style their bits would mean something else.
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;

// Class styles go in WNDCLASS::style and hold for the windows of the class. This one and
// CS_HREDRAW ask for the whole client area to be repainted when its height or width changes,
// instead of just the newly uncovered part.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_KEYCVTWINDOW = 0x0004;
constexpr UINT CS_DBLCLKS = 0x0008;
// With CS_OWNDC a window keeps one DC of its own, so the pens, fonts and modes selected into it
// last from one GetDC to the next.
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_CLASSDC = 0x0040;
constexpr UINT CS_PARENTDC = 0x0080;
constexpr UINT CS_NOKEYCVT = 0x0100;
constexpr UINT CS_NOCLOSE = 0x0200;
constexpr UINT CS_SAVEBITS = 0x0800;
constexpr UINT CS_BYTEALIGNCLIENT = 0x1000;
constexpr UINT CS_BYTEALIGNWINDOW = 0x2000;
constexpr UINT CS_GLOBALCLASS = 0x4000;

// 0x8000 is 32768 as an int; the cast makes it -32768, the lowest int16_t, which is no sensible
// position or size and so can stand for "let the system choose".
constexpr int16_t CW_USEDEFAULT = int16_t(0x8000);

// ---- Window words, class words --------------------------------------------------------
constexpr int16_t GWL_WNDPROC = -4;
// Negative indices name the system's own fields, while indices from 0 up are byte offsets into the
// window's cbWndExtra bytes. The prefix tells the call: GWL_ goes with GetWindowLong and
// SetWindowLong, GWW_ with GetWindowWord and SetWindowWord.
constexpr int16_t GWW_HINSTANCE = -6;
constexpr int16_t GWW_HWNDPARENT = -8;
constexpr int16_t GWW_ID = -12;
constexpr int16_t GWL_STYLE = -16;
constexpr int16_t GWL_EXSTYLE = -20;

constexpr int16_t GCL_MENUNAME = -8;
// A handle is 16 bits, so the GCW_ fields fit the WORD of GetClassWord. GCL_MENUNAME and
// GCL_WNDPROC hold pointers and need the LONG_PTR of GetClassLong.
constexpr int16_t GCW_HBRBACKGROUND = -10;
constexpr int16_t GCW_HCURSOR = -12;
constexpr int16_t GCW_HICON = -14;
constexpr int16_t GCW_HMODULE = -16;
constexpr int16_t GCW_CBWNDEXTRA = -18;
constexpr int16_t GCW_CBCLSEXTRA = -20;
constexpr int16_t GCL_WNDPROC = -24;
constexpr int16_t GCW_STYLE = -26;

// ---- Showing, placing, z-order --------------------------------------------------------
constexpr int16_t SW_HIDE = 0;
// The SW_ values are commands, not bits, and cannot be combined. SW_NORMAL and SW_MAXIMIZE repeat
// the values 1 and 3, so a switch may list just one name of each pair.
constexpr int16_t SW_SHOWNORMAL = 1;
constexpr int16_t SW_NORMAL = 1;
constexpr int16_t SW_SHOWMINIMIZED = 2;
constexpr int16_t SW_SHOWMAXIMIZED = 3;
constexpr int16_t SW_MAXIMIZE = 3;
constexpr int16_t SW_SHOWNOACTIVATE = 4;
constexpr int16_t SW_SHOW = 5;
constexpr int16_t SW_MINIMIZE = 6;
constexpr int16_t SW_SHOWMINNOACTIVE = 7;
constexpr int16_t SW_SHOWNA = 8;
constexpr int16_t SW_RESTORE = 9;

// The SWP_NO flags name arguments of SetWindowPos to ignore. SWP_NOSIZE | SWP_NOMOVE (0x0003)
// changes the z-order alone, and the four numbers passed with it do not matter.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_DRAWFRAME = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;

// The special handles overlap: 0 is both HWND_TOP and HWND_DESKTOP, 0xFFFF both HWND_TOPMOST and
// HWND_BROADCAST. The parameter decides the meaning: insert_after of SetWindowPos takes the first
// of each pair, a window parameter the second.
constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;
constexpr HWND HWND_TOPMOST = 0xFFFF;
constexpr HWND HWND_NOTOPMOST = 0xFFFE;
constexpr HWND HWND_DESKTOP = 0;
constexpr HWND HWND_BROADCAST = 0xFFFF;

// GetWindow relations.
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// PeekMessage.
constexpr UINT PM_NOREMOVE = 0x0000;
// PM_NOREMOVE is 0, so the absence of this bit is what leaves the message in the queue; a loop
// that peeks without it sees the same message again until something retrieves it.
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// ---- Structures -------------------------------------------------------------------------
struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int16_t cbClsExtra;
    // Bytes reserved per window for the program's own words, reached with indices from 0 up. A
    // value set with SetWindowLong is a LONG_PTR here, so reserve sizeof(LONG_PTR) bytes for it,
    // not the 4 of a 16-bit program.
    int16_t cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    // By Windows convention either a brush handle or a COLOR_ index plus 1, the 1 keeping
    // COLOR_SCROLLBAR (0) apart from "no brush". COLOR_WINDOW is thus given as 5 + 1 = 6.
    HBRUSH hbrBackground;
    // May be a number made with MAKEINTRESOURCE instead of a string, so test it with
    // IS_INTRESOURCE before reading characters through it.
    const char* lpszMenuName;
    const char* lpszClassName;
};

// Carries the arguments of CreateWindowEx to the window procedure during WM_NCCREATE and
// WM_CREATE. The fields run in the reverse of the argument order, as pushed on the 16-bit stack.
struct CREATESTRUCT {
    // The param argument of CreateWindow as passed, a full-width pointer: the way to hand a new
    // window its own data before the creating call has returned.
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    // Height comes before width and y before x. An initialiser written in the usual x, y, cx, cy
    // order would compile and swap the values without a warning, since the four have the same
    // type.
    int16_t cy;
    int16_t cx;
    int16_t y;
    int16_t x;
    LONG style;
    const char* lpszName;
    const char* lpszClass;
    DWORD dwExStyle;
};

// Filled by BeginPaint and handed back unchanged to EndPaint, so it must live through the whole
// painting. Draw with hdc inside rcPaint, which is in client coordinates.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};

// The arguments of SetWindowPos as a message carries them. A handler of WM_WINDOWPOSCHANGING may
// alter them before they take effect; a changed x or y counts just when SWP_NOMOVE is absent from
// flags, cx and cy when SWP_NOSIZE is.
struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int16_t x;
    int16_t y;
    int16_t cx;
    int16_t cy;
    UINT flags;
};

// Comes filled with the defaults in WM_GETMINMAXINFO, and the handler overwrites the entries it
// wants to change. The sizes are POINTs, with x the width and y the height, and are those of the
// whole window with its frame.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct NCCALCSIZE_PARAMS {
    // On entry [0] is the proposed window rectangle, [1] the old window rectangle and [2] the old
    // client rectangle. The handler answers by shrinking [0] to the new client area.
    RECT rgrc[3];
    // An ordinary pointer inside the structure, not a token, so it is followed directly.
    WINDOWPOS* lppos;
};

// ---- Pointers in messages ----------------------------------------------------------------
// LPARAM keeps its 32 bits, a pointer has 64: a pointer travels in an LPARAM as a 32-bit
// token (0 for null) that stays good for the next 4096 pointers passed this way, far more
// than any message nests. WM_CREATE, WM_NCCREATE (CREATESTRUCT), WM_GETTEXT, WM_SETTEXT,
// WM_WINDOWPOSCHANGING/CHANGED, WM_GETMINMAXINFO, a timer's procedure and the controls'
// text messages carry their pointers this way.
LPARAM pointer_lparam(const void* p);
// The way back from pointer_lparam. Give it tokens from there, not an lParam packed with MAKELONG,
// and resolve the token while handling the message: the number stays good for a limited count of
// later pointers, so keep the pointer rather than the token.
void* lparam_pointer(LPARAM token);
// Typed form of lparam_pointer, as in lparam_as<CREATESTRUCT>(lparam)->lpCreateParams. T is not
// checked: it must be the type the sender passed. The token also forgets const, so a receiver of
// WM_SETTEXT should ask for const char.
template <class T>
T* lparam_as(LPARAM token) {
    // A token of 0 comes out as a null T*, so callers whose message may carry no pointer must test
    // the result.
    return static_cast<T*>(lparam_pointer(token));
}

// ---- Classes ----------------------------------------------------------------------------
// RegisterClass: 0 when the name is taken by this instance (or is a system class), the
// procedure is missing or the extra byte counts are negative; else the class atom.
ATOM RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(const char* class_name, HINSTANCE instance);
// GetClassInfo: an instance of 0 asks for the system's classes.
BOOL GetClassInfo(HINSTANCE instance, const char* class_name, WNDCLASS* wc);
int16_t GetClassName(HWND window, char* buf, int16_t size);
WORD GetClassWord(HWND window, int16_t index);
WORD SetClassWord(HWND window, int16_t index, WORD value);
LONG_PTR GetClassLong(HWND window, int16_t index);
LONG_PTR SetClassLong(HWND window, int16_t index, LONG_PTR value);

// ---- Windows ----------------------------------------------------------------------------
HWND CreateWindow(const char* class_name, const char* title, DWORD style, int16_t x, int16_t y,
                  int16_t width, int16_t height, HWND parent, HMENU menu, HINSTANCE instance,
                  void* param);
HWND CreateWindowEx(DWORD ex_style, const char* class_name, const char* title, DWORD style,
                    int16_t x, int16_t y, int16_t width, int16_t height, HWND parent, HMENU menu,
                    HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsWindowVisible(HWND window);
BOOL IsWindowEnabled(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsChild(HWND parent, HWND window);
BOOL IsIconic(HWND window);
HWND GetParent(HWND window);
HWND GetWindow(HWND window, UINT relation);
HWND GetTopWindow(HWND window);
HWND GetDesktopWindow();
HWND FindWindow(const char* class_name, const char* title);
HWND WindowFromPoint(POINT point);
HWND ChildWindowFromPoint(HWND parent, POINT point);

int16_t GetWindowText(HWND window, char* buf, int16_t size);
// The length leaves out the terminating zero, whereas the size given to GetWindowText includes it:
// for a title of 5 characters pass a buffer and size of 6.
int16_t GetWindowTextLength(HWND window);
void SetWindowText(HWND window, const char* text);

LONG_PTR GetWindowLong(HWND window, int16_t index);
// Returns the previous value. When GWL_WNDPROC is replaced, keep that result: the new procedure
// passes the messages it does not handle to it through CallWindowProc, or the control loses its
// own behaviour.
LONG_PTR SetWindowLong(HWND window, int16_t index, LONG_PTR value);
WORD GetWindowWord(HWND window, int16_t index);
WORD SetWindowWord(HWND window, int16_t index, WORD value);
int16_t GetDlgCtrlID(HWND window);

LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

BOOL ShowWindow(HWND window, int16_t command);
void UpdateWindow(HWND window);
// cx and cy are a width and a height, not the right and bottom of a RECT: a rectangle from 10 to
// 110 is passed as x = 10, cx = 100.
BOOL SetWindowPos(HWND window, HWND insert_after, int16_t x, int16_t y, int16_t cx, int16_t cy,
                  UINT flags);
void MoveWindow(HWND window, int16_t x, int16_t y, int16_t width, int16_t height, BOOL repaint);
void BringWindowToTop(HWND window);
void GetWindowRect(HWND window, RECT* rect);
// Client coordinates, so left and top are 0 and right and bottom are the width and height.
// GetWindowRect answers in screen coordinates and includes the frame.
void GetClientRect(HWND window, RECT* rect);
void ClientToScreen(HWND window, POINT* point);
void ScreenToClient(HWND window, POINT* point);

// ---- Painting ---------------------------------------------------------------------------
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void InvalidateRgn(HWND window, HRGN region, BOOL erase);
void ValidateRect(HWND window, const RECT* rect);
void ValidateRgn(HWND window, HRGN region);
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
int16_t GetUpdateRgn(HWND window, HRGN region, BOOL erase);
// Belongs in the handling of WM_PAINT and needs its EndPaint. It also empties the update region; a
// handler that skips it leaves the region in place and WM_PAINT keeps coming.
HDC BeginPaint(HWND window, PAINTSTRUCT* ps);
void EndPaint(HWND window, const PAINTSTRUCT* ps);
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
// The counterpart of GetDC and GetWindowDC. A DC from BeginPaint is given back by EndPaint
// instead.
int16_t ReleaseDC(HWND window, HDC dc);

// ---- Activation, focus, capture ---------------------------------------------------------
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();

// ---- Messages ---------------------------------------------------------------------------
// GetMessage: FALSE for WM_QUIT, TRUE otherwise; waits (presenting first) while nothing comes.
BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last);
// Posted messages and input first, then WM_QUIT, then WM_PAINT for a window with an update
// region, then WM_TIMER; WM_QUIT is reported whatever the filters.
BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove);
// Returns before the message is handled, so a pointer passed along must still point to living data
// when the message is retrieved, by which time its token may also have been reused. SendMessage
// waits for the answer and suits pointers to locals.
BOOL PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
BOOL PostAppMessage(HANDLE task, UINT message, WPARAM wparam, LPARAM lparam);
void PostQuitMessage(int16_t exit_code);
LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Turns key presses into character messages, which are queued after the key message. A loop that
// leaves it out before DispatchMessage gets WM_KEYDOWN but no WM_CHAR.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
void WaitMessage();
BOOL InSendMessage();
DWORD GetMessageTime();
// The cursor position packed as x in the low word and y in the high word, in screen coordinates.
// Cast LOWORD and HIWORD to int16_t so that negative positions survive.
DWORD GetMessagePos();

using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);
// The interval is a 16-bit UINT, so it reaches 65535 ms at most; 70000 would wrap to 4464. With a
// null proc the timer arrives as WM_TIMER with the id in wParam.
UINT SetTimer(HWND window, UINT id, UINT elapse_ms, TIMERPROC proc);
BOOL KillTimer(HWND window, UINT id);

// ---- Keyboard ---------------------------------------------------------------------------
constexpr BYTE VK_LBUTTON = 0x01;
constexpr BYTE VK_RBUTTON = 0x02;
constexpr BYTE VK_CANCEL = 0x03;
constexpr BYTE VK_MBUTTON = 0x04;
constexpr BYTE VK_BACK = 0x08;
constexpr BYTE VK_TAB = 0x09;
constexpr BYTE VK_CLEAR = 0x0C;
constexpr BYTE VK_RETURN = 0x0D;
constexpr BYTE VK_SHIFT = 0x10;
constexpr BYTE VK_CONTROL = 0x11;
constexpr BYTE VK_MENU = 0x12;
constexpr BYTE VK_PAUSE = 0x13;
constexpr BYTE VK_CAPITAL = 0x14;
constexpr BYTE VK_ESCAPE = 0x1B;
constexpr BYTE VK_SPACE = 0x20;
constexpr BYTE VK_PRIOR = 0x21;
constexpr BYTE VK_NEXT = 0x22;
constexpr BYTE VK_END = 0x23;
constexpr BYTE VK_HOME = 0x24;
constexpr BYTE VK_LEFT = 0x25;
constexpr BYTE VK_UP = 0x26;
constexpr BYTE VK_RIGHT = 0x27;
constexpr BYTE VK_DOWN = 0x28;
constexpr BYTE VK_SELECT = 0x29;
constexpr BYTE VK_PRINT = 0x2A;
constexpr BYTE VK_EXECUTE = 0x2B;
constexpr BYTE VK_SNAPSHOT = 0x2C;
constexpr BYTE VK_INSERT = 0x2D;
constexpr BYTE VK_DELETE = 0x2E;
constexpr BYTE VK_HELP = 0x2F;
// '0'..'9' and 'A'..'Z' are their own virtual keys.
constexpr BYTE VK_NUMPAD0 = 0x60;
// The digits run without a gap, so the number typed is the key minus VK_NUMPAD0: 0x69 - 0x60 = 9.
constexpr BYTE VK_NUMPAD9 = 0x69;
constexpr BYTE VK_MULTIPLY = 0x6A;
constexpr BYTE VK_ADD = 0x6B;
constexpr BYTE VK_SEPARATOR = 0x6C;
constexpr BYTE VK_SUBTRACT = 0x6D;
constexpr BYTE VK_DECIMAL = 0x6E;
constexpr BYTE VK_DIVIDE = 0x6F;
// Function keys are consecutive: key n is VK_F1 + n - 1, so F12 is 0x70 + 11 = 0x7B.
constexpr BYTE VK_F1 = 0x70;
constexpr BYTE VK_F2 = 0x71;
constexpr BYTE VK_F3 = 0x72;
constexpr BYTE VK_F4 = 0x73;
constexpr BYTE VK_F5 = 0x74;
constexpr BYTE VK_F6 = 0x75;
constexpr BYTE VK_F7 = 0x76;
constexpr BYTE VK_F8 = 0x77;
constexpr BYTE VK_F9 = 0x78;
constexpr BYTE VK_F10 = 0x79;
constexpr BYTE VK_F11 = 0x7A;
constexpr BYTE VK_F12 = 0x7B;
constexpr BYTE VK_NUMLOCK = 0x90;
constexpr BYTE VK_SCROLL = 0x91;
constexpr BYTE VK_OEM_1 = 0xBA;       // ;:
constexpr BYTE VK_OEM_PLUS = 0xBB;    // =+
constexpr BYTE VK_OEM_COMMA = 0xBC;   // ,<
constexpr BYTE VK_OEM_MINUS = 0xBD;   // -_
constexpr BYTE VK_OEM_PERIOD = 0xBE;  // .>
constexpr BYTE VK_OEM_2 = 0xBF;       // /?
constexpr BYTE VK_OEM_3 = 0xC0;       // `~
constexpr BYTE VK_OEM_4 = 0xDB;       // [{
constexpr BYTE VK_OEM_5 = 0xDC;       // \|
constexpr BYTE VK_OEM_6 = 0xDD;       // ]}
constexpr BYTE VK_OEM_7 = 0xDE;       // '"
constexpr BYTE VK_OEM_102 = 0xE2;     // the extra key of 102-key keyboards

// Key messages' lParam: repeat count in bits 0-15, scan code 16-23, extended key 24,
// Alt held 29 (context code), previous state 30, transition (1 on release) 31.
constexpr LPARAM KF_EXTENDED_BIT = 1 << 24;
constexpr LPARAM KF_ALTDOWN_BIT = 1 << 29;
// Set when the key was already down, which tells auto-repeat from a first press. The release bit
// 31 has no constant; it is the sign bit of LPARAM, so lParam < 0 means a release.
constexpr LPARAM KF_REPEAT_BIT = 1 << 30;

// GetKeyState: the state as of the last message retrieved: negative when down, bit 0
// toggled. GetAsyncKeyState: the state now, negative when down.
int16_t GetKeyState(int16_t virtual_key);
int16_t GetAsyncKeyState(int16_t virtual_key);
void GetKeyboardState(BYTE* state);

// ---- Mouse and cursor -------------------------------------------------------------------
void GetCursorPos(POINT* point);
void SetCursorPos(int16_t x, int16_t y);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The display counter: the cursor shows while it is 0 or more (it starts at 0).
int16_t ShowCursor(BOOL show);
UINT GetDoubleClickTime();
void SetDoubleClickTime(UINT ms);

// Standard cursors and icons (pass a null instance).
#define IDC_ARROW MAKEINTRESOURCE(32512)
// Cursors and icons share numbers: 32513 is IDC_IBEAM for LoadCursor and IDI_HAND for LoadIcon.
// Passing one to the wrong call still compiles, since both are const char*.
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)

// LoadCursor/LoadIcon: a null instance gives the system's cursors and icons; an instance
// gives the program's icons registered with the layer's resources (0 when missing).
HCURSOR LoadCursor(HINSTANCE instance, const char* name);
HICON LoadIcon(HINSTANCE instance, const char* name);
BOOL DestroyCursor(HCURSOR cursor);
BOOL DestroyIcon(HICON icon);

// ---- System metrics and colours ---------------------------------------------------------
constexpr int16_t SM_CXSCREEN = 0;
constexpr int16_t SM_CYSCREEN = 1;
constexpr int16_t SM_CXVSCROLL = 2;
constexpr int16_t SM_CYHSCROLL = 3;
constexpr int16_t SM_CYCAPTION = 4;
constexpr int16_t SM_CXBORDER = 5;
constexpr int16_t SM_CYBORDER = 6;
constexpr int16_t SM_CXDLGFRAME = 7;
constexpr int16_t SM_CYDLGFRAME = 8;
constexpr int16_t SM_CYVTHUMB = 9;
constexpr int16_t SM_CXHTHUMB = 10;
constexpr int16_t SM_CXICON = 11;
constexpr int16_t SM_CYICON = 12;
constexpr int16_t SM_CXCURSOR = 13;
constexpr int16_t SM_CYCURSOR = 14;
constexpr int16_t SM_CYMENU = 15;
constexpr int16_t SM_CXFULLSCREEN = 16;
constexpr int16_t SM_CYFULLSCREEN = 17;
constexpr int16_t SM_CYKANJIWINDOW = 18;
constexpr int16_t SM_MOUSEPRESENT = 19;
constexpr int16_t SM_CYVSCROLL = 20;
constexpr int16_t SM_CXHSCROLL = 21;
constexpr int16_t SM_DEBUG = 22;
constexpr int16_t SM_SWAPBUTTON = 23;
constexpr int16_t SM_CXMIN = 28;
constexpr int16_t SM_CYMIN = 29;
constexpr int16_t SM_CXSIZE = 30;
constexpr int16_t SM_CYSIZE = 31;
constexpr int16_t SM_CXFRAME = 32;
constexpr int16_t SM_CYFRAME = 33;
constexpr int16_t SM_CXMINTRACK = 34;
constexpr int16_t SM_CYMINTRACK = 35;
constexpr int16_t SM_CXDOUBLECLK = 36;
constexpr int16_t SM_CYDOUBLECLK = 37;
constexpr int16_t SM_CXICONSPACING = 38;
constexpr int16_t SM_CYICONSPACING = 39;
constexpr int16_t SM_MENUDROPALIGNMENT = 40;
constexpr int16_t SM_PENWINDOWS = 41;
constexpr int16_t SM_DBCSENABLED = 42;
// One past the last index, SM_DBCSENABLED (42), so a loop over the metrics stops before it.
constexpr int16_t SM_CMETRICS = 43;
int16_t GetSystemMetrics(int16_t index);

constexpr int16_t COLOR_SCROLLBAR = 0;
constexpr int16_t COLOR_BACKGROUND = 1;
constexpr int16_t COLOR_ACTIVECAPTION = 2;
constexpr int16_t COLOR_INACTIVECAPTION = 3;
constexpr int16_t COLOR_MENU = 4;
constexpr int16_t COLOR_WINDOW = 5;
constexpr int16_t COLOR_WINDOWFRAME = 6;
constexpr int16_t COLOR_MENUTEXT = 7;
constexpr int16_t COLOR_WINDOWTEXT = 8;
constexpr int16_t COLOR_CAPTIONTEXT = 9;
constexpr int16_t COLOR_ACTIVEBORDER = 10;
constexpr int16_t COLOR_INACTIVEBORDER = 11;
constexpr int16_t COLOR_APPWORKSPACE = 12;
constexpr int16_t COLOR_HIGHLIGHT = 13;
constexpr int16_t COLOR_HIGHLIGHTTEXT = 14;
constexpr int16_t COLOR_BTNFACE = 15;
constexpr int16_t COLOR_BTNSHADOW = 16;
constexpr int16_t COLOR_GRAYTEXT = 17;
constexpr int16_t COLOR_BTNTEXT = 18;
constexpr int16_t COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int16_t COLOR_BTNHIGHLIGHT = 20;
// The last valid index, not a count: a loop over the colours runs to 20 inclusive, 21 entries.
constexpr int16_t COLOR_ENDCOLORS = COLOR_BTNHIGHLIGHT;
// An unknown index answers 0 (black).
COLORREF GetSysColor(int16_t index);

// ---- Rectangles -------------------------------------------------------------------------
void SetRect(RECT* rect, int16_t left, int16_t top, int16_t right, int16_t bottom);
void SetRectEmpty(RECT* rect);
void CopyRect(RECT* dst, const RECT* src);
// By Windows convention a rectangle is empty when its width or height is zero or negative, so one
// with right left of left counts as empty too.
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
// Left and top belong to the rectangle, right and bottom do not: (0, 0, 10, 10) holds (9, 9) but
// not (10, 10), so adjoining rectangles do not both claim a point.
BOOL PtInRect(const RECT* rect, POINT point);
void OffsetRect(RECT* rect, int16_t dx, int16_t dy);
// Moves both opposite sides, so the width changes by twice dx: 10 to 20 with dx = 3 becomes 7 to
// 23, from 10 wide to 16. Negative values shrink.
void InflateRect(RECT* rect, int16_t dx, int16_t dy);
// Returns FALSE and makes dst empty when the two do not overlap; rectangles that merely share an
// edge do not.
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
// The smallest rectangle around both. An empty one is ignored rather than stretching the result to
// its position, so accumulating areas can start from SetRectEmpty.
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
