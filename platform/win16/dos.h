// KERNEL's file calls (_lopen, _lcreat, _lread, _lwrite, _llseek, _lclose) and the environment.
//
// Paths may use backslashes as separators. A handle is a small non-negative number;
// HFILE_ERROR (-1) reports a failure. Files opened by this process are checked against one
// another's sharing modes as DOS's SHARE did: an open fails when its access is denied by a
// file already open, or when its own sharing mode denies the access of one.
#pragma once

#include "platform/win16/types.h"

// _lopen modes: the access in the low bits, the sharing mode above it.
constexpr int16_t OF_READ = 0x0000;
constexpr int16_t OF_WRITE = 0x0001;
constexpr int16_t OF_READWRITE = 0x0002;
constexpr int16_t OF_SHARE_COMPAT = 0x0000;
constexpr int16_t OF_SHARE_EXCLUSIVE = 0x0010;
constexpr int16_t OF_SHARE_DENY_WRITE = 0x0020;
constexpr int16_t OF_SHARE_DENY_READ = 0x0030;
constexpr int16_t OF_SHARE_DENY_NONE = 0x0040;
// The layer's own flag, for _lopen's mode and _lcreat's attribute: the open fails when the
// last component of the path is a symbolic link, so that a link planted in a shared
// directory cannot redirect the file.
constexpr int16_t OF_NOFOLLOW = 0x0100;

// _lcreat attributes.
constexpr int16_t ATTR_NORMAL = 0x0000;
constexpr int16_t ATTR_READONLY = 0x0001;

// _llseek origins.
constexpr int16_t FILE_BEGIN = 0;
constexpr int16_t FILE_CURRENT = 1;
constexpr int16_t FILE_END = 2;

// Opens an existing regular file with the access and sharing of mode; HFILE_ERROR when
// it does not exist, is no regular file, or may not be opened so.
HFILE _lopen(const char* path, int16_t mode);
// Creates a file, or empties an existing one, open for reading and writing; an attribute
// of ATTR_READONLY makes it read-only for later opens.
HFILE _lcreat(const char* path, int16_t attribute);
// Reads up to count bytes; returns the bytes read (0 at the end of the file), or
// HFILE_ERROR as a UINT (0xFFFF) on failure.
UINT _lread(HFILE file, void* buf, UINT count);
// Writes count bytes at the current position; a count of 0 cuts the file there. Returns
// the bytes written, or 0xFFFF on failure.
UINT _lwrite(HFILE file, const void* buf, UINT count);
// Moves the position by offset from the origin; returns the new position, or -1.
LONG _llseek(HFILE file, LONG offset, int16_t origin);
// Closes the file: 0, or HFILE_ERROR for a handle that is not open.
HFILE _lclose(HFILE file);

namespace crt {

// The value of an environment variable, or null when it is not set.
const char* getenv(const char* name);

}  // namespace crt

namespace crt {

// The run-time's file-name calls; each returns 0 on success and -1 on failure.
// rename fails when the new name exists already, as DOS's did.
int16_t rename(const char* old_path, const char* new_path);
int16_t remove(const char* path);
// Mode 0 tests existence, 2 write access, 4 read access, 6 both.
int16_t access(const char* path, int16_t mode);

}  // namespace crt
