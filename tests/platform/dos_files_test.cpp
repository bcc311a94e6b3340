/*
 * Checks the Win16-style file calls against real files on the host: positions, sharing modes,
 * links and attributes, and at the end the environment lookup. The file tests share a fixture that
 * gives each of them a fresh temporary directory. Contents are prepared and verified through
 * standard streams rather than the calls under test, and handles are closed before the contents
 * are compared. Failure shows as HFILE_ERROR, cast to UINT where a call returns a byte count, or
 * as -1 from _llseek.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/win16/dos.h"

namespace {

class DosFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mirovant-dos-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer; dir takes the name after that has succeeded.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string path(const std::string& name) const { return dir + "/" + name; }
    // A file that cannot be opened gives an empty string, just as an empty file does.
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write(const std::string& name, const std::string& text) const {
        // The unnamed stream dies at the end of the statement, which flushes and closes the file
        // before a test opens it.
        std::ofstream(path(name), std::ios::binary) << text;
    }

    std::string dir;
};

TEST_F(DosFiles, CreateWriteSeekReadClose) {
    const std::string name = path("a.txt");
    HFILE f = _lcreat(name.c_str(), ATTR_NORMAL);
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(_lwrite(f, "hello world", 11), 11u);
    // Offset 6 is the "w", so 5 of the 11 bytes are left and the read comes back short; the zeroed
    // buffer ends the string.
    EXPECT_EQ(_llseek(f, 6, FILE_BEGIN), 6);
    char buf[16] = {};
    EXPECT_EQ(_lread(f, buf, sizeof buf), 5u);
    EXPECT_STREQ(buf, "world");
    EXPECT_EQ(_lread(f, buf, sizeof buf), 0u);  // at the end
    // Seeks answer the new offset from the start: 11 - 5 = 6, then 6 + 1 = 7. Going back 20 from 7
    // would land at -13, which is refused.
    EXPECT_EQ(_llseek(f, -5, FILE_END), 6);
    EXPECT_EQ(_llseek(f, 1, FILE_CURRENT), 7);
    EXPECT_EQ(_llseek(f, -20, FILE_CURRENT), -1);
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(_lclose(f), HFILE_ERROR);
    EXPECT_EQ(read("a.txt"), "hello world");

    f = _lcreat(name.c_str(), ATTR_NORMAL);  // creating again empties it
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(read("a.txt"), "");
}

TEST_F(DosFiles, BackslashesAreSeparators) {
    write("b.txt", "dos");
    std::string name = path("b.txt");
    for (char& c : name)
        if (c == '/') c = '\\';
    HFILE f = _lopen(name.c_str(), OF_READ);
    ASSERT_NE(f, HFILE_ERROR);
    char buf[4] = {};
    EXPECT_EQ(_lread(f, buf, 3), 3u);
    EXPECT_STREQ(buf, "dos");
    _lclose(f);
}

TEST_F(DosFiles, OpenNeedsAnExistingRegularFileAndHonoursTheAccess) {
    EXPECT_EQ(_lopen(path("missing").c_str(), OF_READ), HFILE_ERROR);
    EXPECT_EQ(_lopen(dir.c_str(), OF_READ), HFILE_ERROR);
    // Opening a FIFO for reading normally waits for a writer, and none comes here.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    EXPECT_EQ(_lopen(path("fifo").c_str(), OF_READ), HFILE_ERROR);  // and does not hang
    EXPECT_EQ(_lopen(nullptr, OF_READ), HFILE_ERROR);

    write("c.txt", "abc");
    HFILE r = _lopen(path("c.txt").c_str(), OF_READ);
    EXPECT_EQ(_lwrite(r, "x", 1), UINT(HFILE_ERROR));
    _lclose(r);
    HFILE w = _lopen(path("c.txt").c_str(), OF_WRITE);
    char buf[2];
    EXPECT_EQ(_lread(w, buf, 1), UINT(HFILE_ERROR));
    // Opening for writing keeps the contents: the byte replaces the "a" at offset 0 and "bc"
    // stays.
    EXPECT_EQ(_lwrite(w, "X", 1), 1u);
    _lclose(w);
    EXPECT_EQ(read("c.txt"), "Xbc");
}

TEST_F(DosFiles, AZeroLengthWriteCutsTheFile) {
    write("d.txt", "0123456789");
    HFILE f = _lopen(path("d.txt").c_str(), OF_READWRITE);
    _llseek(f, 4, FILE_BEGIN);
    // The cut falls at the current position, 4, so 4 of the 10 bytes remain; with no bytes to
    // write the null buffer is accepted.
    EXPECT_EQ(_lwrite(f, nullptr, 0), 0u);
    _lclose(f);
    EXPECT_EQ(read("d.txt"), "0123");
}

TEST_F(DosFiles, OnlyHandlesOpenedHereAreKnown) {
    char buf[1];
    EXPECT_EQ(_lread(0, buf, 1), UINT(HFILE_ERROR));  // standard input is not ours
    EXPECT_EQ(_lwrite(2, "x", 1), UINT(HFILE_ERROR));
    EXPECT_EQ(_llseek(1, 0, FILE_BEGIN), -1);
    EXPECT_EQ(_lclose(0), HFILE_ERROR);
    EXPECT_EQ(_lclose(-1), HFILE_ERROR);
}

TEST_F(DosFiles, SharingModes) {
    write("e.txt", "shared");
    const std::string name = path("e.txt");
    struct Case {
        int16_t first, second;
        bool second_opens;
    } cases[] = {
        {OF_READ | OF_SHARE_EXCLUSIVE, OF_READ | OF_SHARE_DENY_NONE, false},
        {OF_READ | OF_SHARE_DENY_WRITE, OF_READ | OF_SHARE_DENY_NONE, true},
        {OF_READ | OF_SHARE_DENY_WRITE, OF_WRITE | OF_SHARE_DENY_NONE, false},
        {OF_READ | OF_SHARE_DENY_READ, OF_READ | OF_SHARE_DENY_NONE, false},
        {OF_READ | OF_SHARE_DENY_NONE, OF_READWRITE | OF_SHARE_DENY_NONE, true},
        {OF_WRITE | OF_SHARE_DENY_NONE, OF_READ | OF_SHARE_DENY_WRITE, false},  // the second denies the first
        {OF_READ, OF_READ, true},
    };
    for (const Case& c : cases) {
        HFILE a = _lopen(name.c_str(), c.first);
        ASSERT_NE(a, HFILE_ERROR);
        HFILE b = _lopen(name.c_str(), c.second);
        EXPECT_EQ(b != HFILE_ERROR, c.second_opens) << c.first << " then " << c.second;
        // Both handles must go before the next case, or their sharing modes would still count
        // against it.
        if (b != HFILE_ERROR) _lclose(b);
        _lclose(a);
    }
    HFILE a = _lopen(name.c_str(), OF_READ | OF_SHARE_EXCLUSIVE);
    // The sharing check has to come before the truncation, since a refused create must leave the
    // contents alone.
    EXPECT_EQ(_lcreat(name.c_str(), ATTR_NORMAL), HFILE_ERROR);  // and the file is not emptied
    _lclose(a);
    EXPECT_EQ(read("e.txt"), "shared");
    EXPECT_EQ(_lopen(name.c_str(), 3), HFILE_ERROR);  // no such access
}

TEST_F(DosFiles, NoFollowRefusesALinkAndAcceptsAFile) {
    write("real.txt", "data");
    std::filesystem::create_symlink(path("real.txt"), path("link.txt"));
    std::filesystem::create_symlink(path("absent.txt"), path("dangling.txt"));
    HFILE followed = _lopen(path("link.txt").c_str(), OF_READ);
    EXPECT_NE(followed, HFILE_ERROR);
    _lclose(followed);
    EXPECT_EQ(_lopen(path("link.txt").c_str(), OF_READ | OF_NOFOLLOW), HFILE_ERROR);
    EXPECT_EQ(_lcreat(path("link.txt").c_str(), OF_NOFOLLOW), HFILE_ERROR);
    // Creating through a dangling link would normally make its target, so the test also checks
    // that absent.txt did not appear.
    EXPECT_EQ(_lcreat(path("dangling.txt").c_str(), OF_NOFOLLOW), HFILE_ERROR);
    EXPECT_FALSE(std::filesystem::exists(path("absent.txt")));
    EXPECT_EQ(read("real.txt"), "data");
    HFILE plain = _lopen(path("real.txt").c_str(), OF_READ | OF_NOFOLLOW);
    EXPECT_NE(plain, HFILE_ERROR);
    _lclose(plain);
}

TEST_F(DosFiles, AReadOnlyAttributeKeepsLaterWritersOut) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    HFILE f = _lcreat(path("ro.txt").c_str(), ATTR_READONLY);
    ASSERT_NE(f, HFILE_ERROR);
    // Permissions are checked when a file is opened, so the handle from the create keeps its write
    // access while a later open is refused.
    EXPECT_EQ(_lwrite(f, "ok", 2), 2u);  // the creating handle may write
    _lclose(f);
    EXPECT_EQ(_lopen(path("ro.txt").c_str(), OF_WRITE), HFILE_ERROR);
    EXPECT_EQ(read("ro.txt"), "ok");
}

TEST(DosEnvironment, GetenvReadsTheProcessEnvironment) {
    ::setenv("MIROVANT_DOS_PROBE", "C:\\TEMP", 1);
    EXPECT_STREQ(crt::getenv("MIROVANT_DOS_PROBE"), "C:\\TEMP");
    ::unsetenv("MIROVANT_DOS_PROBE");
    EXPECT_EQ(crt::getenv("MIROVANT_DOS_PROBE"), nullptr);
    EXPECT_EQ(crt::getenv(nullptr), nullptr);
}

}  // namespace
