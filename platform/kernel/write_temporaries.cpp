/*
 * Removes the temporary files that interrupted writes left behind, with a flock on the directory
 * itself telling leftovers from live files. The constructor sweeps only if it gets the exclusive
 * lock, then holds the shared one until the destructor closes the descriptor. The object must
 * therefore exist before its write's temporary file and outlive it. If the directory cannot be
 * opened, both sweep and lock are skipped.
 */
#include "platform/kernel/write_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace kernel {
namespace {

constexpr size_t unique_part = 6;  // the characters mkostemp puts for "XXXXXX"

bool letter_or_digit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// "." + name + "." + six letters or digits.
bool is_temporary_of(std::string_view entry, std::string_view name) {
    // For "win.ini" an entry has 7 + 2 + 6 = 15 characters, as ".win.ini.a1B2c3"; checking the
    // length first keeps the later indexes in range.
    if (entry.size() != name.size() + 2 + unique_part || entry[0] != '.' || entry.substr(1, name.size()) != name ||
        entry[name.size() + 1] != '.')
        return false;
    for (char c : entry.substr(name.size() + 2))
        if (!letter_or_digit(c)) return false;
    return true;
}

bool lock(int fd, int how) {
    int r;
    while ((r = ::flock(fd, how)) != 0 && errno == EINTR) {
    }
    return r == 0;
}

}  // namespace

WriteTemporaries::WriteTemporaries(const std::string& dir, const std::string& name) : dir_(dir), name_(name) {
    dir_fd_ = ::open(dir_.empty() ? "." : dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd_ < 0) return;
    // Another write in progress holds the shared lock: its temporary file is not a leftover,
    // and the sweep waits for a later write.
    if (lock(dir_fd_, LOCK_EX | LOCK_NB)) remove_leftovers();
    lock(dir_fd_, LOCK_SH);
}

WriteTemporaries::~WriteTemporaries() {
    if (dir_fd_ >= 0) ::close(dir_fd_);
}

void WriteTemporaries::remove_leftovers() const {
    // closedir closes the descriptor it scans, so the scan gets its own and dir_fd_ keeps the
    // lock.
    const int scan_fd = ::openat(dir_fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (scan_fd < 0) return;
    DIR* scan = ::fdopendir(scan_fd);
    if (!scan) {
        ::close(scan_fd);
        return;
    }
    while (const dirent* entry = ::readdir(scan)) {
        if (!is_temporary_of(entry->d_name, name_)) continue;
        struct stat st {};
        if (::fstatat(dir_fd_, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlinkat(dir_fd_, entry->d_name, 0);
    }
    ::closedir(scan);
}

}  // namespace kernel
