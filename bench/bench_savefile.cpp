// Writing and reading the save of a full 500 x 100 mine: 50,000 pairs in each
// of the two dictionaries, as a game in progress saves after every sale.

#include <benchmark/benchmark.h>

#include "engine/StandInServices.h"
#include "persistence/PlayerInfoFile.h"

// The services a benchmark does not install itself.
engine::StandInServices standIns;

namespace {

playerDataStore FullGame() {
    playerDataStore r;
    constexpr int kRows = 500, kCols = 100;
    for (int k = 0; k < kRows * kCols; ++k) {
        r.gridData.Add(k, (7 * k + k / kCols) % 13);
        r.gridColorData.Add(k, (3 * k + 1) % 5);
    }
    r.MineStoreValue = std::vector<std::int32_t>(16, 3);
    for (int m = 0; m < 36; ++m) r.missionList.Add(m);
    r.healthCapacityStr = 80.5f;
    return r;
}

void BM_WriteSave(benchmark::State& state) {
    const playerDataStore game = FullGame();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto file = EncodePlayerInfo(game);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteSave)->Unit(benchmark::kMillisecond);

void BM_ReadSave(benchmark::State& state) {
    const auto file = EncodePlayerInfo(FullGame());
    for (auto _ : state) {
        std::string error;
        auto record = DecodePlayerInfo(file, error);
        if (!record) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMillisecond);

}  // namespace
