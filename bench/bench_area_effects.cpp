// The biggest blast (the big nuke, a diamond of 8 and its ring) and a full
// pulse (a diamond of 10) in the middle of the real 500 x 100 mine, with the
// effect pool, the mine lists and the saved dictionaries: the call and the
// frame 0.2 s later that runs its colour changes. Aim: each well under one
// frame, under 2 ms with the save bookkeeping.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/StandInServices.h"
#include "persistence/SaveAndLoadData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleRig.h"
#include "world/MineConfig.h"
#include "world/MineData.h"
#include "world/MineTileTemplate.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"
#include "world/NewGridTile.h"
#include "world/Spawner.h"
#include "world/TileEffect.h"

// The services a benchmark does not install itself.
engine::StandInServices standIns;

namespace {

constexpr int kRows = 500, kColumns = 100;
constexpr int kRow = 250, kColumn = 50;  // the vehicle, far from every edge

// A built and set-up mine of the real configuration with its save and pool,
// the vehicle at (kRow, kColumn).
struct Mine {
    engine::Prefs prefs{""};
    engine::ScopedCurrent<engine::Prefs> installed{prefs};
    engine::Scene scene{11};
    NewGridRowContainer* rows = nullptr;

    Mine() {
        std::string error;
        auto config =
            MineConfig::Load(std::string(MOLTRAX_ASSET_DIR) + "/config/mine.json", &error);
        if (!config) {
            engine::log::Error(error);
            std::abort();
        }
        MineTileTemplate::Register(scene.prefabs(), config->tile);
        engine::GameObject& holder = scene.CreateObject("gridRowsContainer");
        rows = &holder.AddComponent<NewGridRowContainer>();
        rows->tileArt = MineTileTemplate::StandardArt();  // its effects, without pictures
        engine::GameObject& manager = scene.CreateObject("GridManager");
        auto& spawner = manager.AddComponent<NewGridSpawner>();
        config->Apply(spawner);
        spawner.gridRowsContainer = holder.id();
        auto& data = manager.AddComponent<MineData>();
        config->Apply(data);
        auto& save = manager.AddComponent<SaveAndLoadData>();
        auto& pool = manager.AddComponent<Spawner>();
        for (std::string_view kind : TileEffect::kKinds) {
            pool.caches.push_back({std::string(kind), kind == "fx/sonar" ? 240 : 160, {}, 0});
        }
        for (int i = 0; i < 60 && !spawner.isGridBuilt(); ++i) scene.Step(i == 0 ? 0 : 0.11);
        data.mineTileNo.assign(kRows * kColumns, 0);
        data.mineColorIndex.assign(kRows * kColumns, 0);
        data.MineIndexSet();
        for (int i = 0; i < kRows * kColumns; ++i) {
            save.gridIndex.Add(i, data.mineTileNo[static_cast<std::size_t>(i)]);
            save.gridColor.Add(i, 0);
        }
        spawner.SetGameData();
        for (int i = 0; i < 60; ++i) scene.Step(0.1);
        engine::GameObject& camera = scene.CreateObject("camera");
        PlayerMovement& vehicle =
            *VehicleRig::Create(scene, camera.id()).GetComponent<PlayerMovement>();
        scene.Step(0.02);
        vehicle.currentRow = kRow;
        vehicle.curentColom = kColumn;
    }

    // The tiles around the vehicle hidden again, from the lists as placed.
    void Restore() {
        scene.Step(0.6);  // the effects go back to the pool
        MineData& data = *MineData::instance;
        for (int r = kRow - 11; r <= kRow + 11; ++r) {
            for (int c = kColumn - 11; c <= kColumn + 11; ++c) {
                const auto i = static_cast<std::size_t>(r * kColumns + c);
                data.mineColorIndex[i] = 0;
                if (NewGridTile* tile = rows->TileAt(r, c)) tile->TileSet();
            }
        }
    }
};

// Tiles of the mine at colour `colour`, after the last run.
double Count(int colour) {
    double n = 0;
    for (int c : MineData::instance->mineColorIndex) n += c == colour ? 1 : 0;
    return n;
}

Mine& TheMine() {
    static Mine mine;
    return mine;
}

void BM_BigNuke(benchmark::State& state) {
    Mine& mine = TheMine();
    for (auto _ : state) {
        state.PauseTiming();
        mine.Restore();
        state.ResumeTiming();
        mine.rows->SeimicBlast(8, 2, 2);
        mine.scene.Step(0.21);  // the colour changes, recorded for the save
    }
    state.counters["drilled"] = Count(2);
}
BENCHMARK(BM_BigNuke)->Unit(benchmark::kMillisecond);

void BM_FullPulse(benchmark::State& state) {
    Mine& mine = TheMine();
    for (auto _ : state) {
        state.PauseTiming();
        mine.Restore();
        state.ResumeTiming();
        mine.rows->Pulse(10, 1, 3);
        mine.scene.Step(0.21);
    }
    state.counters["revealed"] = Count(1);
}
BENCHMARK(BM_FullPulse)->Unit(benchmark::kMillisecond);

}  // namespace
