// The headless presenter: the screen stays in memory and input comes only from tests. In a
// program run it starts the screen with the desktop colour, writes a PNG snapshot every
// MIROVANT_SNAPSHOT_EVERY ms of clock time into MIROVANT_SNAPSHOT_DIR (and a last one when
// the run ends), and after MIROVANT_RUN_FOR seconds of clock time posts the quit message;
// a program that has not ended ten clock seconds later is ended.
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/backend/desktop_image.h"
#include "platform/backend/presenter.h"
#include "platform/gdi/png_writer.h"
#include "platform/gdi/screen.h"
#include "platform/layer_settings.h"
#include "platform/user/clock_control.h"
#include "platform/win16.h"

namespace backend {
namespace {

constexpr int32_t grace_ms = 10000;

class HeadlessPresenter : public Presenter {
public:
    HeadlessPresenter() { gdi::screen_width(); }

    const char* name() const override { return "headless"; }
    void poll() override {}
    void wait(uint32_t timeout_us) override {
        if (!waits_in_real_time() || !timeout_us) return;
        timespec ts{time_t(timeout_us / 1000000), long(timeout_us % 1000000) * 1000};
        nanosleep(&ts, nullptr);
    }
    void present() override {}
    void set_cursor(Cursor) override {}
    void warp_cursor(int16_t, int16_t) override {}
    bool waits_in_real_time() const override { return !clock_control::is_virtual(); }

    void begin_run() override {
        const platform::LayerSettings& s = platform::layer_settings();
        running_ = true;
        fill_desktop();
        dir_ = s.snapshot_dir;
        every_ = int32_t(s.snapshot_every_ms ? s.snapshot_every_ms : 5000);
        int32_t now = clock_control::peek_ms();
        next_snapshot_ = dir_.empty() ? INT32_MAX : now + every_;
        end_ = s.run_for_s >= uint32_t(INT32_MAX / 1000 - grace_ms) ? INT32_MAX - grace_ms
                                                                    : now + int32_t(s.run_for_s * 1000);
        if (!dir_.empty()) mkdir(dir_.c_str(), 0755);
    }

    int32_t next_clock_event() const override {
        if (!running_) return INT32_MAX;
        int32_t end = quit_posted_ ? end_ + grace_ms : end_;
        return next_snapshot_ < end ? next_snapshot_ : end;
    }

    void on_clock(int32_t ms) override {
        if (!running_) return;
        if (ms >= next_snapshot_) {
            snapshot(std::to_string(ms));
            while (next_snapshot_ <= ms) next_snapshot_ += every_;
        }
        if (ms >= end_ && !quit_posted_) {
            quit_posted_ = true;
            PostQuitMessage(0);
        } else if (quit_posted_ && ms >= end_ + grace_ms) {
            std::fputs("mirovant: the headless run did not end after its quit message; ending it\n", stderr);
            end_run();
            std::exit(0);
        }
    }

    void end_run() override {
        if (running_ && !dir_.empty()) snapshot("final");
        running_ = false;
    }

private:
    void snapshot(const std::string& label) {
        std::string name = label;
        if (label != "final") name = std::string(8 - std::min<size_t>(8, label.size()), '0') + label;
        std::string path = dir_ + "/snapshot-" + name + ".png";
        if (!gdi::save_screen_png(path.c_str()))
            std::fprintf(stderr, "mirovant: cannot write the snapshot %s\n", path.c_str());
    }

    void fill_desktop() {
        int32_t w = gdi::screen_width(), h = gdi::screen_height();
        std::vector<uint32_t> pixels = desktop_colour_image(w, h);
        gdi::load_screen_xrgb(pixels.data(), w * 4);
    }

    bool running_ = false;
    bool quit_posted_ = false;
    std::string dir_;
    int32_t every_ = 5000;
    int32_t next_snapshot_ = INT32_MAX;
    int32_t end_ = INT32_MAX;
};

}  // namespace

std::unique_ptr<Presenter> make_headless_presenter() { return std::make_unique<HeadlessPresenter>(); }

}  // namespace backend
