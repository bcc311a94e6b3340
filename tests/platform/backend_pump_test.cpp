// The pump and the presenters: presenting before the program blocks, waiting instead of
// spinning, the headless run's snapshots and end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/presenter.h"
#include "platform/layer_settings.h"
#include "platform/testing.h"
#include "platform/win16.h"

namespace {

// A presenter that records what the pump asks of it; its waits take no time.
struct Recorder : backend::Presenter {
    // Borrowed from the fixture, so the vector must outlive the recorder.
    std::vector<std::string>* events;
    // When set, each wait leaves a message in the queue, which gives a blocking GetMessage
    // something to return with.
    bool post_on_wait = false;
    explicit Recorder(std::vector<std::string>* e) : events(e) {}
    const char* name() const override { return "recorder"; }
    void poll() override {}
    void wait(uint32_t) override {
        events->push_back("wait");
        if (post_on_wait) PostMessage(0, WM_USER, 0, 0);
    }
    void present() override { events->push_back("present"); }
    void set_cursor(backend::Cursor) override {}
    void warp_cursor(int16_t, int16_t) override {}
    bool waits_in_real_time() const override { return true; }
};

class Pump : public ::testing::Test {
protected:
    // The raw pointer is taken before the move, because r is empty once install has the recorder.
    // From then on the backend owns it and recorder_ only borrows it.
    void SetUp() override {
        user_testing::reset(16, 16, 8);
        auto r = std::make_unique<Recorder>(&events_);
        recorder_ = r.get();
        backend::install(std::move(r));
    }
    // Runs before the fixture's members are destroyed, so events_ still exists while the backend
    // shuts down.
    void TearDown() override { backend::shutdown(); }
    static void draw_pixel(int16_t x) {
        HDC dc = GetDC(0);
        SetPixel(dc, x, 0, RGB(255, 255, 255));
        ReleaseDC(0, dc);
    }
    int count(const char* what) const { return int(std::count(events_.begin(), events_.end(), what)); }
    std::vector<std::string> events_;
    Recorder* recorder_ = nullptr;
};

TEST_F(Pump, PresentsWhatChangedBeforeItBlocks) {
    MSG m;
    PeekMessage(&m, 0, 0, 0, PM_REMOVE);  // the first look presents the starting screen
    // Drops what the first look recorded, so that index 0 below is the first thing GetMessage
    // itself caused.
    events_.clear();
    draw_pixel(1);
    recorder_->post_on_wait = true;
    ASSERT_TRUE(GetMessage(&m, 0, 0, 0));
    ASSERT_GE(events_.size(), 2u);
    EXPECT_EQ(events_[0], "present");
    EXPECT_EQ(events_[1], "wait");
    // post_on_wait is still set, so this second call also gets its message from a wait.
    events_.clear();
    ASSERT_TRUE(GetMessage(&m, 0, 0, 0));
    EXPECT_EQ(events_, std::vector<std::string>{"wait"});  // nothing new drawn: no present
}

TEST_F(Pump, APollingLoopWithNothingDrawnWaitsInTheBackend) {
    user_testing::set_real_clock();
    MSG m;
    for (int i = 0; i < 2000; ++i) {
        PeekMessage(&m, 0, 0, 0, PM_NOREMOVE);
        crt::clock();
    }
    EXPECT_GT(count("wait"), 0);
    events_.clear();
    // The remainder keeps x within the 16 pixel wide screen: i = 17 draws at x = 1. From i = 16 on
    // the pixels are already white, so drawing has to count as work even when no colour changes.
    for (int i = 0; i < 2000; ++i) {
        PeekMessage(&m, 0, 0, 0, PM_NOREMOVE);
        draw_pixel(int16_t(i % 16));
        crt::clock();
    }
    EXPECT_EQ(count("wait"), 0);  // drawing between the reads is work, not waiting
    user_testing::set_virtual_clock(1);
}

class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Clearing the folder
        // first matters because the test counts every .png in it.
        dir_ = std::filesystem::temp_directory_path() / ("mirovant-run-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        setenv("MIROVANT_SNAPSHOT_DIR", dir_.c_str(), 1);
        setenv("MIROVANT_SNAPSHOT_EVERY", "1000", 1);
        setenv("MIROVANT_RUN_FOR", "3", 1);
        // The variables must be set before this reload, which picks them up for the run.
        platform::reload_layer_settings();
        user_testing::reset(16, 16, 8, 10);
    }
    void TearDown() override {
        backend::shutdown();
        unsetenv("MIROVANT_SNAPSHOT_DIR");
        unsetenv("MIROVANT_SNAPSHOT_EVERY");
        unsetenv("MIROVANT_RUN_FOR");
        // Reloads once the variables are gone, so that later tests in this process do not inherit
        // the snapshots or the run time.
        platform::reload_layer_settings();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(HeadlessRun, SnapshotsOnTheClockThenQuitsAfterTheRunTime) {
    backend::begin_program_run();
    EXPECT_EQ(gdi_testing::screen_colour(0, 0), GetSysColor(COLOR_BACKGROUND));  // the desktop colour
    MSG m;
    int32_t quit_at = -1;
    // The bound makes a run that never quits fail instead of hang: quit_at stays -1 and the check
    // against 3000 catches it.
    for (int i = 0; i < 100000 && quit_at < 0; ++i) {
        int32_t now = crt::clock_ms();
        if (PeekMessage(&m, 0, 0, 0, PM_REMOVE) && m.message == WM_QUIT) quit_at = now;
    }
    // A run time of 3 seconds is 3000 on this millisecond clock; the quit may come up to 200 ms
    // late.
    EXPECT_GE(quit_at, 3000);
    EXPECT_LT(quit_at, 3200);
    backend::end_program_run();
    int snapshots = 0;
    for (auto& f : std::filesystem::directory_iterator(dir_)) snapshots += f.path().extension() == ".png";
    EXPECT_EQ(snapshots, 4);  // after about 1, 2 and 3 seconds, and the last one
    EXPECT_TRUE(std::filesystem::exists(dir_ / "snapshot-final.png"));
}

}  // namespace
