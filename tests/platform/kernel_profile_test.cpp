/*
 * Exercises reading and writing of INI files through the profile calls, comparing whole files byte
 * for byte so that a write which disturbs other lines is caught. Each test works in its own
 * scratch Windows directory, where bare file names land. Reads cover matching, defaults,
 * truncation, key lists and integers; writes cover small edits, deletions, line endings and
 * permissions. The later tests look at the write's failure side: leftover temporary files, a
 * directory lock that guards writes in progress, symbolic links, names that would not read back,
 * and files that cannot be written or read.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/kernel/scratch_windows_dir.h"
#include "platform/win16/kernel.h"

namespace {

namespace fs = std::filesystem;

// A control.ini as found on a real system: CR LF, comments, blank lines, odd spacing,
// a line that is no entry, keys before any section, a repeated section.
const std::string sample =
    "orphan=1\r\n"
    "; settings of the screen savers\r\n"
    "[Screen Saver.Mirovant]\r\n"
    "speed=2\r\n"
    "  Hide Mouse = yes  \r\n"
    "text=\r\n"
    "this line is no entry\r\n"
    ";speed=9\r\n"
    "\r\n"
    "[Patterns]\r\n"
    "(None)=(None)\r\n"
    "Boxes=127 65 65 65 65 65 127 0\r\n"
    "\r\n"
    "[screen saver.mirovant]\r\n"
    "speed=7\r\n";

// Reads one value and checks that the returned count is the text's length without its zero. The
// buffer is filled with '#' first, so a missing ending zero shows up as a wrong length. A size
// above 256 would overrun buf.
std::string get(const char* section, const char* key, const char* def = "dflt",
                const char* file = "control.ini", int16_t size = 256) {
    char buf[256];
    std::memset(buf, '#', sizeof buf);
    int16_t n = GetPrivateProfileString(section, key, def, buf, size, file);
    EXPECT_EQ(size_t(n), std::strlen(buf));
    return buf;
}

// Gives the permission bits alone. If stat fails, the zeroed struct makes this 0, which matches
// none of the modes expected below.
mode_t mode_of(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

class Profile : public ::testing::Test {
protected:
    // Made anew for each test. The directory itself does not exist at first, which the tests of
    // its creation depend on.
    kernel::ScratchWindowsDir win;
};

TEST_F(Profile, ReadsValuesMatchingWithoutRegardToCase) {
    win.write("control.ini", sample);
    struct Case {
        const char* section;
        const char* key;
        std::string want;
    } cases[] = {
        {"Screen Saver.Mirovant", "speed", "2"},
        {"SCREEN SAVER.MIROVANT", "SPEED", "2"},       // the first of two like sections
        {"Screen Saver.Mirovant", "hide mouse", "yes"}, // blanks around key and value go
        {"Screen Saver.Mirovant", "text", ""},          // present but empty: not the default
        {"Screen Saver.Mirovant", "this line is no entry", "dflt"},
        {"Screen Saver.Mirovant", ";speed", "dflt"},    // a comment is no key
        {"Screen Saver.Mirovant", "orphan", "dflt"},    // keys before any section belong to none
        {"Patterns", "boxes", "127 65 65 65 65 65 127 0"},
        {"Patterns", "speed", "dflt"},
        {"Missing", "speed", "dflt"},
    };
    for (const Case& c : cases) EXPECT_EQ(get(c.section, c.key), c.want) << c.section << "/" << c.key;
    EXPECT_EQ(get("Patterns", "Boxes", "", "control.ini", 4), "127");  // cut to size - 1
    // A null default counts as an empty string.
    EXPECT_EQ(get("Missing", "speed", nullptr), "");
    EXPECT_EQ(get("Missing", "speed", "x", "nofile.ini"), "x");
    EXPECT_EQ(GetPrivateProfileString("Patterns", "boxes", "", nullptr, 10, "control.ini"), 0);
}

TEST_F(Profile, ReadsLfFilesAndLinesThatCannotBeParsed) {
    // Parsing must survive a header without its bracket, an entry with no key, control characters
    // and a last line without an ending, and still find the entries around them.
    win.write("mirovant.ini", "[votes]\nsv=1;2;3\n[broken\nx=4\n=5\n\x01\x02garbage\nlast=6");
    EXPECT_EQ(get("votes", "sv", "", "mirovant.ini"), "1;2;3");
    EXPECT_EQ(get("broken", "x", "", "mirovant.ini"), "4");  // a header without "]" still opens it
    EXPECT_EQ(get("broken", "last", "", "mirovant.ini"), "6");
    EXPECT_EQ(get("votes", "x", "none", "mirovant.ini"), "none");
}

TEST_F(Profile, ListsTheKeysOfASectionWithANullKey) {
    win.write("control.ini", sample);
    char buf[64];
    int16_t n = GetPrivateProfileString("patterns", nullptr, "", buf, sizeof buf, "control.ini");
    EXPECT_EQ(std::string(buf, size_t(n) + 1), std::string("(None)\0Boxes\0\0", 14));
    // The count takes in the zero after each name but not the one that closes the list: 6 + 1 + 5
    // + 1 = 13.
    EXPECT_EQ(n, 13);
    // Too small: the last name is cut and still ends with two zeros.
    n = GetPrivateProfileString("patterns", nullptr, "", buf, 10, "control.ini");
    // A cut list returns size - 2: "(None)", its zero and "B" make 8, and the two closing zeros
    // fill the 10 bytes.
    EXPECT_EQ(n, 8);
    EXPECT_EQ(std::string(buf, 10), std::string("(None)\0B\0\0", 10));
    n = GetPrivateProfileString("missing", nullptr, "", buf, sizeof buf, "control.ini");
    EXPECT_EQ(n, 0);
    EXPECT_EQ(buf[0], 0);
    EXPECT_EQ(buf[1], 0);
}

TEST_F(Profile, ReadsIntegers) {
    win.write("win.ini", "[n]\na=42\nb=-3\nc=12abc\nd=abc\ne=\nf=70000\n");
    EXPECT_EQ(GetPrivateProfileInt("n", "a", 5, "win.ini"), 42);
    EXPECT_EQ(GetPrivateProfileInt("n", "b", 5, "win.ini"), UINT(-3));
    EXPECT_EQ(GetPrivateProfileInt("n", "c", 5, "win.ini"), 12);
    // The default stands in for a missing key, not for a bad value: "abc" and an empty value both
    // give 0, while the absent "g" gives 5.
    EXPECT_EQ(GetPrivateProfileInt("n", "d", 5, "win.ini"), 0);
    EXPECT_EQ(GetPrivateProfileInt("n", "e", 5, "win.ini"), 0);
    // The low 16 bits are kept, so 70000 becomes 70000 - 65536 = 4464.
    EXPECT_EQ(GetPrivateProfileInt("n", "f", 5, "win.ini"), UINT(70000 & 0xFFFF));
    EXPECT_EQ(GetPrivateProfileInt("n", "g", 5, "win.ini"), 5);
    EXPECT_EQ(GetProfileInt("n", "a", 5), 42);  // win.ini
}

TEST_F(Profile, ChangesOnlyTheLinesItMust) {
    win.write("control.ini", sample);
    EXPECT_TRUE(WritePrivateProfileString("screen saver.MIROVANT", "SPEED", "3", "control.ini"));
    std::string want = sample;
    // find stops at the first section's entry, so this also expects the later like-named section
    // to keep its speed=7, just as reads take the first.
    want.replace(want.find("speed=2"), 7, "speed=3");  // the file's spelling of the key stays
    EXPECT_EQ(win.read("control.ini"), want);

    // A new key follows the section's last line, before the blank line that ends it.
    EXPECT_TRUE(WritePrivateProfileString("Patterns", "Weave", "136 80 32", "control.ini"));
    // The + 2 steps over the line ending of the Boxes entry, which puts the new line between it
    // and the blank line.
    want.insert(want.find("\r\n\r\n[screen saver") + 2, "Weave=136 80 32\r\n");
    EXPECT_EQ(win.read("control.ini"), want);

    // A new section goes at the end, after a blank line, with the file's line ending.
    EXPECT_TRUE(WritePrivateProfileString("votes", "sv", "1;2", "control.ini"));
    want += "\r\n[votes]\r\nsv=1;2\r\n";
    EXPECT_EQ(win.read("control.ini"), want);
}

TEST_F(Profile, KeepsLfEndingsAndEndsAnUnfinishedLastLine) {
    win.write("mirovant.ini", "; votes\n[votes]\nsv=1");
    EXPECT_TRUE(WritePrivateProfileString("votes", "dv", "4", "mirovant.ini"));
    // The unfinished "sv=1" must get its newline first, or the new entry would run on as
    // "sv=1dv=4".
    EXPECT_EQ(win.read("mirovant.ini"), "; votes\n[votes]\nsv=1\ndv=4\n");
}

TEST_F(Profile, DeletesKeysAndSections) {
    win.write("control.ini", sample);
    EXPECT_TRUE(WritePrivateProfileString("Screen Saver.Mirovant", "Hide mouse", nullptr, "control.ini"));
    std::string want = sample;
    want.erase(want.find("  Hide Mouse"), std::string("  Hide Mouse = yes  \r\n").size());
    EXPECT_EQ(win.read("control.ini"), want);

    EXPECT_TRUE(WritePrivateProfileString("PATTERNS", nullptr, nullptr, "control.ini"));
    // A section runs from its header to the next one, so the blank line before "[screen
    // saver.mirovant]" goes with it.
    want.erase(want.find("[Patterns]"), want.find("[screen saver") - want.find("[Patterns]"));
    EXPECT_EQ(win.read("control.ini"), want);

    // Deleting what is not there, and the flush, change nothing and succeed.
    EXPECT_TRUE(WritePrivateProfileString("Patterns", nullptr, nullptr, "control.ini"));
    EXPECT_TRUE(WritePrivateProfileString("votes", "sv", nullptr, "control.ini"));
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, "control.ini"));
    EXPECT_EQ(win.read("control.ini"), want);
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "k", "v", "control.ini"));

    // Deleting from a file that does not exist creates none.
    EXPECT_TRUE(WritePrivateProfileString("votes", nullptr, nullptr, "mirovant.ini"));
    EXPECT_FALSE(fs::exists(win.path("mirovant.ini")));
}

TEST_F(Profile, DeletingAKeyRemovesEveryCopyInTheSection) {
    win.write("control.ini", "[s]\nk=1\nK=2\n[t]\nk=3\n");
    EXPECT_TRUE(WritePrivateProfileString("s", "k", nullptr, "control.ini"));
    // If the first copy alone were removed, this read would now find K=2 and the key would seem to
    // come back.
    EXPECT_EQ(get("s", "k"), "dflt");
    EXPECT_EQ(win.read("control.ini"), "[s]\n[t]\nk=3\n");
}

TEST_F(Profile, DeletingASectionRemovesEveryCopy) {
    win.write("mirovant.ini", "[votes]\nsv=1\n[other]\nk=2\n[VOTES]\nsv=3\ndv=4\n");
    EXPECT_TRUE(WritePrivateProfileString("votes", nullptr, nullptr, "mirovant.ini"));
    EXPECT_EQ(get("votes", "sv", "dflt", "mirovant.ini"), "dflt");
    EXPECT_EQ(get("votes", "dv", "dflt", "mirovant.ini"), "dflt");
    EXPECT_EQ(win.read("mirovant.ini"), "[other]\nk=2\n");
}

TEST_F(Profile, CreatesTheWindowsDirectoryAndPrivateFiles) {
    EXPECT_FALSE(fs::exists(win.dir()));
    EXPECT_TRUE(WritePrivateProfileString("Screen Saver.Mirovant", "speed", "1", "control.ini"));
    // The directory and a new file are open to their owner alone.
    EXPECT_EQ(mode_of(win.dir()), 0700u);
    EXPECT_EQ(mode_of(win.path("control.ini")), 0600u);
    EXPECT_EQ(win.read("control.ini"), "[Screen Saver.Mirovant]\r\nspeed=1\r\n");

    // An existing file keeps its mode; no temporary file is left behind.
    ::chmod(win.path("control.ini").c_str(), 0644);
    EXPECT_TRUE(WritePrivateProfileString("Screen Saver.Mirovant", "speed", "2", "control.ini"));
    EXPECT_EQ(mode_of(win.path("control.ini")), 0644u);
    // One directory entry means control.ini stands alone, without a temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(win.dir()), fs::directory_iterator()), 1);

    EXPECT_TRUE(WriteProfileString("Desktop", "Pattern", "(None)"));
    EXPECT_EQ(win.read("win.ini"), "[Desktop]\r\nPattern=(None)\r\n");
    char buf[16];
    EXPECT_EQ(GetProfileString("desktop", "pattern", "", buf, sizeof buf), 6);
}

TEST_F(Profile, LeftoversOfACrashedWriteGoAtTheFilesNextWrite) {
    win.write("control.ini", "[s]\r\nk=1\r\n");
    fs::create_directories(win.root() + "/elsewhere");
    std::ofstream(win.root() + "/elsewhere/target") << "precious";
    // Creates a file of the given name in the Windows directory, with content that should not
    // linger after a crash.
    auto plant = [&](const std::string& name) { std::ofstream(win.path(name)) << "password=$argon2id$old"; };
    // Exactly "." + the file's name + "." + six letters or digits, a regular file of ours.
    const char* leftovers[] = {".control.ini.AbC123", ".control.ini.zzzzzz", ".control.ini.000000"};
    // Each name misses the pattern in one way: five or seven characters, a '-', no suffix, no
    // leading dot, other case, a trailing '~', another file's name, or a prefix.
    const char* kept[] = {".control.ini.AbC12", ".control.ini.AbC1234", ".control.ini.AbC-12", ".control.ini.",
                          "control.ini.AbC123", ".CONTROL.INI.AbC123", ".control.ini.AbC123~", ".mirovant.ini.AbC123",
                          "x.control.ini.AbC123"};
    for (const char* n : leftovers) plant(n);
    for (const char* n : kept) plant(n);
    // The directory and the link have fitting names, so their type is all that keeps them.
    // Following the link would destroy the target outside.
    fs::create_directory(win.path(".control.ini.Dir123"));
    fs::create_symlink(win.root() + "/elsewhere/target", win.path(".control.ini.Link12"));
    std::ofstream(win.root() + "/.control.ini.Near12") << "beside the Windows directory";
    // Another user's file of the pattern stays (only root can plant one).
    plant(".control.ini.Other1");
    struct stat other {};
    // Without the right to change owners chown fails, and the file would be an ordinary leftover
    // of ours. It is then removed and the check skipped; the stat confirms that the owner really
    // differs.
    const bool foreign = ::chown(win.path(".control.ini.Other1").c_str(), 65534, 65534) == 0 &&
                         ::stat(win.path(".control.ini.Other1").c_str(), &other) == 0 && other.st_uid != ::geteuid();
    if (!foreign) fs::remove(win.path(".control.ini.Other1"));

    EXPECT_TRUE(WritePrivateProfileString("s", "k", "2", "control.ini"));
    for (const char* n : leftovers) EXPECT_FALSE(fs::exists(win.path(n))) << n;
    for (const char* n : kept) EXPECT_TRUE(fs::exists(win.path(n))) << n;
    EXPECT_TRUE(fs::is_directory(win.path(".control.ini.Dir123")));
    EXPECT_TRUE(fs::is_symlink(win.path(".control.ini.Link12")));
    EXPECT_EQ(fs::file_size(win.root() + "/elsewhere/target"), 8u);  // "precious"
    EXPECT_TRUE(fs::exists(win.root() + "/.control.ini.Near12"));
    if (foreign) {
        EXPECT_TRUE(fs::exists(win.path(".control.ini.Other1")));
    }
    EXPECT_EQ(get("s", "k"), "2");

    // The other file's leftovers go at its own write.
    EXPECT_TRUE(WritePrivateProfileString("votes", "sv", "1", "mirovant.ini"));
    // This one survived the write to control.ini above, as one of the kept names.
    EXPECT_FALSE(fs::exists(win.path(".mirovant.ini.AbC123")));
}

TEST_F(Profile, TheTemporaryFileOfAWriteInProgressIsNoLeftover) {
    win.write("control.ini", "[s]\r\nk=1\r\n");
    const std::string live = win.path(".control.ini.Live12");
    std::ofstream(live) << "being written";
    // A write in progress holds the directory under a shared lock.
    const int dir = ::open(win.dir().c_str(), O_RDONLY | O_DIRECTORY);
    // flock ties the lock to this open descriptor, so it counts against the write below even
    // though both are in one process.
    ASSERT_EQ(::flock(dir, LOCK_SH), 0);
    // A held lock puts off the clean-up, not the write, which still has to succeed.
    EXPECT_TRUE(WritePrivateProfileString("s", "k", "2", "control.ini"));
    EXPECT_TRUE(fs::exists(live));
    ::close(dir);  // that write is over: what it left is a leftover now
    // Closing the descriptor dropped its lock, so this write may clean up again.
    EXPECT_TRUE(WritePrivateProfileString("s", "k", "3", "control.ini"));
    EXPECT_FALSE(fs::exists(live));
    EXPECT_EQ(get("s", "k"), "3");
}

TEST_F(Profile, PathsWithADirectoryAreUsedAsGiven) {
    const std::string file = win.root() + "\\other.ini";  // a backslash is a separator
    EXPECT_TRUE(WritePrivateProfileString("s", "k", "v", file.c_str()));
    EXPECT_TRUE(fs::exists(win.root() + "/other.ini"));
    // A path with a directory bypasses the Windows directory, which is not even created.
    EXPECT_FALSE(fs::exists(win.dir()));
    EXPECT_EQ(get("s", "k", "", file.c_str()), "v");
}

TEST_F(Profile, WritesThroughASymbolicLink) {
    fs::create_directories(win.dir());
    std::ofstream(win.root() + "/real.ini") << "[s]\nk=1\n";
    fs::create_symlink(win.root() + "/real.ini", win.path("control.ini"));
    EXPECT_TRUE(WritePrivateProfileString("s", "k", "2", "control.ini"));
    // Renaming a new file over control.ini itself would replace the link with a plain file; the
    // change has to reach real.ini instead.
    EXPECT_TRUE(fs::is_symlink(win.path("control.ini")));
    EXPECT_EQ(get("s", "k"), "2");
}

TEST_F(Profile, ValuesAndNamesCannotBreakTheFilesLines) {
    EXPECT_TRUE(WritePrivateProfileString("s", "text", "one\r\n[evil]\nk=2\rthree", "control.ini"));
    // Each line break, CR LF counted as one, becomes a single blank, so the value stays on its
    // line and "[evil]" never starts a section.
    EXPECT_EQ(get("s", "text"), "one [evil] k=2 three");
    EXPECT_EQ(get("evil", "k"), "dflt");
    // Each would read back as another name, or as none; the last: a byte-order mark, then "e".
    const char* bad_keys[] = {"", "a=b", "a\nb", ";c", "[d", " f", "g\t", "  ", "\357\273\277e"};
    for (const char* k : bad_keys) EXPECT_FALSE(WritePrivateProfileString("s", k, "v", "control.ini")) << k;
    for (const char* section : {"a]b", "a\nb", " c", "d "})
        EXPECT_FALSE(WritePrivateProfileString(section, "k", "v", "control.ini")) << section;
    // The refused writes left nothing behind, not even an empty section.
    EXPECT_EQ(win.read("control.ini"), "[s]\r\ntext=one [evil] k=2 three\r\n");
}

TEST_F(Profile, AFileThatCannotBeWrittenIsLeftWhole) {
    std::string big = "[s]\r\nk=1\r\n; " + std::string(3000, 'x') + "\r\n";
    win.write("control.ini", big);
    // A file-size limit makes the write fail part-way, even for root.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    // Lowering just the soft limit lets the test raise it again afterwards. The file is over 3000
    // bytes, so a full rewrite cannot fit in 1024.
    small.rlim_cur = 1024;
    // Passing the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write return an error instead. Limit and handler are both restored before the checks run.
    auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    BOOL ok = WritePrivateProfileString("s", "k", "2", "control.ini");
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(win.read("control.ini"), big);
    EXPECT_EQ(std::distance(fs::directory_iterator(win.dir()), fs::directory_iterator()), 1);
}

TEST_F(Profile, AFileThatCannotBeReadIsNeverReplaced) {
    fs::create_directories(win.path("control.ini"));  // a directory where the file should be
    // A failed read must not be taken for an empty file, or the write would replace content it
    // never saw.
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", "control.ini"));
    EXPECT_TRUE(fs::is_directory(win.path("control.ini")));
    EXPECT_EQ(get("s", "k"), "dflt");
}

TEST(ProfileDirectory, AWindowsDirectoryThatCannotBeMadeFailsTheWrite) {
    kernel::ScratchWindowsDir win;
    // A regular file in the middle of the path makes creating the directory below it fail,
    // whatever the user's rights.
    std::ofstream(win.root() + "/file") << "x";
    ::setenv("MIROVANT_WINDOWS_DIR", (win.root() + "/file/windows").c_str(), 1);
    platform::reload_layer_settings();
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", "control.ini"));
}

TEST(WindowsDirectory, AnswersTheSettingsFolder) {
    kernel::ScratchWindowsDir win;
    char buf[512];
    UINT n = GetWindowsDirectory(buf, sizeof buf);
    EXPECT_EQ(std::string(buf), win.dir());
    EXPECT_EQ(n, win.dir().size());
    std::memset(buf, 'z', sizeof buf);
    // The result counts the ending zero here, unlike the successful call above, and the buffer is
    // left alone, as the 'z' shows.
    EXPECT_EQ(GetWindowsDirectory(buf, 4), win.dir().size() + 1);  // too small: the size needed
    EXPECT_EQ(buf[0], 'z');
}

}  // namespace
