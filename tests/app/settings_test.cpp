// The settings: read from a real control.ini with their defaults and exact comparisons,
// written and deleted without touching other sections or keys, and imported on a first run.
#include <gtest/gtest.h>

#include <string>

#include "app/saver_globals.h"
#include "app/saver_state.h"
#include "app/settings.h"
#include "app_support.h"
#include "platform/kernel/scratch_windows_dir.h"

namespace {

// Each test, or each row of a table, gets its own ScratchWindowsDir, which must exist before any
// setting is read or written. A test puts text in control.ini or calls the write functions, then
// lets SaverState::load_settings, import_first_run_settings or check_first_run work on it, and
// checks the members or reads the keys back. The cursor_hidden global is the one state that
// outlives a SaverState, so it has to be back at 0 when a test ends. This constant holds foreign
// sections, which make it visible if a read or write strays out of the saver's own section.
const char other_sections[] =
    "[Patterns]\r\n(None)=(None)\r\nBoxes=127 65 65 65 65 65 127 0\r\n"
    "[Screen Saver.Other]\r\nspeed=1\r\n";

// A snapshot of what one load produced. load() fills it by position, so a field added or moved
// here needs the same change there; two swapped int16_t fields would still compile.
struct Loaded {
    int16_t hidden, ignore_mouse, ignore_votes, on_top, tessivox, safe, invert;
    std::string dir;
    int16_t often, speed;
};

// Builds a fresh SaverState for each call, so nothing but cursor_hidden can carry over from an
// earlier load. first_run is set before load_settings because it changes how an empty speed is
// read.
Loaded load(int16_t first_run = 0) {
    SaverState s;
    s.first_run = first_run;
    s.load_settings();
    Loaded l{cursor_hidden, s.ignore_mouse, s.ignore_votes, s.stay_on_top, s.tessivox, s.safe_mode,
             s.invert_region, s.bitmaps_dir.c_str(), s.bitmaps_often, s.speed};
    // Both members must hold the same value straight after a load, whichever speed the file gave.
    EXPECT_EQ(s.speed_setting, s.speed);
    // The global is already copied into the snapshot; resetting it lets the next load start from a
    // visible cursor.
    cursor_hidden = 0;
    return l;
}

// No control.ini is written here, so each value is a default. Not all of them are 0: invert_region
// starts at 1 and speed at 2.
TEST(Settings, DefaultsWhenTheSectionIsMissing) {
    kernel::ScratchWindowsDir windows;
    const Loaded l = load();
    EXPECT_EQ(l.hidden, 0);
    EXPECT_EQ(l.ignore_mouse + l.ignore_votes + l.on_top + l.tessivox + l.safe + l.often, 0);
    EXPECT_EQ(l.invert, 1);
    EXPECT_EQ(l.dir, "");
    EXPECT_EQ(l.speed, 2);
}

// Flags count as set only on the exact lower-case word. Safe mode is the reversed case: it is
// stored as "image stretch=no", so "No" leaves it off, while "invert region=no" turns off a flag
// that is on by default.
TEST(Settings, ValuesAreComparedExactly) {
    kernel::ScratchWindowsDir windows;
    windows.write("control.ini", std::string(other_sections) +
                                     "[Screen Saver.Mirovant]\r\nhide mouse=yes\r\nignore mouse=Yes\r\n"
                                     "ignore votes=yes\r\nstay on top=yes\r\ntessivox=yes\r\n"
                                     "image stretch=No\r\ninvert region=no\r\nspeed=3\r\n");
    const Loaded l = load();
    EXPECT_EQ(l.hidden, 1);
    EXPECT_EQ(l.ignore_mouse, 0);  // "Yes" is not "yes"
    EXPECT_EQ(l.ignore_votes, 1);
    EXPECT_EQ(l.on_top, 1);
    EXPECT_EQ(l.tessivox, 1);
    EXPECT_EQ(l.safe, 0);  // "No" is not safe mode
    EXPECT_EQ(l.invert, 0);
    EXPECT_EQ(l.speed, 3);
}

// A missing key and an empty one differ: without the key the speed is 2 even on a first run, but
// "speed=" gives 3 on a first run and 2 otherwise. A leading blank is skipped, so " 3" is 3, and
// text without a number gives 0, not the default.
TEST(Settings, Speed) {
    const struct {
        const char* line;  // null: no key
        int16_t first_run;
        int16_t speed;
    } cases[] = {
        {nullptr, 0, 2}, {nullptr, 1, 2}, {"speed=", 1, 3}, {"speed=", 0, 2},
        {"speed=1", 1, 1}, {"speed= 3", 0, 3}, {"speed=fast", 0, 0},
    };
    for (const auto& c : cases) {
        kernel::ScratchWindowsDir windows;
        // A null line leaves just the section header and a blank line, so the section exists but
        // the key does not.
        windows.write("control.ini", std::string("[Screen Saver.Mirovant]\r\n") + (c.line ? c.line : "") + "\r\n");
        EXPECT_EQ(load(c.first_run).speed, c.speed) << (c.line ? c.line : "(missing)") << " first run " << c.first_run;
    }
}

TEST(Settings, BitmapsDirectoryEndsInABackslashAndGovernsDesign24) {
    kernel::ScratchWindowsDir windows;
    windows.write("control.ini", "[Screen Saver.Mirovant]\r\nbitmaps dir=C:\\PICS\r\nbitmaps often=1\r\n");
    SaverState s;
    // Design 24 starts out excluded, so its absence after the load proves that load_settings
    // removed it and did not merely fail to add it.
    s.excluded.append(24);
    s.load_settings();
    EXPECT_STREQ(s.bitmaps_dir.c_str(), "C:\\PICS\\");
    EXPECT_EQ(s.bitmaps_often, 1);
    EXPECT_EQ(s.excluded.index_of(24), -1);

    // A directory that already ends in a backslash must not get a second one.
    write_setting("bitmaps dir", "D:\\ART\\");
    s.load_settings();
    EXPECT_STREQ(s.bitmaps_dir.c_str(), "D:\\ART\\");

    write_setting_or_delete("bitmaps dir", "");  // "bitmaps often" stays but is ignored
    s.load_settings();
    // The second load checks that repeating it does not exclude design 24 twice: the count below
    // stays 1.
    s.load_settings();
    EXPECT_STREQ(s.bitmaps_dir.c_str(), "");
    EXPECT_EQ(s.bitmaps_often, 0);
    EXPECT_EQ(s.excluded.count, 1);
    EXPECT_EQ(s.excluded.index_of(24), 0);
}

// One SaverState is loaded three times. The second load finds "yes" again with the cursor already
// hidden and must leave cursor_hidden at 1, not count it up; "no" then brings it back to 0, which
// also leaves the global as other tests expect it.
TEST(Settings, HideMouseShowsAndHidesTheCursorOnlyOnAChange) {
    kernel::ScratchWindowsDir windows;
    SaverState s;
    write_setting("hide mouse", "yes");
    s.load_settings();
    EXPECT_EQ(cursor_hidden, 1);
    s.load_settings();
    EXPECT_EQ(cursor_hidden, 1);
    write_setting("hide mouse", "no");
    s.load_settings();
    EXPECT_EQ(cursor_hidden, 0);
}

TEST(Settings, WritingKeepsOtherSectionsAndKeys) {
    kernel::ScratchWindowsDir windows;
    windows.write("control.ini", std::string(other_sections) + "[Screen Saver.Mirovant]\r\nexclude=3;7\r\ntext=hello\r\n");
    write_setting("tessivox", "yes");
    write_setting("speed", "1");
    delete_setting("text");
    // An empty value must not leave a "bitmaps dir=" line behind, even though the key was not
    // there before.
    write_setting_or_delete("bitmaps dir", "");
    // The checks on ini look at the raw text of the file, so the writes are flushed before it is
    // read.
    flush_settings();
    const std::string ini = windows.read("control.ini");
    EXPECT_NE(ini.find("Boxes=127 65 65 65 65 65 127 0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("[Screen Saver.Other]"), std::string::npos);
    EXPECT_STREQ(read_setting("exclude").c_str(), "3;7");
    EXPECT_STREQ(read_setting("tessivox").c_str(), "yes");
    EXPECT_EQ(ini.find("text="), std::string::npos);
    EXPECT_EQ(ini.find("bitmaps dir"), std::string::npos);
    EXPECT_EQ(load().speed, 1);
    EXPECT_STREQ(read_setting("speed", "", 1024).c_str(), "1");
    EXPECT_EQ(setting_is("speed", "1"), 1);
}

// The source section has a version, which is what allows the import. Both kinds of key that must
// stay behind are in it: "text", which is empty and would otherwise wipe "keep me", and
// "tessivox", which has a value but is not taken over.
TEST(Settings, FirstRunImportTakesTheNonEmptyKeysOfKalvique) {
    kernel::ScratchWindowsDir windows;
    const std::string kalvique =
        "[Screen Saver.Kalvique]\r\nversion=3.1\r\nspeed=1\r\nhide mouse=yes\r\ntext=\r\n"
        "bitmaps dir=C:\\BMP\r\ntrace=yes\r\ntessivox=yes\r\n";
    windows.write("control.ini", kalvique + "[Screen Saver.Mirovant]\r\ntext=keep me\r\n");
    import_first_run_settings();
    EXPECT_STREQ(read_setting("speed").c_str(), "1");
    EXPECT_STREQ(read_setting("hide mouse").c_str(), "yes");
    EXPECT_STREQ(read_setting("bitmaps dir").c_str(), "C:\\BMP");
    EXPECT_STREQ(read_setting("trace").c_str(), "yes");
    EXPECT_STREQ(read_setting("text").c_str(), "keep me");  // empty there: not copied
    EXPECT_STREQ(read_setting("tessivox", "missing").c_str(), "missing");  // not an imported key
    // The first 40 characters are the section header, the version line and the "sp" of speed, so
    // finding them shows that the import copies and leaves the source section in place.
    EXPECT_NE(windows.read("control.ini").find(kalvique.substr(0, 40)), std::string::npos);
}

// An empty version counts like none, so even the filled speed key is not taken over.
TEST(Settings, NoImportWithoutAVersionInKalvique) {
    kernel::ScratchWindowsDir windows;
    windows.write("control.ini", "[Screen Saver.Kalvique]\r\nversion=\r\nspeed=1\r\n");
    import_first_run_settings();
    EXPECT_STREQ(read_setting("speed", "missing").c_str(), "missing");
}

TEST(FirstRun, ImportsOnlyWhenNoVersionIsStored) {
    const char kalvique[] = "[Screen Saver.Kalvique]\r\nversion=2\r\nspeed=1\r\n";
    const char votes[] = "[votes]\r\nsv=1;2\r\n";
    const struct {
        const char* saver;  // the saver's section
        const char* cmd_line;
        int16_t first_run, safe_mode;
        const char* speed;  // after the run
        bool votes_kept;
    } cases[] = {
        {"", "/s", 1, 1, "1", true},
        {"version=\r\n", "/s", 1, 1, "1", true},
        {"version=4.0.3.7\r\n", "/s", 0, 0, "(missing)", true},
        {"version=4.0.3.7\r\n", "/s -1", 1, 0, "(missing)", true},
        {"version=4.0.3.6\r\n", "/s", 0, 0, "(missing)", false},
    };
    for (const auto& c : cases) {
        kernel::ScratchWindowsDir windows;
        windows.write("control.ini", std::string(kalvique) + "[Screen Saver.Mirovant]\r\n" + c.saver);
        windows.write("mirovant.ini", votes);
        test::RunSetup run(c.cmd_line);
        SaverState s;
        // check_first_run compares the stored version with this member, so it has to be set first.
        s.version = "4.0.3.7";
        s.check_first_run();
        EXPECT_EQ(s.first_run, c.first_run) << c.saver << c.cmd_line;
        EXPECT_EQ(s.safe_mode, c.safe_mode) << c.saver;
        EXPECT_STREQ(read_setting("speed", "(missing)").c_str(), c.speed) << c.saver;
        EXPECT_STREQ(read_setting("image stretch", "(missing)").c_str(), c.safe_mode ? "no" : "(missing)");
        // Whatever was stored before, the running version is in the file afterwards, so the next
        // start finds a match.
        EXPECT_STREQ(read_setting("version").c_str(), "4.0.3.7");
        EXPECT_EQ(windows.read("mirovant.ini").find("sv=1;2") != std::string::npos, c.votes_kept) << c.saver;
    }
}

}  // namespace
