// Dialog boxes and their controls: DialogBox and EndDialog, the calls on dialog items, the
// control classes' styles and messages, DrawIcon.
//
// A dialog procedure answers TRUE for a message it handled and FALSE to leave it to the
// dialog manager; for WM_CTLCOLOR it answers the brush (0: the default colours), for
// WM_INITDIALOG TRUE to have the focus set on the control in wParam.
// Controls notify their dialog with WM_COMMAND: the control's id in wParam,
// MAKELONG(control window, notification code) in lParam.
#pragma once

#include "platform/win16/types.h"
#include "platform/win16/user.h"

// ---- Dialog styles and messages ---------------------------------------------------------
constexpr DWORD DS_ABSALIGN = 0x01;
constexpr DWORD DS_SYSMODAL = 0x02;
constexpr DWORD DS_LOCALEDIT = 0x20;
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;
constexpr DWORD DS_NOIDLEMSG = 0x100;

constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;  // high word of DM_GETDEFID's answer

// WM_ENTERIDLE's wParam: the modal loop of a dialog box (lParam: the dialog) is idle.
constexpr WPARAM MSGF_DIALOGBOX = 0;

// WM_GETDLGCODE answers.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// ---- Buttons ----------------------------------------------------------------------------
constexpr DWORD BS_PUSHBUTTON = 0x00;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
constexpr DWORD BS_CHECKBOX = 0x02;
constexpr DWORD BS_AUTOCHECKBOX = 0x03;
constexpr DWORD BS_RADIOBUTTON = 0x04;
constexpr DWORD BS_3STATE = 0x05;
constexpr DWORD BS_AUTO3STATE = 0x06;
constexpr DWORD BS_GROUPBOX = 0x07;
constexpr DWORD BS_AUTORADIOBUTTON = 0x09;
constexpr DWORD BS_TYPEMASK = 0x0F;
constexpr DWORD BS_LEFTTEXT = 0x20;

constexpr UINT BM_GETCHECK = WM_USER + 0;
constexpr UINT BM_SETCHECK = WM_USER + 1;
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4;

constexpr WORD BN_CLICKED = 0;
constexpr WORD BN_DOUBLECLICKED = 5;

// BM_GETSTATE: the check state in the low bits, then highlight and focus.
constexpr LRESULT BST_HIGHLIGHT = 0x0004;
constexpr LRESULT BST_FOCUS = 0x0008;

// ---- Static controls --------------------------------------------------------------------
constexpr DWORD SS_LEFT = 0x00;
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;
constexpr DWORD SS_ICON = 0x03;
constexpr DWORD SS_SIMPLE = 0x0B;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
constexpr DWORD SS_TYPEMASK = 0x0F;
constexpr DWORD SS_NOPREFIX = 0x80;

// An icon static's icon: STM_SETICON takes it in wParam (and answers the old one).
constexpr UINT STM_SETICON = WM_USER + 0;
constexpr UINT STM_GETICON = WM_USER + 1;

// ---- Edit controls ----------------------------------------------------------------------
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;

// EM_GETSEL answers MAKELONG(start, end); EM_SETSEL takes them in lParam (end -1: the end
// of the text, start -1: no selection).
constexpr UINT EM_GETSEL = WM_USER + 0;
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_GETMODIFY = WM_USER + 8;
constexpr UINT EM_SETMODIFY = WM_USER + 9;
constexpr UINT EM_GETLINECOUNT = WM_USER + 10;
constexpr UINT EM_REPLACESEL = WM_USER + 18;
// wParam: the most characters the edit takes (0: the largest amount).
constexpr UINT EM_LIMITTEXT = WM_USER + 21;
// wParam: the character shown for each character typed (0: the text itself).
constexpr UINT EM_SETPASSWORDCHAR = WM_USER + 28;
constexpr UINT EM_GETFIRSTVISIBLELINE = WM_USER + 30;
constexpr UINT EM_GETPASSWORDCHAR = WM_USER + 34;

constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_MAXTEXT = 0x0501;

// ---- Scroll bars (the multi-line edit's) ------------------------------------------------
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr WPARAM SB_LINEUP = 0;
constexpr WPARAM SB_LINEDOWN = 1;
constexpr WPARAM SB_PAGEUP = 2;
constexpr WPARAM SB_PAGEDOWN = 3;
constexpr WPARAM SB_THUMBPOSITION = 4;
constexpr WPARAM SB_TOP = 6;
constexpr WPARAM SB_BOTTOM = 7;
constexpr int16_t HTVSCROLL = 7;

// ---- Calls ------------------------------------------------------------------------------
// Runs the dialog of the template `name` (a text or MAKEINTRESOURCE) of the instance's
// resources as a modal dialog owned by `owner` (disabled meanwhile; 0: none) with the
// dialog procedure, and answers what EndDialog was given; -1 when it cannot be made.
int16_t DialogBox(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc);
// Ends the modal loop of the dialog with that result once its procedure returns.
BOOL EndDialog(HWND dialog, int16_t result);
// What the dialog's modal loop does with a message for it or its controls (the keyboard
// interface: Tab, arrows, mnemonics, Enter, Escape); FALSE for other windows' messages.
BOOL IsDialogMessage(HWND dialog, MSG* msg);

// The base units: MAKELONG(average width, height) of the system font; a horizontal
// dialog unit is a quarter of the width, a vertical one an eighth of the height.
DWORD GetDialogBaseUnits();
void MapDialogRect(HWND dialog, RECT* rect);

HWND GetDlgItem(HWND dialog, int16_t id);
void SetDlgItemText(HWND dialog, int16_t id, const char* text);
int16_t GetDlgItemText(HWND dialog, int16_t id, char* buf, int16_t size);
void CheckDlgButton(HWND dialog, int16_t id, UINT check);
void CheckRadioButton(HWND dialog, int16_t first_id, int16_t last_id, int16_t check_id);
UINT IsDlgButtonChecked(HWND dialog, int16_t id);
LRESULT SendDlgItemMessage(HWND dialog, int16_t id, UINT message, WPARAM wparam, LPARAM lparam);
// The next (or previous) control with WS_TABSTOP, and the next (or previous) one of the
// control's group (WS_GROUP starts a group); only visible, enabled controls count.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// Draws the icon with its top-left corner at (x, y): the mask keeps the screen where it
// is set, the image is XORed over it.
BOOL DrawIcon(HDC dc, int16_t x, int16_t y, HICON icon);
// Inverts a dotted outline of the rectangle (drawing it twice takes it away).
void DrawFocusRect(HDC dc, const RECT* rect);
