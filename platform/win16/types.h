// Win16 base vocabulary: integer widths, handles, messages' parameter types,
// the small structures every part of the layer and the program share.
#pragma once

#include <cstdint>
#include <cstddef>

// Widths of the 16-bit compiler: int and unsigned are 16 bits, long is 32 bits.
using BOOL = int16_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint16_t;
using INT = int16_t;
using LONG = int32_t;
using WPARAM = uint16_t;
using LPARAM = int32_t;
using LRESULT = int32_t;
using COLORREF = uint32_t;
using ATOM = uint16_t;
// Values that hold a pointer (window words, GWL_WNDPROC) are pointer-sized here.
using LONG_PTR = intptr_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Handles are 16-bit indices into the layer's handle tables; 0 is the null handle.
using HANDLE = uint16_t;
using HWND = HANDLE;
using HDC = HANDLE;
using HGDIOBJ = HANDLE;
using HPEN = HANDLE;
using HBRUSH = HANDLE;
using HFONT = HANDLE;
using HBITMAP = HANDLE;
using HRGN = HANDLE;
using HPALETTE = HANDLE;
using HINSTANCE = HANDLE;
using HMODULE = HANDLE;
using HICON = HANDLE;
using HCURSOR = HANDLE;
using HGLOBAL = HANDLE;
using HFILE = int16_t;
constexpr HFILE HFILE_ERROR = -1;

constexpr WORD LOWORD(DWORD l) { return WORD(l & 0xFFFF); }
constexpr WORD HIWORD(DWORD l) { return WORD((l >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(WORD w) { return BYTE(w & 0xFF); }
constexpr BYTE HIBYTE(WORD w) { return BYTE((w >> 8) & 0xFF); }
constexpr LONG MAKELONG(WORD lo, WORD hi) { return LONG(uint32_t(lo) | (uint32_t(hi) << 16)); }
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return MAKELONG(lo, hi); }

struct POINT {
    int16_t x;
    int16_t y;
};

struct RECT {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
};

struct SIZE {
    int16_t cx;
    int16_t cy;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using FARPROC = void (*)();
