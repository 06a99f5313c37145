// The mine's two big jobs: scattering a new game's contents over the real
// 500 x 100 configuration, and one staged step of the grid build (10 rows of
// 100 tiles, each plain data in its row object) and of the tile set-up pass. Aims: the placement
// well under 50 ms, a step well under 5 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/StandInServices.h"
#include "world/MineConfig.h"
#include "world/MineData.h"
#include "world/MineTileTemplate.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"

// The services a benchmark does not install itself.
engine::StandInServices standIns;

namespace {

const MineConfig& RealConfig() {
    static const MineConfig config = [] {
        std::string error;
        auto c = MineConfig::Load(std::string(MOLTRAX_ASSET_DIR) + "/config/mine.json", &error);
        if (!c) {
            engine::log::Error(error);
            std::abort();
        }
        return *c;
    }();
    return config;
}

// A scene with the real mine's grid builder (not yet started) and mine lists.
struct Mine {
    engine::Scene scene{11};
    NewGridSpawner* spawner = nullptr;
    MineData* data = nullptr;

    Mine() {
        const MineConfig& config = RealConfig();
        MineTileTemplate::Register(scene.prefabs(), config.tile);
        engine::GameObject& rows = scene.CreateObject("gridRowsContainer");
        rows.AddComponent<NewGridRowContainer>();
        spawner = &scene.CreateObject("NewGridSpawner").AddComponent<NewGridSpawner>();
        config.Apply(*spawner);
        spawner->gridRowsContainer = rows.id();
        data = &scene.CreateObject("MineData").AddComponent<MineData>();
        config.Apply(*data);
    }
};

void BM_NewGamePlacement(benchmark::State& state) {
    Mine mine;
    const std::size_t tiles = 500 * 100;
    for (auto _ : state) {
        mine.data->mineTileNo.assign(tiles, 0);
        mine.data->MineIndexSet();
        benchmark::DoNotOptimize(mine.data->mineTileNo.data());
    }
    state.counters["placed"] = static_cast<double>(mine.data->mineListIndex.size());
}
BENCHMARK(BM_NewGamePlacement)->Unit(benchmark::kMillisecond);

// One frame that runs one building step: rows rowCount .. rowCount + 9.
void BM_GridBuildStep(benchmark::State& state) {
    engine::Prefs prefs("");
    engine::ScopedCurrent<engine::Prefs> installed(prefs);
    std::unique_ptr<Mine> mine;
    for (auto _ : state) {
        if (!mine || mine->spawner->rowCount >= mine->spawner->GridRows) {
            state.PauseTiming();
            mine.reset();
            mine = std::make_unique<Mine>();
            mine->scene.Step(0);     // rows 0-9
            mine->scene.Step(0.29);  // the first step is due at 0.3 s
            state.ResumeTiming();
            mine->scene.Step(0.02);
            continue;
        }
        mine->scene.Step(0.11);
    }
    state.counters["tiles"] = static_cast<double>(mine->spawner->totalIndex);
}
BENCHMARK(BM_GridBuildStep)->Unit(benchmark::kMillisecond);

// One frame of the set-up pass: 10 rows of tiles set up from the mine lists.
void BM_TileSetUpStep(benchmark::State& state) {
    engine::Prefs prefs("");
    engine::ScopedCurrent<engine::Prefs> installed(prefs);
    Mine mine;
    for (int i = 0; i < 50 && !mine.spawner->isGridBuilt(); ++i) mine.scene.Step(i == 0 ? 0 : 0.11);
    mine.data->mineTileNo.assign(500 * 100, 0);
    mine.data->mineColorIndex.assign(500 * 100, 0);
    mine.data->MineIndexSet();
    for (auto _ : state) {
        if (mine.spawner->rowCount >= mine.spawner->GridRows - 10) {
            state.PauseTiming();
            mine.spawner->SetGameData();
            mine.scene.Step(0.07);
            state.ResumeTiming();
            mine.scene.Step(0.02);
            continue;
        }
        mine.scene.Step(0.1);
    }
}
BENCHMARK(BM_TileSetUpStep)->Unit(benchmark::kMillisecond);

}  // namespace
