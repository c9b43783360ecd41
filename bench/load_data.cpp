// Loading both data files, as start-up and every battle load do.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/datafiles.h"
#include "runtime/text.h"

namespace fs = std::filesystem;

namespace {

// A program folder with a full card0.dat (999 abilities) and unit.dat (584 cards).
struct Fixture {
    // The process id in the name keeps runs at the same time out of each other's folder.
    fs::path dir;
    Fixture() {
        dir = fs::temp_directory_path() / ("brimlock-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::string card0, unit;
        for (int a = 1; a <= 999; ++a) {
            card0 += std::to_string(a) + ",\"アビリティ" + std::to_string(a) + "\",\"敵単体に炎属性の魔法攻撃、" +
                     "威力は使用者のＡＴに比例する\"\r\n";
            // Twelve values per ability, each 0 to 39, the last one closing the line instead of
            // taking a comma: ability 999 ends with (6993 + 11) % 40 = 4.
            for (int c = 0; c <= 11; ++c) card0 += std::to_string((a * 7 + c) % 40) + (c < 11 ? "," : "\r\n");
        }
        card0 += "0\r\n";
        for (int id = 1; id <= 584; ++id) {
            int kinds[] = {0, 1, 2, 3, 4, 9};
            int kind = kinds[id % 6];
            unit += std::to_string(id) + "," + std::to_string(kind) + "," + std::to_string(id % 300) + ",\"カード" +
                    std::to_string(id) + "\",\"このカードの説明文。場に出たとき、味方全体のＨＰを回復する\"\r\n";
            for (int v = 0; v < 32; ++v) {
                // Cards of kinds 2, 3 and 4 hold an empty quoted string in 13 of their 32 fields,
                // 18 to 29 and 31. Card 584 is one of them: 584 % 6 = 2 picks kind 2.
                bool dropped = (kind == 2 || kind == 3 || kind == 4) && ((v >= 18 && v <= 29) || v == 31);
                unit += dropped ? std::string("\"\"") : std::to_string((id + v) % 50);
                unit += v < 31 ? "," : "\r\n";
            }
        }
        unit += "0\r\n";
        // Each temporary stream closes at the end of its statement, so the file is complete before
        // a reader opens it; binary mode keeps the line ends as built.
        std::ofstream(dir / "card0.dat", std::ios::binary) << rt::tocp932(card0);
        std::ofstream(dir / "unit.dat", std::ios::binary) << rt::tocp932(unit);
    }
    ~Fixture() { fs::remove_all(dir); }
};

// Built on the first call and shared by the three benchmarks; its destructor deletes the folder
// when the program exits normally.
const Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_readcard0(benchmark::State& state) {
    auto m = std::make_unique<data::Module1>();
    for (auto _ : state) {
        data::readcard0(*m, fixture().dir);
        benchmark::DoNotOptimize(m->abilitydata(999, 11));
    }
}
BENCHMARK(BM_readcard0);

void BM_readunit(benchmark::State& state) {
    auto m = std::make_unique<data::Module1>();
    for (auto _ : state) {
        data::readunit(*m, fixture().dir);
        benchmark::DoNotOptimize(m->carddata(584, 33));
    }
}
BENCHMARK(BM_readunit);

// The tables are made anew in each pass, so their allocation and release count in the time, unlike
// in the two benchmarks above.
void BM_startup_both(benchmark::State& state) {
    for (auto _ : state) {
        auto m = std::make_unique<data::Module1>();
        data::readcard0(*m, fixture().dir);
        data::readunit(*m, fixture().dir);
        benchmark::DoNotOptimize(m->carddata(1, 32));
    }
}
BENCHMARK(BM_startup_both);

}  // namespace
