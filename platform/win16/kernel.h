// KERNEL: profile files, global memory, version, module handles and strings, free space.
#pragma once

#include "platform/win16/types.h"

// A resource named by number travels in a name pointer whose value is below 0x10000.
#define MAKEINTRESOURCE(i) (reinterpret_cast<const char*>(static_cast<uintptr_t>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<uintptr_t>(p) >> 16) == 0)

// Profile files. A file name without a directory lives in the Windows directory; the
// functions without "Private" use win.ini there. Sections and keys are matched without
// regard to case; every other line of the file is kept as it was when one is changed.
//
// GetPrivateProfileString: the value of key in section, or def when the key is missing
// (a key present with an empty value gives ""), copied into buf and cut to size - 1
// characters; returns the characters copied. A null key lists the section's key names,
// each followed by a zero, the list by a second zero (returns the length without the last).
int16_t GetPrivateProfileString(const char* section, const char* key, const char* def,
                                char* buf, int16_t size, const char* file);
// The value read as a decimal number (a leading "-" allowed; no digits: 0), def when missing.
UINT GetPrivateProfileInt(const char* section, const char* key, int16_t def, const char* file);
// Writes key = value; a null value deletes the key, a null key the whole section. All three
// null only flushes (nothing is cached). Returns FALSE and leaves the file as it was when it
// cannot be written.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* file);
int16_t GetProfileString(const char* section, const char* key, const char* def, char* buf,
                         int16_t size);
UINT GetProfileInt(const char* section, const char* key, int16_t def);
BOOL WriteProfileString(const char* section, const char* key, const char* value);

// The Windows directory without a trailing separator; returns its length, or the size
// needed (with the zero) when size is too small, in which case buf is left alone.
UINT GetWindowsDirectory(char* buf, UINT size);

// Global memory: 16-bit handles to blocks; a moveable block's address is had by locking it.
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;
// 0 when the block cannot be had (no handle left, or more than 64 MiB asked for).
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// The block's address (raising its lock count), null for an invalid handle.
void* GlobalLock(HGLOBAL mem);
// Lowers the lock count; returns TRUE while the block is still locked.
BOOL GlobalUnlock(HGLOBAL mem);
// 0 when freed; the handle itself when it is invalid or the block is still locked.
HGLOBAL GlobalFree(HGLOBAL mem);

// Free memory in bytes, as a 32-bit figure that stays positive.
DWORD GetFreeSpace(UINT flags);
constexpr UINT GFSR_SYSTEMRESOURCES = 0;
constexpr UINT GFSR_GDIRESOURCES = 1;
constexpr UINT GFSR_USERRESOURCES = 2;
// The percentage of free resources of the kind asked for.
UINT GetFreeSystemResources(UINT kind);

// Windows 3.10 on DOS 6.22: low byte major (3), next byte minor (10), high word DOS's version.
DWORD GetVersion();

// The module of that name ("USER", "user.exe", "KERNEL", "GDI" or the program's own), 0 if none.
HMODULE GetModuleHandle(const char* name);
// String id of the module or instance into buf (cut to size - 1); returns its length,
// 0 when there is no such string.
int16_t LoadString(HINSTANCE instance, UINT id, char* buf, int16_t size);
