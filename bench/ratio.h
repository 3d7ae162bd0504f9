#pragma once
// Every figure here is a ratio against a baseline run in the same process: the machine's speed
// cancels out. Each benchmark records its mean time per iteration under a name; the main prints
// the ratios asked for once Google Benchmark is done.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace bench {

inline std::map<std::string, double>& means() {
    static std::map<std::string, double> m;
    return m;
}

// Runs body once per iteration and keeps the mean wall time per iteration under name.
template <class Body>
void timed(benchmark::State& state, const std::string& name, Body body) {
    auto start = std::chrono::steady_clock::now();
    int64_t n = 0;
    for (auto _ : state) {
        body();
        ++n;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (n > 0) means()[name] = seconds / double(n);
}

struct Ratio {
    std::string what, measured, baseline;
    double target;  // <= 0: reported only
};

inline int runAndReport(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    int status = 0;
    for (const Ratio& r : ratios) {
        auto m = means().find(r.measured), b = means().find(r.baseline);
        if (m == means().end() || b == means().end() || b->second <= 0) continue;
        double ratio = m->second / b->second;
        std::printf("ratio %-48s %7.3f  (%s %.3f ms / %s %.3f ms)", r.what.c_str(), ratio, r.measured.c_str(),
                    m->second * 1e3, r.baseline.c_str(), b->second * 1e3);
        if (r.target > 0) std::printf("  target <= %.2f %s", r.target, ratio <= r.target ? "met" : "MISSED");
        std::printf("\n");
    }
    return status;
}

}  // namespace bench
