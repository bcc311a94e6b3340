/*
 * Exercises the DOS style directory search over a scratch directory filled with awkward entries:
 * mixed case names, a hidden file, a directory, a pipe and symbolic links. A search starts with
 * _dos_findfirst, which fills a find_t, and goes on by passing the same record to _dos_findnext
 * until the result is no longer 0. The tests cover matching and order, attributes, failed searches
 * and several searches open at once.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/kernel/scratch_windows_dir.h"
#include "platform/win16/crt.h"

namespace {

namespace fs = std::filesystem;

// Collects the names in the order found. Zero means a match, so a search that fails at once gives
// an empty list.
std::vector<std::string> search(const std::string& pattern, uint16_t attributes = _A_NORMAL) {
    std::vector<std::string> names;
    find_t f;
    for (uint16_t r = _dos_findfirst(pattern.c_str(), attributes, &f); r == 0; r = _dos_findnext(&f))
        names.push_back(f.name);
    return names;
}

class DirSearch : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch.root() + "/pics";
        fs::create_directories(dir + "/sub.bmp");  // a directory named like a bitmap
        // Each file holds ten bytes, the size checked later. x.bmp.txt has the extension in the
        // middle, so it must not match *.bmp.
        for (const char* n : {"b.BMP", "a.bmp", "C.Bmp", "notes.txt", "x.bmp.txt", ".hidden.bmp", "Ab.bmp"})
            std::ofstream(dir + "/" + n) << "0123456789";
        ::mkfifo((dir + "/pipe.bmp").c_str(), 0600);
        fs::create_symlink(dir + "/a.bmp", dir + "/link.bmp");
        // This link's target does not exist, so it must stay out of the results, while the link to
        // a.bmp counts as a regular file.
        fs::create_symlink(dir + "/gone", dir + "/dangling.bmp");
    }
    kernel::ScratchWindowsDir scratch;
    std::string dir;
};

TEST_F(DirSearch, FindsRegularFilesWithoutRegardToCaseSorted) {
    // The order ignores case too: by byte value Ab.bmp and C.Bmp would come before a.bmp.
    std::vector<std::string> want = {"a.bmp", "Ab.bmp", "b.BMP", "C.Bmp", "link.bmp"};
    EXPECT_EQ(search(dir + "/*.bmp"), want);
    EXPECT_EQ(search(dir + "/*.BMP"), want);
    std::string dos = dir + "/";
    dos.back() = '\\';  // the program adds a backslash to the directory
    EXPECT_EQ(search(dos + "*.bmp"), want);
    // A question mark stands for exactly one character, which leaves out Ab.bmp and link.bmp.
    EXPECT_EQ(search(dir + "/?.bmp"), (std::vector<std::string>{"a.bmp", "b.BMP", "C.Bmp"}));
    EXPECT_EQ(search(dir + "/a*"), (std::vector<std::string>{"a.bmp", "Ab.bmp"}));
}

TEST_F(DirSearch, AttributesLetDirectoriesAndHiddenFilesThrough) {
    std::vector<std::string> all = search(dir + "/*.bmp", _A_SUBDIR | _A_HIDDEN);
    EXPECT_EQ(all, (std::vector<std::string>{".hidden.bmp", "a.bmp", "Ab.bmp", "b.BMP", "C.Bmp", "link.bmp",
                                             "sub.bmp"}));
    find_t f;
    ASSERT_EQ(_dos_findfirst((dir + "/sub.bmp").c_str(), _A_SUBDIR, &f), 0);
    EXPECT_EQ(f.attrib & _A_SUBDIR, _A_SUBDIR);
    ASSERT_EQ(_dos_findfirst((dir + "/a.bmp").c_str(), _A_NORMAL, &f), 0);
    EXPECT_EQ(f.size, 10);
    EXPECT_EQ(f.attrib & _A_SUBDIR, 0);
    // The top seven bits of a DOS date count the years from 1980, so 40 is 2020.
    EXPECT_GE(f.wr_date >> 9, 40);  // written after 2020
}

TEST_F(DirSearch, MissingDirectoriesAndNoMatchesFindNothing) {
    find_t f;
    EXPECT_NE(_dos_findfirst((scratch.root() + "/none/*.bmp").c_str(), _A_NORMAL, &f), 0);
    EXPECT_NE(_dos_findnext(&f), 0);  // after a failed first search, next finds nothing
    EXPECT_NE(_dos_findfirst((dir + "/*.gif").c_str(), _A_NORMAL, &f), 0);
    // A path that ends in a slash has no name to match.
    EXPECT_NE(_dos_findfirst((dir + "/").c_str(), _A_NORMAL, &f), 0);
    EXPECT_NE(_dos_findfirst(nullptr, _A_NORMAL, &f), 0);
    EXPECT_TRUE(search("").empty());
}

TEST_F(DirSearch, InterleavedSearchesKeepTheirPlaceAndAbandonedOnesEndCleanly) {
    // Each record keeps its own place, so stepping one search must not move the other.
    find_t a, b;
    ASSERT_EQ(_dos_findfirst((dir + "/*.bmp").c_str(), _A_NORMAL, &a), 0);
    ASSERT_EQ(_dos_findfirst((dir + "/*.txt").c_str(), _A_NORMAL, &b), 0);
    EXPECT_STREQ(a.name, "a.bmp");
    EXPECT_STREQ(b.name, "notes.txt");
    ASSERT_EQ(_dos_findnext(&a), 0);
    EXPECT_STREQ(a.name, "Ab.bmp");
    ASSERT_EQ(_dos_findnext(&b), 0);
    EXPECT_STREQ(b.name, "x.bmp.txt");
    EXPECT_NE(_dos_findnext(&b), 0);
    EXPECT_NE(_dos_findnext(&b), 0);  // stays at the end

    // Many searches left open: the oldest gives way, and its record then just ends.
    for (int i = 0; i < 20; ++i) {
        find_t open;
        ASSERT_EQ(_dos_findfirst((dir + "/*.bmp").c_str(), _A_NORMAL, &open), 0);
    }
    // Search a had reached Ab.bmp with three names still to come, so this end comes from losing
    // its place, not from running out of files.
    EXPECT_NE(_dos_findnext(&a), 0);
}

}  // namespace
