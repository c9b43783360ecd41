// Pictures: decoding one card picture, loading it again through the cache, and
// a whole battle played headless (the integration script of a battle from the
// title back to the menu), with the decodes and cache hits it makes.  The
// battle's time is also given in units of one decode measured in the same
// run, so that the figures hold on a noisy machine.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/bitmap.h"
#include "script/driver.h"
#include "script/script.h"

namespace fs = std::filesystem;

namespace {

fs::path gamefolder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "game";
}

fs::path cardpicture() { return gamefolder() / "image" / "c002.dat"; }
fs::path slotpicture() {
    for (const auto& e : fs::directory_iterator(gamefolder() / "image"))
        if (e.path().filename().string().rfind("d", 0) == 0) return e.path();
    return cardpicture();
}

double onedecode_ns = 0;  // the reference unit, from BM_decode

void BM_decode(benchmark::State& state) {
    const fs::path file = slotpicture();
    for (auto _ : state) benchmark::DoNotOptimize(platform::loadbitmap(file));
    state.SetLabel(file.filename().string());
}
BENCHMARK(BM_decode)->Unit(benchmark::kMicrosecond);

void BM_loadpicture_cached(benchmark::State& state) {
    const fs::path file = slotpicture();
    platform::LoadPicture(file);
    for (auto _ : state) benchmark::DoNotOptimize(platform::LoadPicture(file));
}
BENCHMARK(BM_loadpicture_cached)->Unit(benchmark::kMicrosecond);

// range(0): 1 with the picture cache, 0 without (every load decodes).
void BM_wholebattle(benchmark::State& state) {
    platform::picturecachebudget(state.range(0) ? platform::DefaultPictureBudget : 0);
    // Reference: the time of one decode, taken now.
    {
        const fs::path file = slotpicture();
        auto t0 = std::chrono::steady_clock::now();
        const int n = 200;
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(platform::loadbitmap(file));
        onedecode_ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / n;
    }
    std::ifstream in(std::string(BRIMLOCK_SOURCE_DIR) + "/tests/integration/whole_battle.txt", std::ios::binary);
    const std::vector<script::Command> commands = script::parse(in);
    const fs::path work = fs::temp_directory_path() / ("brimlock-picture-bench-" + std::to_string(::getpid()));
    fs::create_directories(work);
    const fs::path was = fs::current_path();
    fs::current_path(work);
    std::uint64_t decodes = 0, hits = 0;
    std::size_t held = 0;
    double total_ns = 0;
    for (auto _ : state) {
        platform::clearpicturecache();
        const auto before = platform::picturestats();
        auto t0 = std::chrono::steady_clock::now();
        std::ostringstream out;
        {
            script::Driver driver(out, gamefolder());
            if (driver.run(commands) != 0) state.SkipWithError("the battle script failed");
        }
        total_ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
        const auto after = platform::picturestats();
        decodes += after.decodes - before.decodes;
        hits += after.hits - before.hits;
        held = after.bytes;
    }
    fs::current_path(was);
    platform::picturecachebudget(platform::DefaultPictureBudget);
    fs::remove_all(work);
    const double n = double(state.iterations());
    state.counters["decodes"] = double(decodes) / n;
    state.counters["loads"] = double(decodes + hits) / n;
    state.counters["cache_MB"] = double(held) / (1 << 20);
    state.counters["in_decodes"] = total_ns / n / onedecode_ns;
}
BENCHMARK(BM_wholebattle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

}  // namespace
