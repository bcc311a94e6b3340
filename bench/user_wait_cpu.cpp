// CPU time of a program that only waits on the clock for 5 seconds, polling the queue as
// the saver's hold does (goal: under 5 % of one core). Reports the share as cpu_percent.
#include <benchmark/benchmark.h>

#include <ctime>

#include "platform/testing.h"
#include "platform/win16.h"

namespace {

double seconds(clockid_t clock) {
    timespec ts;
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

void BM_WaitOnTheClock(benchmark::State& state) {
    user_testing::reset(640, 480, 8);
    user_testing::set_real_clock();
    MSG m;
    for (auto _ : state) {
        double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID), wall0 = seconds(CLOCK_MONOTONIC);
        int32_t t0 = crt::clock_ms();
        while (crt::clock_ms() - t0 <= int32_t(state.range(0)) && !PeekMessage(&m, 0, 0, 0, PM_NOREMOVE)) {
        }
        double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0, wall = seconds(CLOCK_MONOTONIC) - wall0;
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
    }
}
BENCHMARK(BM_WaitOnTheClock)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
