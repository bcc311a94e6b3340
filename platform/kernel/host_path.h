// Paths the program builds in the Windows manner, made usable on the host.
#pragma once

#include <string>
#include <string_view>

namespace kernel {

// A backslash is a separator: each becomes "/".
std::string host_path(std::string_view path);

// Whether the path names a directory, in either manner.
bool has_directory(std::string_view path);

}  // namespace kernel
