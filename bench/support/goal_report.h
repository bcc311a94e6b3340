// Shared by the benchmark programs: a console reporter that keeps each benchmark's time per
// iteration, and the lines printed after the run that set a path beside its yardstick (or
// beside a fixed limit) with its goal and "ok" or "short". Benchmarks measure; nothing here
// fails a build or a test.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The saver's real screen: every goal is measured at this size.
constexpr int kScreenW = 1920, kScreenH = 1080;

class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Single runs by name; with repetitions, the median stands for the benchmark.
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string name = r.run_name.str();
            const bool first = r.run_type == Run::RT_Iteration && !ns_.count(name);
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!first && !median) continue;
            ns_[name] = r.GetAdjustedRealTime() * scale(r.time_unit);
            for (const auto& [key, counter] : r.counters) counters_[name + ":" + key] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Nanoseconds per iteration of a benchmark, or a negative value when it did not run.
    double ns(const std::string& name) const {
        const auto it = ns_.find(name);
        return it == ns_.end() ? -1 : it->second;
    }
    double counter(const std::string& name, const std::string& key) const {
        const auto it = counters_.find(name + ":" + key);
        return it == counters_.end() ? -1 : it->second;
    }

    // yardstick time / our time, goal a lower bound (above 1: ours is faster).
    void ratio(const char* what, const std::string& ours, const std::string& yardstick, double goal) {
        const double a = ns(ours), b = ns(yardstick);
        if (a <= 0 || b <= 0) return;
        line(what, b / a, "x", ">=", goal, b / a >= goal);
    }
    // A time per iteration against an upper limit, in the unit given ("ns", "us" or "ms").
    void limit(const char* what, const std::string& ours, double goal, const char* unit) {
        const double a = ns(ours);
        if (a <= 0) return;
        const double v = a / unit_ns(unit);
        line(what, v, unit, "<", goal, v < goal);
    }
    // A value measured by the benchmark itself (a counter), against an upper limit.
    void counter_limit(const char* what, const std::string& ours, const std::string& key, double goal, const char* unit) {
        const double v = counter(ours, key);
        if (v < 0) return;
        line(what, v, unit, "<=", goal, v <= goal);
    }
    int shortfalls() const { return shortfalls_; }

private:
    void line(const char* what, double value, const char* unit, const char* rel, double goal, bool ok) {
        if (!ok) ++shortfalls_;
        std::printf("  %-58s %9.3f %-2s (goal %s %g) %s\n", what, value, unit, rel, goal, ok ? "ok" : "short");
    }
    static double unit_ns(const std::string& unit) {
        if (unit == "s") return 1e9;
        if (unit == "ms") return 1e6;
        if (unit == "us") return 1e3;
        return 1;
    }
    static double scale(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kSecond: return 1e9;
            case benchmark::kMillisecond: return 1e6;
            case benchmark::kMicrosecond: return 1e3;
            default: return 1;
        }
    }
    std::map<std::string, double> ns_;
    std::map<std::string, double> counters_;
    int shortfalls_ = 0;
};

// Runs the benchmarks named on the command line (all by default) and then prints the goals.
template <typename Goals>
int run_with_goals(int argc, char** argv, const char* title, Goals goals) {
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%s (1920x1080):\n", title);
    goals(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
