// How long the saver goes between two message checks (PeekMessage, GetMessage, WaitMessage)
// while each design draws: the saver window on the headless screen of 1920x1080 at both
// depths on the real clock, each design forced in turn and run through the program's
// message loop for a while (MIROVANT_GAP_SECONDS, default 1 s). A key waits at most one
// gap before the saver notices it; goal: no gap over 20 ms. Per design and depth the
// worst gap, and the gap that 99% of the running time lies in shorter gaps than (the wait
// of a key pressed at a random moment, 99 times in 100).
//
// Gaps are measured in the thread's processor time: the layer's waits for the clock's
// next tick or for input end as soon as input arrives, and the time the machine gives to
// other programs is not the saver's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iterator>
#include <cstdlib>
#include <string>

#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "platform/testing.h"
#include "platform/win16.h"
#include "support/goal_report.h"
#include "support/saver_run.h"
#include "winlayer/app.h"

namespace {

constexpr int16_t kDesigns = 27;
constexpr double kGoalMs = 20;

// The thread's processor time in nanoseconds.
int64_t busy_ns() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The gaps seen since the last clear: the time spent in gaps of each length (buckets 2%
// apart from 1 us on; shorter gaps, the checks of a busy wait, in the first) and the
// longest.
class Gaps {
public:
    static Gaps& gaps() {
        static Gaps g;
        return g;
    }
    void clear() {
        std::fill(std::begin(time_), std::end(time_), 0.0);
        worst_ = 0;
        last_ = busy_ns();
    }
    static void on_check() { gaps().add(busy_ns()); }

    double worst_ms() const { return worst_ / 1e6; }
    // The gap length below which that share of the time spent in gaps lies.
    double time_share_ms(double share) const {
        double total = 0, below = 0;
        for (double t : time_) total += t;
        for (int b = 0; b < kBuckets; ++b) {
            below += time_[b];
            if (below >= share * total) return std::min(upper_ns(b), worst_) / 1e6;
        }
        return worst_ / 1e6;
    }

private:
    static constexpr int kBuckets = 1200;
    static double upper_ns(int b) { return 1000 * std::pow(1.02, b); }

    void add(int64_t now) {
        const double gap = double(now - last_);
        last_ = now;
        const int b = gap <= 1000 ? 0 : std::min(kBuckets - 1, int(std::ceil(std::log(gap / 1000) / std::log(1.02))));
        time_[b] += gap;
        worst_ = std::max(worst_, gap);
    }

    int64_t last_ = 0;
    double time_[kBuckets] = {};
    double worst_ = 0;
};

double run_seconds() {
    const char* v = std::getenv("MIROVANT_GAP_SECONDS");
    const double s = v ? std::atof(v) : 1.0;
    return s > 0 ? s : 1.0;
}

// One design at one depth: built as the scheduler builds it, then the message loop of the
// program (GetMessage and dispatch; every WM_PAINT is a tick) for the run's time. A picture
// that ends makes way for another of the same design.
void BM_MessageGaps(benchmark::State& state) {
    const int16_t design = int16_t(state.range(0));
    bench::SaverRun run(int16_t(state.range(1)), 7);
    app.main_window = swin;
    swin->forced_design = design;
    swin->next_saver();
    InvalidateRect(swin->hwnd, nullptr, FALSE);
    Gaps& gaps = Gaps::gaps();
    using Clock = std::chrono::steady_clock;
    const auto length = std::chrono::duration<double>(run_seconds());
    for (auto _ : state) {
        user_testing::set_message_check_hook(Gaps::on_check);
        gaps.clear();
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(length);
        MSG msg;
        while (Clock::now() < end && GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        user_testing::set_message_check_hook(nullptr);
    }
    app.main_window = nullptr;
    state.counters["worst_ms"] = gaps.worst_ms();
    state.counters["p99_ms"] = gaps.time_share_ms(0.99);
}
BENCHMARK(BM_MessageGaps)
    ->ArgsProduct({benchmark::CreateDenseRange(1, kDesigns, 1), {8, 24}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_goals(argc, argv, "Gaps between message checks", [](bench::GoalReporter& r) {
        for (int16_t depth : {8, 24})
            for (int16_t d = 1; d <= kDesigns; ++d) {
                const std::string name = "BM_MessageGaps/" + std::to_string(d) + "/" + std::to_string(depth) + "/iterations:1";
                const std::string what = "design " + std::to_string(d) + ", depth " + std::to_string(depth);
                r.counter_limit((what + ": worst gap").c_str(), name, "worst_ms", kGoalMs, "ms");
                r.counter_limit((what + ": 99% of the time").c_str(), name, "p99_ms", kGoalMs, "ms");
            }
    });
}
