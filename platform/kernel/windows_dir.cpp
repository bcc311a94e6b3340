/*
 * Finds the Windows directory from the current settings on each call, and creates it only through
 * ensure_windows_directory, which a caller must run before writing there.
 */
#include "platform/kernel/windows_dir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/kernel/host_path.h"
#include "platform/layer_settings.h"
#include "platform/win16/kernel.h"

namespace kernel {

std::string windows_directory() {
    std::string dir = platform::layer_settings().windows_dir;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

bool ensure_windows_directory() {
    const std::string dir = windows_directory();
    // Makes each parent before its child: "/a/b" gives "/a", then "/a/b".
    for (size_t at = 1; at <= dir.size(); ++at) {
        if (at < dir.size() && dir[at] != '/') continue;
        const std::string part = dir.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // EEXIST also comes back for a plain file, so the type is checked here.
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string windows_file_path(const char* name) {
    if (has_directory(name)) return host_path(name);
    return windows_directory() + "/" + name;
}

}  // namespace kernel

UINT GetWindowsDirectory(char* buf, UINT size) {
    const std::string dir = kernel::windows_directory();
    if (dir.size() >= 0xFFFF) return 0;
    // For "/a/b", size 4 returns the needed 5; size 5 copies and returns 4.
    if (!buf || dir.size() + 1 > size) return UINT(dir.size() + 1);
    std::memcpy(buf, dir.c_str(), dir.size() + 1);
    return UINT(dir.size());
}
