/*
 * Checks that a lock file admits one holder at a time, that release passes it on, and that failing
 * to open the file still lets the program run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/kernel/instance_lock.h"
#include "platform/kernel/scratch_windows_dir.h"

namespace {

TEST(InstanceLock, ASecondHolderSeesTheFirstUntilItLetsGo) {
    kernel::ScratchWindowsDir win;
    std::filesystem::create_directories(win.dir());
    const std::string path = win.path("mirovant.lck");
    kernel::InstanceLock first, second;
    EXPECT_TRUE(first.acquire(path));
    // The lock belongs to the object, not the process, so two objects in one test can stand for
    // two running programs.
    EXPECT_FALSE(second.acquire(path));
    EXPECT_FALSE(second.held());
    first.release();
    EXPECT_TRUE(second.acquire(path));
    EXPECT_FALSE(first.acquire(path));
}

TEST(InstanceLock, AFileThatCannotBeOpenedDoesNotStopTheProgram) {
    kernel::InstanceLock lock;
    // True means "carry on", not "locked"; held() tells the two apart.
    EXPECT_TRUE(lock.acquire("/nonexistent-dir/mirovant.lck"));
    EXPECT_FALSE(lock.held());
}

TEST(InstanceLock, MainsCheckMakesTheWindowsDirectoryAndHoldsItsLock) {
    kernel::ScratchWindowsDir win;
    EXPECT_EQ(kernel::take_instance_lock(), 0);
    EXPECT_TRUE(std::filesystem::exists(win.path("mirovant.lck")));
    EXPECT_EQ(kernel::take_instance_lock(), 0);  // asking again: still this process's
    kernel::InstanceLock other;
    EXPECT_FALSE(other.acquire(win.path("mirovant.lck")));
}

}  // namespace
