// The trace at the start of a traced run: an old trace.txt moves to the first free trN.txt,
// and the run's trace begins afresh; without tracing nothing moves. At the end the trace
// is deleted unless it is kept.
#include <gtest/gtest.h>

#include "saver_run_fixture.h"

namespace {

using saver_test::known_version;
using saver_test::SaverRun;

class TraceRotation : public SaverRun {
protected:
    void SetUp() override {
        SaverRun::SetUp();
        write_temp("trace.txt", "old trace\r\n");
        write_temp("tr0.txt", "older\r\n");
        write_temp("tr1.txt", "oldest\r\n");
    }
};

TEST_F(TraceRotation, TheOldTraceMovesToTheFirstFreeName) {
    settings(known_version);
    start("/s -l -r 31");
    EXPECT_EQ(read_temp("tr2.txt"), "old trace\r\n");
    EXPECT_EQ(read_temp("tr0.txt"), "older\r\n");
    EXPECT_EQ(read_temp("tr1.txt"), "oldest\r\n");
    EXPECT_FALSE(temp_exists("tr3.txt"));
    // The construction's trace, in the file that took the old one's place.
    const std::string trace = read_temp("trace.txt");
    EXPECT_EQ(trace.rfind("savewin line 533 : app.rand.seed() = 31\r\n", 0), 0u) << trace;
    delete swin;
    EXPECT_FALSE(temp_exists("trace.txt"));
}

TEST_F(TraceRotation, TheSettingSwitchesTracingOnToo) {
    settings(std::string(known_version) + "trace=yes\r\n");
    start("/s");
    EXPECT_EQ(trace_on, 1);
    EXPECT_EQ(read_temp("tr2.txt"), "old trace\r\n");
    swin->keep_trace = 1;
    delete swin;
    EXPECT_TRUE(temp_exists("trace.txt"));
}

TEST_F(TraceRotation, WithoutTracingNothingMoves) {
    settings(std::string(known_version) + "trace=Yes\r\n");
    start("/s");
    EXPECT_EQ(trace_on, 0);
    EXPECT_FALSE(temp_exists("tr2.txt"));
    delete swin;
    EXPECT_EQ(read_temp("trace.txt"), "old trace\r\n");
}

}  // namespace
