// The run-time clock (18.2 ticks a second since the program started), the millisecond
// clock derived from it and the calendar; real by default, virtual when the layer's
// settings or a test ask for it. Every read also gives the pump its chance to poll input,
// present the screen and wait when the program only polls.
#include "platform/win16/clock.h"

#include <ctime>
#include <cstdio>

#include "platform/layer_settings.h"
#include "platform/user/clock_control.h"
#include "platform/user/pump.h"
#include "platform/win16/convert.h"

namespace {

constexpr int32_t default_virtual_calendar = 946728000;  // 1 January 2000, 12:00 UTC

struct ClockState {
    bool configured = false;
    bool virtual_on = false;
    uint32_t step_ms = 1;
    int64_t virtual_ms = 0;
    int32_t virtual_calendar = default_virtual_calendar;
    int64_t start_us = 0;
};

ClockState state;

int64_t monotonic_us() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

ClockState& configured() {
    if (!state.configured) {
        state.configured = true;
        state.start_us = monotonic_us();
        const platform::LayerSettings& s = platform::layer_settings();
        state.virtual_on = s.virtual_clock;
        state.step_ms = s.clock_step_ms;
    }
    return state;
}

// Elapsed microseconds of the clock in force; a virtual read first takes its step.
int64_t elapsed_us(bool advance) {
    ClockState& c = configured();
    if (c.virtual_on) {
        if (advance) c.virtual_ms += c.step_ms;
        return c.virtual_ms * 1000;
    }
    return monotonic_us() - c.start_us;
}

// Ticks in elapsed microseconds: 18.2 per second, counted in whole ticks.
int32_t ticks_of(int64_t us) { return int32_t((us / 1000) * 182 / 10000); }

int32_t read_ticks() {
    int32_t ticks = ticks_of(elapsed_us(true));
    user::pump::on_clock_read();
    return ticks;
}

int32_t calendar_now(bool advance) {
    ClockState& c = configured();
    if (c.virtual_on) return c.virtual_calendar + int32_t(elapsed_us(advance) / 1000000);
    return int32_t(::time(nullptr));
}

bool to_local(const int32_t* t, std::tm& out) {
    if (!t || *t < 0) return false;
    std::time_t tt = *t;
    return localtime_r(&tt, &out) != nullptr;
}

}  // namespace

namespace clock_control {

void set_virtual(bool on, uint32_t step_ms) {
    ClockState& c = configured();
    c.virtual_on = on;
    c.step_ms = step_ms;
    c.virtual_ms = 0;
    c.virtual_calendar = default_virtual_calendar;
    c.start_us = monotonic_us();
}

bool is_virtual() { return configured().virtual_on; }

void advance(uint32_t ms) {
    ClockState& c = configured();
    if (c.virtual_on) c.virtual_ms += ms;
}

int32_t peek_ms() { return crt::ticks_to_ms(ticks_of(elapsed_us(false))); }

uint32_t us_to_next_tick() {
    if (is_virtual()) return 0;
    int64_t us = elapsed_us(false);
    int64_t next_tick = ticks_of(us) + 1;
    // The first whole millisecond at which ticks_of reaches next_tick.
    int64_t next_ms = (next_tick * 10000 + 181) / 182;
    int64_t wait = next_ms * 1000 - us;
    return wait > 0 ? uint32_t(wait) : 0;
}

void set_virtual_calendar(int32_t seconds) { configured().virtual_calendar = seconds; }

}  // namespace clock_control

namespace crt {

int32_t ticks_to_ms(int32_t ticks) { return ftoi32(double(ticks) * ms_per_clock); }

int32_t clock() { return read_ticks(); }

int32_t clock_ms() { return ticks_to_ms(read_ticks()); }

int32_t time(int32_t* t) {
    int32_t now = calendar_now(true);
    if (t) *t = now;
    return now;
}

tm* localtime(const int32_t* t) {
    static tm result;
    std::tm lt;
    if (!to_local(t, lt)) return nullptr;
    result = tm{int16_t(lt.tm_sec), int16_t(lt.tm_min), int16_t(lt.tm_hour), int16_t(lt.tm_mday),
                int16_t(lt.tm_mon),  int16_t(lt.tm_year), int16_t(lt.tm_wday), int16_t(lt.tm_yday),
                int16_t(lt.tm_isdst > 0 ? 1 : 0)};
    return &result;
}

char* ctime(const int32_t* t) {
    static const char days[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char months[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static char text[32];
    std::tm lt;
    if (!to_local(t, lt) || lt.tm_year + 1900 > 9999) return nullptr;
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d\n", days[lt.tm_wday],
                  months[lt.tm_mon], lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec,
                  lt.tm_year + 1900);
    return text;
}

}  // namespace crt

DWORD GetTickCount() { return DWORD(crt::clock_ms()); }
DWORD GetCurrentTime() { return GetTickCount(); }
