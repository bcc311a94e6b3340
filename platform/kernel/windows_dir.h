// The Windows directory: the user's folder that holds control.ini, mirovant.ini, win.ini
// and the instance lock (platform::layer_settings().windows_dir).
#pragma once

#include <string>

namespace kernel {

// The directory without a trailing separator.
std::string windows_directory();

// Creates the directory, and any missing parent, with mode 0700; true when it exists.
bool ensure_windows_directory();

// Where a file the program names lives: a name without a directory in the Windows
// directory, any other path as given (backslashes as separators).
std::string windows_file_path(const char* name);

}  // namespace kernel
