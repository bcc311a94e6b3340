/*
 * Reads a file whole under a size limit, and replaces one by way of a temporary file. A write
 * resolves links, fills a temporary beside the target, copies the old mode, syncs, closes and then
 * renames. A failure at one of these steps leaves the target as it was, and TempFile's destructor
 * clears up on whichever return is taken.
 */
#include "platform/kernel/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/kernel/write_temporaries.h"

namespace kernel {
namespace {

// Closes a descriptor and removes the temporary file unless the rename took it.
struct TempFile {
    int fd = -1;
    std::string path;
    bool kept = false;
    ~TempFile() {
        if (fd >= 0) ::close(fd);
        if (!kept && !path.empty()) ::unlink(path.c_str());
    }
};

// write may take just part of the text, so the rest is offered again until nothing is left; an
// interrupted call is repeated.
bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(size_t(n));
    }
    return true;
}

// The file a write must replace: the target of a link when path is one.
std::string resolved(const std::string& path) {
    char real[PATH_MAX];
    // realpath fails for a file that does not exist yet, and the path is then used as given.
    return ::realpath(path.c_str(), real) ? std::string(real) : path;
}

}  // namespace

ReadStatus read_whole_file(const std::string& path, size_t limit, std::string& text) {
    text.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
    struct stat st {};
    ReadStatus status = ReadStatus::Ok;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > limit) {
        status = ReadStatus::Failed;
    } else {
        char chunk[65536];
        for (;;) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            // The size is tested again because the file can grow after fstat; exactly limit bytes
            // still pass.
            if (n < 0 || text.size() + size_t(n) > limit) {
                status = ReadStatus::Failed;
                break;
            }
            if (n == 0) break;
            text.append(chunk, size_t(n));
        }
    }
    ::close(fd);
    if (status != ReadStatus::Ok) text.clear();
    return status;
}

bool write_file_atomically(const std::string& path, std::string_view text) {
    const std::string target = resolved(path);
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

    const WriteTemporaries temporaries(dir, name);  // removes the leftovers of earlier writes
    TempFile tmp;
    std::string pattern = temporaries.pattern();
    tmp.fd = ::mkostemp(pattern.data(), O_CLOEXEC);  // mode 0600
    if (tmp.fd < 0) return false;
    tmp.path = pattern;

    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && ::fchmod(tmp.fd, st.st_mode & 07777) != 0) return false;
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (!write_all(tmp.fd, text) || ::fsync(tmp.fd) != 0) return false;
    int fd = tmp.fd;
    // Given up before close, so that the destructor does not close the same number again.
    tmp.fd = -1;
    if (::close(fd) != 0) return false;
    if (::rename(tmp.path.c_str(), target.c_str()) != 0) return false;
    tmp.kept = true;
    return true;
}

}  // namespace kernel
