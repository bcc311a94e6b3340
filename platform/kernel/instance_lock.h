// The previous-instance check: the first instance holds a lock on a file in the Windows
// directory until it exits (the system drops the lock with the process, even after a crash),
// and a later instance that finds the lock taken sees a previous instance.
#pragma once

#include <string>

#include "platform/win16/types.h"

namespace kernel {

// Handle a later instance is given for the instance that runs already.
constexpr HINSTANCE previous_instance = 2;

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock on the file at path (created with mode 0600). False when another
    // holds it; a file that cannot be opened counts as free, so the program still runs.
    bool acquire(const std::string& path);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// For main: takes this process's lock on "mirovant.lck" in the Windows directory (creating
// the directory when needed) and returns WinMain's previous-instance handle: 0 when this is
// the only instance, previous_instance when another holds the lock.
HINSTANCE take_instance_lock();

}  // namespace kernel
