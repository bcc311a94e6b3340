// Choosing and starting the presenter.
#include "platform/backend/presenter.h"

#include <cstdio>
#include <cstdlib>

#include "platform/layer_settings.h"

namespace backend {
namespace {

std::unique_ptr<Presenter> current;
// True while start() runs and current is still null, so that ensure_started, called from a
// presenter's own start, does not start a second one.
bool starting = false;

bool display_available() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (w && *w);
}

std::unique_ptr<Presenter> start() {
    platform::Backend kind = platform::layer_settings().backend;
    // Auto falls back to the headless presenter silently; only an explicit choice of SDL prints
    // the message.
    if (kind == platform::Backend::Sdl || (kind == platform::Backend::Auto && display_available())) {
        if (auto sdl = make_sdl_presenter()) return sdl;
        if (kind == platform::Backend::Sdl)
            std::fputs("mirovant: no SDL2 window could be opened; running headless\n", stderr);
    }
    return make_headless_presenter();
}

}  // namespace

Presenter& presenter() {
    if (!current) {
        starting = true;
        current = start();
        starting = false;
    }
    return *current;
}

bool started() { return current != nullptr; }

void ensure_started() {
    if (!current && !starting) presenter();
}

void begin_program_run() { presenter().begin_run(); }

// end_run comes before the presenter is destroyed, as the headless one writes its last snapshot
// there.
void end_program_run() {
    if (current) current->end_run();
    shutdown();
}

void shutdown() { current.reset(); }

void install(std::unique_ptr<Presenter> presenter) { current = std::move(presenter); }

}  // namespace backend
