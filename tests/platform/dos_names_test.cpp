/*
 * Checks access, rename and remove on names that mix slashes and backslashes, using two small
 * files in a temporary directory; a missing name, a taken target or a null name answers -1.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/win16/dos.h"

namespace {
std::string scratch_dir() {
    char templ[] = "/tmp/mirovant-names-XXXXXX";
    // The returned pointer is to the local array; the conversion to std::string copies it before
    // the array goes.
    return ::mkdtemp(templ);
}
void touch(const std::string& path, const char* text) { std::ofstream(path) << text; }
}  // namespace

TEST(DosNames, RenameRemoveAccessWithBackslashes) {
    const std::string dir = scratch_dir();
    touch(dir + "/trace.txt", "a");
    touch(dir + "/tr0.txt", "b");
    const std::string win_dir = dir;  // backslashes separate as slashes do
    EXPECT_EQ(crt::access((win_dir + "\\trace.txt").c_str(), 0), 0);
    EXPECT_EQ(crt::access((win_dir + "\\tr1.txt").c_str(), 0), -1);
    // An existing target is never replaced.
    EXPECT_EQ(crt::rename((win_dir + "\\trace.txt").c_str(), (win_dir + "\\tr0.txt").c_str()), -1);
    // The same source now moves, which also shows that the refused rename left it in place.
    EXPECT_EQ(crt::rename((win_dir + "\\trace.txt").c_str(), (win_dir + "\\tr1.txt").c_str()), 0);
    EXPECT_EQ(crt::access((dir + "/trace.txt").c_str(), 0), -1);
    std::ifstream moved(dir + "/tr1.txt");
    std::string text;
    moved >> text;
    EXPECT_EQ(text, "a");
    EXPECT_EQ(crt::remove((win_dir + "\\tr1.txt").c_str()), 0);
    EXPECT_EQ(crt::remove((win_dir + "\\tr1.txt").c_str()), -1);
    EXPECT_EQ(crt::remove(nullptr), -1);
    // rmdir takes an empty directory only, so the remaining file goes first.
    crt::remove((dir + "/tr0.txt").c_str());
    ::rmdir(dir.c_str());
}
