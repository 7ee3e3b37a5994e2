#include "platform/store/SaveStore.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

struct BenchPet {
    std::string name;
    int level = 1;
    double happiness = 0;
    std::vector<int> toys;
    JSON_FIELDS(name, level, happiness, toys)
};

struct BenchProgress {
    long money = 0;
    std::map<std::string, BenchPet> pets;
    JSON_FIELDS(money, pets)
};

// About 50 KB once written.
BenchProgress FiftyKilobytes() {
    BenchProgress progress;
    progress.money = 123456789;
    for (int i = 0; i < 110; ++i) {
        BenchPet pet{"pet number " + std::to_string(i), i, i * 0.37, {}};
        for (int t = 0; t < 10; ++t) {
            pet.toys.push_back(i * 10 + t);
        }
        progress.pets.emplace("p" + std::to_string(i), pet);
    }
    return progress;
}

// A temporary data folder for the length of one benchmark.
class BenchFolder {
public:
    BenchFolder() { platform::SaveStore::SetDataFolder(folder_.Path()); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder() { platform::SaveStore::Reset(); }

private:
    testing_support::TempDir folder_{"brakmoor-bench"};
};

const std::string File = "Bench/Progress.sav";

void BM_SaveStoreWrite50K(benchmark::State& state) {
    BenchFolder folder;
    const BenchProgress progress = FiftyKilobytes();
    for (auto _ : state) {
        platform::SaveStore::Save("progress", progress, File);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(platform::SaveStore::FullPath(File))));
}
BENCHMARK(BM_SaveStoreWrite50K)->Unit(benchmark::kMillisecond);

void BM_SaveStoreRead50K(benchmark::State& state) {
    BenchFolder folder;
    platform::SaveStore::Save("progress", FiftyKilobytes(), File);
    for (auto _ : state) {
        BenchProgress loaded = platform::SaveStore::Load("progress", File, BenchProgress{});
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(platform::SaveStore::FullPath(File))));
}
BENCHMARK(BM_SaveStoreRead50K)->Unit(benchmark::kMillisecond);

} // namespace
