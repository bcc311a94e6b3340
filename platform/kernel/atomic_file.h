// Reading a file whole and replacing one atomically, so that a crash or a full disk never
// leaves a torn file behind.
#pragma once

#include <string>
#include <string_view>

namespace kernel {

enum class ReadStatus { Ok, Missing, Failed };

// Reads the regular file at path into text. Missing: there is no file; Failed: it exists but
// cannot be read, is not a regular file, or is larger than limit bytes.
ReadStatus read_whole_file(const std::string& path, size_t limit, std::string& text);

// Writes text to a temporary file in the same directory and renames it over path (the
// target of a symbolic link is replaced, not the link). A new file gets mode 0600, an
// existing one keeps its mode. On failure the old file is left whole and false returned.
bool write_file_atomically(const std::string& path, std::string_view text);

}  // namespace kernel
