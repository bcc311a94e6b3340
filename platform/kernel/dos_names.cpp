// rename, remove and access over POSIX, with backslashes taken as separators.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/kernel/host_path.h"
#include "platform/win16/dos.h"

namespace crt {

int16_t rename(const char* old_path, const char* new_path) {
    if (!old_path || !new_path) return -1;
    const std::string from = kernel::host_path(old_path);
    const std::string to = kernel::host_path(new_path);
    // link + unlink never replaces an existing target, unlike POSIX rename.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    if (::unlink(from.c_str()) != 0) {
        ::unlink(to.c_str());
        return -1;
    }
    return 0;
}

int16_t remove(const char* path) {
    if (!path) return -1;
    return ::unlink(kernel::host_path(path).c_str()) == 0 ? 0 : -1;
}

int16_t access(const char* path, int16_t mode) {
    if (!path) return -1;
    int how = F_OK;
    if (mode & 2) how |= W_OK;
    if (mode & 4) how |= R_OK;
    return ::access(kernel::host_path(path).c_str(), how) == 0 ? 0 : -1;
}

}  // namespace crt
