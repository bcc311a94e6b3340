// The pump: polling the backend, pacing the presenter, timers, clock events of the
// headless run, and waiting instead of spinning.
#include "platform/user/pump.h"

#include <algorithm>
#include <climits>

#include "platform/backend/presenter.h"
#include "platform/gdi/screen.h"
#include "platform/user/clock_control.h"
#include "platform/user/timers.h"

namespace user::pump {
namespace detail {
int64_t next_poll_ns = 0;
bool empty_peek = false;
}  // namespace detail

namespace {

constexpr int64_t poll_interval_ns = 2000000;      // input at most every 2 ms
constexpr int64_t present_interval_ns = 16000000;  // the screen at most about 60 times a second
constexpr int64_t tight_gap_ns = 2000;             // clock reads this close are a busy wait...
constexpr int tight_reads_to_wait = 200;           // ...once this many follow one another
constexpr uint32_t longest_wait_us = 50000;

uint32_t shown_generation = 0;
bool shown_once = false;
int64_t last_present_ns = INT64_MIN / 2;
bool in_pump = false;

uint32_t generation_at_read = 0;
int64_t last_read_ns = INT64_MIN / 2;
int tight_reads = 0;

int64_t precise_ns() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void present(int64_t now) {
    backend::presenter().present();
    shown_generation = gdi::screen_generation();
    shown_once = true;
    last_present_ns = now;
}

bool screen_changed() { return !shown_once || gdi::screen_generation() != shown_generation; }

void clock_events(backend::Presenter& p) {
    int32_t ms = clock_control::peek_ms();
    if (ms >= p.next_clock_event()) p.on_clock(ms);
}

// Blocks until the run-time clock's next tick (or input): nothing the program can see
// changes before then.
void wait_for_tick() {
    present_if_changed();
    uint32_t us = std::min(clock_control::us_to_next_tick(), longest_wait_us);
    if (us) backend::presenter().wait(us);
    detail::poll();
}

}  // namespace

void detail::poll() {
    if (in_pump) return;
    in_pump = true;
    int64_t now = coarse_ns();
    next_poll_ns = now + poll_interval_ns;
    backend::Presenter& p = backend::presenter();
    p.poll();
    check_timers(clock_control::peek_ms());
    clock_events(p);
    if (screen_changed() && now - last_present_ns >= present_interval_ns) present(now);
    in_pump = false;
}

void on_clock_read() {
    poll_if_due();
    if (in_pump) return;
    if (clock_control::is_virtual()) {
        in_pump = true;
        clock_events(backend::presenter());
        in_pump = false;
        return;
    }
    int64_t now = precise_ns();
    uint32_t generation = gdi::screen_generation();
    bool tight = detail::empty_peek && generation == generation_at_read && now - last_read_ns < tight_gap_ns;
    detail::empty_peek = false;
    generation_at_read = generation;
    tight_reads = tight ? tight_reads + 1 : 0;
    if (tight_reads >= tight_reads_to_wait) {
        wait_for_tick();
        now = precise_ns();
    }
    last_read_ns = now;
}

void wait_for_input() {
    present_if_changed();
    backend::Presenter& p = backend::presenter();
    int32_t now = clock_control::peek_ms();
    int64_t ms = longest_wait_us / 1000;
    int32_t timer = ms_to_next_timer(now);
    if (timer >= 0) ms = std::min<int64_t>(ms, timer);
    ms = std::clamp<int64_t>(int64_t(p.next_clock_event()) - now, 0, ms);
    p.wait(uint32_t(ms * 1000));
    if (clock_control::is_virtual()) clock_control::advance(uint32_t(std::max<int64_t>(ms, 1)));
    detail::poll();
}

void present_if_changed() {
    if (screen_changed() && !in_pump) present(detail::coarse_ns());
}

void reset() {
    detail::next_poll_ns = 0;
    detail::empty_peek = false;
    shown_once = false;
    last_present_ns = INT64_MIN / 2;
    tight_reads = 0;
}

}  // namespace user::pump
