// MessageBox and MessageBeep.
#pragma once

#include "platform/win16/types.h"

// Buttons.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
// Icons.
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;
// Default button and modality.
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;

// The answers.
constexpr int16_t IDOK = 1;
constexpr int16_t IDCANCEL = 2;
constexpr int16_t IDABORT = 3;
constexpr int16_t IDRETRY = 4;
constexpr int16_t IDIGNORE = 5;
constexpr int16_t IDYES = 6;
constexpr int16_t IDNO = 7;

// Shows text under caption with the buttons and icon of type, owned by owner (0: none), and
// returns the button chosen; 0 when the box cannot be shown. A null caption is "Error".
int16_t MessageBox(HWND owner, const char* text, const char* caption, UINT type);

// Sounds the beep of an icon type (0, or -1 as 0xFFFF: the default beep).
void MessageBeep(UINT type);
