/*
 * Checks where reports and trace lines end up. The caption "trace" appends a line to trace.txt in
 * the trace directory, while other captions beep and open a message box. The fixture points TEMP
 * at a scratch directory and captures boxes and beeps, so a test can show both that the text
 * arrived and that nothing else happened. Later tests cover directories that cannot be written,
 * links and the fallback directories.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/kernel/scratch_windows_dir.h"
#include "support.h"
#include "utility/report.h"
#include "utility/trace.h"

namespace {

class ReportTest : public ::testing::Test {
protected:
    // Must be declared before env, which uses its path. Destruction runs in reverse, so TEMP is
    // restored before the directory is removed.
    test::ScratchDir temp;
    test::ScopedEnv env{"TEMP", temp.path()};
    test::ReportCapture capture;
};

TEST_F(ReportTest, TraceLinesAreAppendedWithCrLf) {
    report("trace", "first %d", 1);
    EXPECT_EQ(temp.read("trace.txt"), "first 1\r\n");
    report("trace", "second %s", "line");
    EXPECT_EQ(temp.read("trace.txt"), "first 1\r\nsecond line\r\n");
    EXPECT_TRUE(capture.boxes.empty());
    EXPECT_EQ(capture.beeps, 0);
}

TEST_F(ReportTest, OtherCaptionsBeepAndShowABox) {
    report("Trace", "not %s", "traced");  // the trace caption is case-sensitive
    ASSERT_EQ(capture.boxes.size(), 1u);
    EXPECT_EQ(capture.beeps, 1);
    EXPECT_EQ(capture.boxes[0].caption, "Trace");
    EXPECT_EQ(capture.boxes[0].text, "not traced");
    EXPECT_EQ(capture.boxes[0].owner, 0);
    EXPECT_EQ(capture.boxes[0].type, 0x40u);  // the information icon, OK only
    EXPECT_FALSE(std::filesystem::exists(temp.file("trace.txt")));

    // Of the 3000 characters 1023 are kept, which with the ending zero makes 1024 bytes.
    report("error", "%s", std::string(3000, 'x'));
    EXPECT_EQ(capture.boxes[1].text.size(), 1023u);  // wvsprintf's buffer
}

TEST_F(ReportTest, LongTraceLinesAreKeptWhole) {
    test::ScopedTracing tracing;
    const std::string value(5000, 'v');
    // Unlike box text, a trace line has no such limit.
    trace_value("savewin", 120, " : text = ", value);
    EXPECT_EQ(temp.read("trace.txt"), "savewin line 120 : text = " + value + "\r\n");
    EXPECT_EQ(trace_buffer.size(), 5026u);
}

TEST_F(ReportTest, TraceStatementsWriteValuesLiterally) {
    test::ScopedTracing tracing;
    trace_value("saver2", 77, " : rand.seed() = ", int32_t(-42));
    // The value must not pass through a format string, or its %d would be taken as a conversion.
    trace_value("savewin", 5, " : mode = ", std::string("100%d"));
    trace_position("flood2", 61);
    EXPECT_EQ(temp.read("trace.txt"),
              "saver2 line 77 : rand.seed() = -42\r\n"
              "savewin line 5 : mode = 100%d\r\n"
              "flood2 line 61\r\n");
}

TEST_F(ReportTest, NoTraceWithoutTheSaverWindowOrWithTracingOff) {
    {
        // Tracing is switched on here but there is no window, so this block tests the window
        // condition alone.
        test::ScopedTracing no_window(false);
        int evaluated = 0;
        // The macro must not evaluate its value when nothing is traced; otherwise a traced
        // expression with side effects would change the program's behaviour.
        TRACE("savewin", 1, " : x = ", ++evaluated);
        trace_position("flood2", 68);
        EXPECT_EQ(evaluated, 0);
    }
    test::ScopedTracing tracing;
    // The opposite case: the window is there and the switch is off. The file check below covers
    // both cases.
    trace_on = 0;
    trace_value("savewin", 2, " : x = ", 1);
    EXPECT_FALSE(std::filesystem::exists(temp.file("trace.txt")));
}

TEST_F(ReportTest, AnUnusableDirectoryLosesTheLineAndKeepsEarlierOnes) {
    report("trace", "kept");
    {
        test::ScopedEnv missing("TEMP", temp.file("no/such/dir"));
        report("trace", "lost");
    }
    // trace.txt already exists at this point, so the line is expected to be lost because of the
    // directory's mode alone. The mode is widened again before the next report, which has to
    // succeed.
    if (::geteuid() != 0) {  // root writes anywhere
        ::chmod(temp.path().c_str(), 0500);
        test::ScopedEnv ro("TEMP", temp.path());
        report("trace", "lost too");
        ::chmod(temp.path().c_str(), 0700);
    }
    report("trace", "again");
    EXPECT_EQ(temp.read("trace.txt"), "kept\r\nagain\r\n");
    // A lost trace line does not turn into a message box.
    EXPECT_TRUE(capture.boxes.empty());
}

TEST_F(ReportTest, ALostTraceIsToldOnceOnStandardError) {
    // Two different paths, because the notice is given once for each path that fails. The scratch
    // directory has a new name in each test, so paths reported by an earlier test do not count
    // here.
    const std::string missing = temp.file("no/such/dir"), other = temp.file("gone");
    testing::internal::CaptureStderr();
    {
        test::ScopedEnv env_missing("TEMP", missing);
        report("trace", "lost");
        report("trace", "lost again");
    }
    // A successful write in between adds no notice.
    report("trace", "written");
    {
        test::ScopedEnv env_other("TEMP", other);
        report("trace", "lost elsewhere");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "mirovant: the trace cannot be written to " + missing + "/trace.txt\n"
              "mirovant: the trace cannot be written to " + other + "/trace.txt\n");
    EXPECT_EQ(temp.read("trace.txt"), "written\r\n");
    EXPECT_TRUE(capture.boxes.empty());
}

TEST_F(ReportTest, APlantedLinkIsNotFollowed) {
    const std::string target = temp.file("victim.txt");
    std::filesystem::create_symlink(target, temp.file("trace.txt"));
    report("trace", "redirected?");
    // The link's target does not exist yet, so following the link would have created it.
    EXPECT_FALSE(std::filesystem::exists(target));
    std::filesystem::remove(temp.file("trace.txt"));
    { std::ofstream(target) << "precious"; }
    // Now the target exists, and following the link would have appended to it.
    std::filesystem::create_symlink(target, temp.file("trace.txt"));
    report("trace", "redirected?");
    EXPECT_EQ(temp.read("victim.txt"), "precious");
}

TEST(TraceDirectory, FallsBackToTheRuntimeDirThenTheWindowsDirectory) {
    test::ScratchDir runtime;
    kernel::ScratchWindowsDir windows;
    std::filesystem::create_directories(windows.dir());
    // Unset for the whole test; with TEMP in place neither fallback would be reached.
    test::ScopedEnv no_temp("TEMP", std::nullopt);
    {
        test::ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path());
        // The path is joined with a backslash, yet the file is found in the host directory under
        // its plain name.
        EXPECT_EQ(trace_file_path(), runtime.path() + "\\trace.txt");
        report("trace", "in the runtime dir");
        EXPECT_EQ(runtime.read("trace.txt"), "in the runtime dir\r\n");
    }
    test::ScopedEnv no_xdg("XDG_RUNTIME_DIR", std::nullopt);
    // An empty TEMP counts as unset and does not stop the search.
    test::ScopedEnv empty_temp("TEMP", "");
    EXPECT_EQ(trace_directory(), windows.dir());
    report("trace", "in the windows dir");
    EXPECT_EQ(windows.read("trace.txt"), "in the windows dir\r\n");
}

}  // namespace
