// Saving and loading the full game at 500, 1,000 and 2,000 rows of 100 tiles
// (the shipped mine is 500): SaveData (every owner's values copied into the
// record on the frame; the record encoded, the file written whole, the
// previous save checked and kept as the backup, on the writer thread), the
// encoding alone, and LoadData (the file read,
// every value handed to its owner, the mine lists and dictionaries rebuilt).
// Aim: a load at most twice a save, and growing no faster than the file.
// Also the file read alone, and a new game's saved state (TileListData,
// ending in its save).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "economy/MoneyManage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/StandInServices.h"
#include "hud/GuiManage.h"
#include "missions/MissionManage.h"
#include "persistence/PlayerInfoFile.h"
#include "persistence/SaveAndLoadData.h"
#include "vehicle/ActionEvents.h"
#include "vehicle/PlayerData.h"
#include "vehicle/VehicleRig.h"
#include "world/MineConfig.h"
#include "world/MineData.h"
#include "world/NewGridSpawner.h"

// The services a benchmark does not install itself.
engine::StandInServices standIns;

namespace {

namespace fs = std::filesystem;

// The shipped mine's configuration with `rows` rows.
MineConfig RealConfig(int rows) {
    std::string error;
    auto c = MineConfig::Load(std::string(MOLTRAX_ASSET_DIR) + "/config/mine.json", &error);
    if (!c) {
        engine::log::Error(error);
        std::abort();
    }
    c->GridRows = rows;
    return *c;
}

// A game scene with the real mine's size and bands, the owners of every saved
// value, and a new game already saved. The grid builder has no rows: building
// 50,000 tiles is the mine's benchmark, not the save's.
struct Game {
    engine::Prefs prefs{""};
    engine::ScopedCurrent<engine::Prefs> usePrefs{prefs};
    fs::path dir;
    engine::Scene scene{11};
    MineData* mine = nullptr;
    SaveAndLoadData* save = nullptr;

    explicit Game(int rows) {
        dir = fs::temp_directory_path() / ("moltrax-bench-saveload-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const MineConfig config = RealConfig(rows);
        config.Apply(scene.CreateObject("NewGridSpawner").AddComponent<NewGridSpawner>());
        mine = &scene.CreateObject("MineData").AddComponent<MineData>();
        config.Apply(*mine);
        scene.CreateObject("GuiManage").AddComponent<GuiManage>();
        scene.CreateObject("missions").AddComponent<MissionManage>().missionData.assign(40, 3);
        engine::GameObject& camera = scene.CreateObject("camera");
        engine::GameObject& player = VehicleRig::Create(scene, camera.id());
        player.transform().setPosition({-50, 50, 0});
        save = &scene.CreateObject("SaveAndLoadData").AddComponent<SaveAndLoadData>();
        config.Apply(*save);
        save->saveFile = dir / kPlayerInfoFileName;
        engine::log::SetLevel(engine::log::Level::Off);  // "no row container" and the like
        scene.Step(0);
        mine->GameStartAndLoad();  // a new game, saved
        engine::log::SetLevel(engine::log::Level::Warning);
        save->SaveData();  // and a backup of it
        save->FinishSaving();
    }
    ~Game() {
        fs::remove_all(dir);
        ActionEvents::Reset();
        MoneyManage::Reset();
    }
};

// What a save costs the frame it is made in: the record filled and handed to
// the writer thread (its encoding and writing are not timed).
void BM_SaveData(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.save->SaveData();
        state.PauseTiming();
        game.save->FinishSaving();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(game.save->saveFile));
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SaveData)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The writer thread's encoding of the record, the part of a save that grows
// with the mine (to set beside a load).
void BM_SaveEncode(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    const playerDataStore record = game.save->Record();
    for (auto _ : state) benchmark::DoNotOptimize(EncodePlayerInfo(record));
}
BENCHMARK(BM_SaveEncode)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// A save until it is on the disk: the frame's part and the writer thread's
// (the previous save kept as the backup, the file written, synced, renamed).
void BM_SaveDataWritten(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.save->SaveData();
        game.save->FinishSaving();
    }
}
BENCHMARK(BM_SaveDataWritten)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_LoadData(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    engine::log::SetLevel(engine::log::Level::Off);  // the set-up pass finds no rows
    for (auto _ : state) {
        MoneyManage::Reset();  // quit to the menu, Load Game again
        game.save->LoadData();
    }
    engine::log::SetLevel(engine::log::Level::Warning);
    if (game.mine->mineTileNo.size() != static_cast<std::size_t>(state.range(0)) * 100)
        state.SkipWithError("the mine was not loaded");
}
BENCHMARK(BM_LoadData)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The file read alone (reading and decoding), for what LoadData adds to it.
void BM_ReadSaveFile(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    std::string error;
    for (auto _ : state) {
        auto record = ReadPlayerInfo(game.save->saveFile, error);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_ReadSaveFile)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_NewGameSavedState(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    // The set-up pass finds no rows, and the rig has no vehicle looks to put on.
    engine::log::SetLevel(engine::log::Level::Off);
    for (auto _ : state) {
        game.save->TileListData();
        state.PauseTiming();
        game.save->FinishSaving();
        state.ResumeTiming();
    }
    engine::log::SetLevel(engine::log::Level::Warning);
}
BENCHMARK(BM_NewGameSavedState)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
