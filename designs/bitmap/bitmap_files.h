// The bitmap files of the bitmaps directory, found with the run-time's directory search.
#pragma once

#include "utility/list.h"
#include "utility/string.h"

// Appends dir + name for every file matching dir + "*.bmp" (dir is a plain prefix, so it
// names a directory only when it ends in a separator), in the order the search finds them.
// A directory that does not exist finds nothing.
void find_bitmaps(const String& dir, List<String>& files);
