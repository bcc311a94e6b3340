// PeekMessage with nothing waiting, per call (goal: under 20 ns), as the drawing loops of
// the program call it: for the saver window, without removing.
#include <benchmark/benchmark.h>

#include "platform/testing.h"
#include "platform/win16.h"

namespace {

LRESULT proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

void BM_PeekMessageNothingWaiting(benchmark::State& state) {
    user_testing::reset(640, 480, 8);
    user_testing::set_real_clock();
    WNDCLASS wc{0, proc, 0, 0, 1, 0, 0, 0, nullptr, "Bench"};
    RegisterClass(&wc);
    HWND w = CreateWindow("Bench", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0, 1, nullptr);
    UpdateWindow(w);
    MSG m;
    for (auto _ : state) benchmark::DoNotOptimize(PeekMessage(&m, w, 0, 0, PM_NOREMOVE));
}
BENCHMARK(BM_PeekMessageNothingWaiting);

}  // namespace

BENCHMARK_MAIN();
