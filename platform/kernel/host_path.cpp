/*
 * Treats slash and backslash alike as separators: host_path rewrites backslashes one for one,
 * has_directory looks for either.
 */
#include "platform/kernel/host_path.h"

namespace kernel {

std::string host_path(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

bool has_directory(std::string_view path) { return path.find_first_of("/\\") != std::string_view::npos; }

}  // namespace kernel
