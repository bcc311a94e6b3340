// The presenters: what shows the screen surface and brings input. The SDL2 presenter shows
// the screen in one borderless full-screen window (or a window of MIROVANT_SCREEN's size),
// or lone dialogs each in a window of its own; the headless one keeps the screen in memory,
// takes input only from tests, and in a headless program run writes PNG snapshots and ends
// the run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace backend {

enum class Cursor : uint8_t { Hidden, Arrow, IBeam, Wait, Cross, UpArrow, Size, SizeNWSE, SizeNESW, SizeWE, SizeNS };

// A top-level window's rectangle on the screen, and what tells that window from the others
// while it lives (its handle).
struct ViewPart {
    uint16_t key;
    int16_t x, y, w, h;
};

class Presenter {
public:
    virtual ~Presenter() = default;
    virtual const char* name() const = 0;
    // Hands the input that came since the last poll to USER.
    virtual void poll() = 0;
    // Blocks until input comes or timeout_us passes (returns at once when input waits).
    virtual void wait(uint32_t timeout_us) = 0;
    // Shows the screen surface as it is now.
    virtual void present() = 0;
    virtual void set_cursor(Cursor cursor) = 0;
    // Shows only these parts of the screen (the top-level windows, topmost first, when they
    // are dialogs alone on the screen), each in a window of its own at its place on the
    // display, over the display's own desktop; none shows the whole screen again.
    // Presenters without a window ignore it.
    virtual void set_view(const std::vector<ViewPart>&) {}
    virtual void warp_cursor(int16_t x, int16_t y) = 0;
    // Whether wait() passes real time (the headless presenter on a virtual clock does not).
    virtual bool waits_in_real_time() const = 0;
    // The clock time (ms) at which the presenter next wants on_clock, INT32_MAX for never.
    virtual int32_t next_clock_event() const { return INT32_MAX; }
    virtual void on_clock(int32_t) {}
    // The program's run begins (headless: snapshots and the end of the run are on) and ends
    // (a last snapshot).
    virtual void begin_run() {}
    virtual void end_run() {}
};

// The presenter in force, started on first use from the layer's settings (the SDL2 one when
// a display can be opened, else headless); its start makes the screen surface.
Presenter& presenter();
bool started();
// Starts the presenter unless it runs or is being started (what needs only the screen's
// size calls this: a presenter's start reads it too).
void ensure_started();

// The program's run (main): the headless run's snapshots and end are on between these.
void begin_program_run();
void end_program_run();

// Closes the presenter; the next use starts one anew (tests).
void shutdown();
// Puts a presenter of the test's own in force.
void install(std::unique_ptr<Presenter> presenter);

// Makers of the two presenters; null when SDL2 cannot show a window.
std::unique_ptr<Presenter> make_sdl_presenter();
std::unique_ptr<Presenter> make_headless_presenter();

}  // namespace backend
