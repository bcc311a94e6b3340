/*
 * Runs the directory search until it returns nonzero, so a failed first call leaves the list
 * unchanged.
 */
#include "designs/bitmap/bitmap_files.h"

#include "platform/win16/crt.h"

void find_bitmaps(const String& dir, List<String>& files) {
    const String pattern = dir + "*.bmp";
    find_t found;
    for (uint16_t r = _dos_findfirst(pattern.c_str(), _A_NORMAL, &found); r == 0; r = _dos_findnext(&found))
        files.append(dir + found.name);
}
