// Constructing a design (the base parameters and the design's own), as the scheduler does at
// every design change, on the saver's screen at both depths: per design and the mean of
// the 27, goal under 60 us each. A design that draws nothing under "-v N" is built again at
// every tick, so its construction is the whole cost of such a tick.
#include <benchmark/benchmark.h>

#include <string>

#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"
#include "designs/design_catalogue.h"
#include "support/goal_report.h"
#include "support/saver_run.h"
#include "utility/random.h"

namespace {

constexpr int16_t kDesigns = 27;
constexpr double kGoalUs = 60;

// The saver window with its first design put aside, and a spread that lives on, so that
// every construction measured is a design's alone.
struct Construction {
    explicit Construction(int16_t depth) : run(depth) {
        delete swin->current_saver;
        swin->current_saver = nullptr;
        swin->shrink_panes = 0;
        spread_life = 1000000000;
    }
    bench::SaverRun run;
};

// Each iteration builds and deletes one design; the run's generator goes on, so that the
// iterations see many different pictures.
void BM_Construct(benchmark::State& state) {
    const int16_t design = int16_t(state.range(0));
    Construction c(int16_t(state.range(1)));
    run_rand().set_seed(4242);
    for (auto _ : state) {
        Saver* s = make_design(design);
        if (!s) {
            state.SkipWithError("design not built");
            break;
        }
        delete s;
    }
}
BENCHMARK(BM_Construct)->ArgsProduct({benchmark::CreateDenseRange(1, kDesigns, 1), {8, 24}})->Unit(benchmark::kMicrosecond);

// One iteration builds each of the 27 designs once; the counter is the time per design.
void BM_ConstructEach(benchmark::State& state) {
    Construction c(int16_t(state.range(0)));
    run_rand().set_seed(4242);
    for (auto _ : state)
        for (int16_t d = 1; d <= kDesigns; ++d) delete make_design(d);
    state.counters["us_per_design"] =
        benchmark::Counter(double(state.iterations()) * kDesigns * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ConstructEach)->Arg(8)->Arg(24)->Unit(benchmark::kMicrosecond);

std::string name(int16_t design, int16_t depth) {
    return "BM_Construct/" + std::to_string(design) + "/" + std::to_string(depth);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_goals(argc, argv, "Design construction", [](bench::GoalReporter& r) {
        for (int16_t depth : {8, 24}) {
            for (int16_t d = 1; d <= kDesigns; ++d) {
                const std::string what = "design " + std::to_string(d) + ", depth " + std::to_string(depth);
                r.limit(what.c_str(), name(d, depth), kGoalUs, "us");
            }
            const std::string what = "mean of the 27 designs, depth " + std::to_string(depth);
            r.counter_limit(what.c_str(), "BM_ConstructEach/" + std::to_string(depth), "us_per_design", kGoalUs, "us");
        }
    });
}
