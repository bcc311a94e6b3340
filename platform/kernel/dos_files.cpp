// The file calls over POSIX descriptors. Only handles opened here are known: any other
// number (standard input, a closed handle) fails as an invalid handle would.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "platform/kernel/host_path.h"
#include "platform/win16/dos.h"

namespace {

constexpr unsigned read_bit = 1;
constexpr unsigned write_bit = 2;

// What the sharing test needs to know of an open handle. Device and inode identify the file, so
// two paths or hard links to it count as one.
struct OpenFile {
    dev_t dev;
    ino_t ino;
    unsigned access;  // read_bit | write_bit
    unsigned denied;  // what this open denies to other opens of the same file
};

std::map<HFILE, OpenFile>& open_files() {
    static std::map<HFILE, OpenFile> files;
    return files;
}

unsigned denied_by(int16_t mode) {
    switch (mode & 0x70) {
    case OF_SHARE_EXCLUSIVE: return read_bit | write_bit;
    case OF_SHARE_DENY_WRITE: return write_bit;
    case OF_SHARE_DENY_READ: return read_bit;
    default: return 0;  // compatibility and deny-none
    }
}

// Tests both directions against each open handle of the same file: what is asked for against what
// that handle denies, and what it holds against what this open denies. After a read open that
// denies writing (denied = 2), a write open (access = 2) gives 2 & 2 and is refused; in the
// reverse order f.access & denied refuses it.
bool sharing_allows(const struct stat& st, unsigned access, unsigned denied) {
    for (const auto& [handle, f] : open_files()) {
        if (f.dev != st.st_dev || f.ino != st.st_ino) continue;
        if ((access & f.denied) || (f.access & denied)) return false;
    }
    return true;
}

// Opens without blocking (a FIFO would wait for a peer), then keeps only a regular file
// that the sharing rules admit, under a handle that fits 16 bits.
HFILE open_checked(const char* path, int flags, mode_t perms, unsigned access, unsigned denied,
                   bool truncate) {
    if (!path) return HFILE_ERROR;
    const int fd = ::open(kernel::host_path(path).c_str(), flags | O_CLOEXEC | O_NONBLOCK, perms);
    if (fd < 0) return HFILE_ERROR;
    struct stat st {};
    // The tests run left to right and truncation comes last, so a file refused for its kind or for
    // sharing keeps its contents. O_NONBLOCK serves just the open and is cleared before the handle
    // is used.
    const bool ok = fd <= 0x7FFF && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                    sharing_allows(st, access, denied) &&
                    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 &&
                    (!truncate || ::ftruncate(fd, 0) == 0);
    if (!ok) {
        ::close(fd);
        return HFILE_ERROR;
    }
    open_files()[HFILE(fd)] = OpenFile{st.st_dev, st.st_ino, access, denied};
    return HFILE(fd);
}

bool known(HFILE file) { return open_files().count(file) != 0; }

}  // namespace

HFILE _lopen(const char* path, int16_t mode) {
    int flags;
    unsigned access;
    switch (mode & 0x03) {
    case OF_READ: flags = O_RDONLY; access = read_bit; break;
    case OF_WRITE: flags = O_WRONLY; access = write_bit; break;
    case OF_READWRITE: flags = O_RDWR; access = read_bit | write_bit; break;
    default: return HFILE_ERROR;
    }
    if (mode & OF_NOFOLLOW) flags |= O_NOFOLLOW;
    return open_checked(path, flags, 0, access, denied_by(mode), false);
}

// Truncation is left to open_checked, since O_TRUNC would empty the file before the sharing test.
// perms matters just for a file created here.
HFILE _lcreat(const char* path, int16_t attribute) {
    int flags = O_RDWR | O_CREAT;
    if (attribute & OF_NOFOLLOW) flags |= O_NOFOLLOW;
    const mode_t perms = (attribute & ATTR_READONLY) ? 0444 : 0666;
    return open_checked(path, flags, perms, read_bit | write_bit, 0, true);
}

// Short reads are repeated, so a result below count means the end of the file was reached.
UINT _lread(HFILE file, void* buf, UINT count) {
    if (!known(file) || (!buf && count)) return UINT(HFILE_ERROR);
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(file, static_cast<char*>(buf) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return UINT(HFILE_ERROR);
        if (n == 0) break;
        done += size_t(n);
    }
    return UINT(done);
}

UINT _lwrite(HFILE file, const void* buf, UINT count) {
    if (!known(file)) return UINT(HFILE_ERROR);
    if (count == 0) {
        // Writing zero bytes sets the file's length to the current position: after a seek to 100
        // the file is 100 bytes long, whether cut or extended.
        const off_t at = ::lseek(file, 0, SEEK_CUR);
        return (at >= 0 && ::ftruncate(file, at) == 0) ? 0 : UINT(HFILE_ERROR);
    }
    if (!buf) return UINT(HFILE_ERROR);
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(file, static_cast<const char*>(buf) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return UINT(HFILE_ERROR);
        done += size_t(n);
    }
    return UINT(done);
}

LONG _llseek(HFILE file, LONG offset, int16_t origin) {
    if (!known(file)) return -1;
    int whence;
    switch (origin) {
    case FILE_BEGIN: whence = SEEK_SET; break;
    case FILE_CURRENT: whence = SEEK_CUR; break;
    case FILE_END: whence = SEEK_END; break;
    default: return -1;
    }
    const off_t at = ::lseek(file, off_t(offset), whence);
    // A position above 0x7FFFFFFF is reported as -1.
    return (at < 0 || at > 0x7FFFFFFF) ? -1 : LONG(at);
}

HFILE _lclose(HFILE file) {
    if (!known(file)) return HFILE_ERROR;
    // Forgotten even when close fails, so the number stays unknown until open_checked enters it
    // again.
    open_files().erase(file);
    return ::close(file) == 0 ? 0 : HFILE_ERROR;
}
