// Presenting one 1920x1080 frame at depth 8 and 24 (goal: under 4 ms). With an X display
// (run it under xvfb-run -s "-screen 0 1920x1080x24") the SDL2 presenter shows the frame in
// its window; without one only the conversion of the screen for a presenter is measured.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/backend/presenter.h"
#include "platform/gdi/screen.h"
#include "platform/layer_settings.h"
#include "platform/testing.h"
#include "platform/win16.h"

namespace {

void fill_pattern() {
    std::vector<uint32_t> image(1920 * 1080);
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
    gdi::load_screen_xrgb(image.data(), 1920 * 4);
}

void BM_ConvertScreen(benchmark::State& state) {
    gdi::init_screen(1920, 1080, int16_t(state.range(0)));
    fill_pattern();
    std::vector<uint32_t> out(1920 * 1080);
    for (auto _ : state) {
        gdi::screen_to_xrgb(out.data(), 1920 * 4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConvertScreen)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);

void BM_PresentSdl(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display");
        return;
    }
    setenv("MIROVANT_BACKEND", "sdl", 1);
    setenv("MIROVANT_SCREEN", "1920x1080", 1);
    setenv("MIROVANT_DEPTH", state.range(0) == 24 ? "24" : "8", 1);
    platform::reload_layer_settings();
    backend::shutdown();
    backend::Presenter& p = backend::presenter();
    fill_pattern();
    p.present();  // the window opens on the first present
    for (auto _ : state) p.present();
    backend::shutdown();
}
BENCHMARK(BM_PresentSdl)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
