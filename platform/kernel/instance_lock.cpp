/*
 * Detects an instance that already runs by a non-blocking flock on a file; the lock lives in the
 * open descriptor, so the function-local static keeps it for the rest of the process.
 */
#include "platform/kernel/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/kernel/windows_dir.h"

namespace kernel {

InstanceLock::~InstanceLock() { release(); }

bool InstanceLock::acquire(const std::string& path) {
    release();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return true;
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        // Read before close, which may overwrite errno. Any failure but a taken lock counts as
        // free.
        bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        return !taken;
    }
    fd_ = fd;
    return true;
}

void InstanceLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the last descriptor drops the lock
    fd_ = -1;
}

HINSTANCE take_instance_lock() {
    static InstanceLock lock;
    if (lock.held()) return 0;
    ensure_windows_directory();
    return lock.acquire(windows_directory() + "/mirovant.lck") ? 0 : previous_instance;
}

}  // namespace kernel
