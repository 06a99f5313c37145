// Game logic of one frame while the vehicle drives through a full-size mine
// (500 rows of 100 tiles, each with its trigger zone and tile component): the
// controller's travel and move start, the zones meeting tiles, fuel, depth,
// cargo and the spinning drill and tyres. Nothing is drawn. The vehicle
// zigzags down the mine with a direction held, as a player does.

#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/vehicle/TestMine.h"
#include "economy/UpgradeItemIndex.h"
#include "engine/Prefs.h"
#include "engine/ScopedCurrent.h"
#include "engine/StandInServices.h"
#include "frontend/GamePlayManage.h"
#include "missions/MissionManage.h"
#include "powers/SpecialPower.h"
#include "vehicle/ActionEvents.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleRig.h"

// The services a benchmark does not install itself.
engine::StandInServices standIns;

namespace {

constexpr int kRows = 500, kCols = 100;
constexpr float kSpacing = 1.28f;
constexpr double kFrame = 1.0 / 30;

void BM_DriveThroughMine(benchmark::State& state) {
    engine::Prefs prefs("");
    engine::ScopedCurrent<engine::Prefs> usePrefs(prefs);
    ActionEvents::Reset();
    SpecialPower::Reset();
    UpgradeItemIndex::Reset();
    GamePlayManage::isPlayGame = true;

    auto scene = std::make_unique<engine::Scene>(7);
    scene->CreateObject("missions").AddComponent<MissionManage>();
    engine::GameObject& cam = scene->CreateObject("camera");
    testmine::Mine mine(*scene, kRows, kCols, kSpacing);
    engine::Random& rng = scene->random();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const int roll = static_cast<int>(rng.Range(0, 100));
            // Earth mostly, minerals and stones here and there.
            mine.tile(r, c).mineValue = roll < 8 ? 1 + roll : roll < 12 ? 13 : 0;
        }
    }
    engine::GameObject& player = VehicleRig::Create(*scene, cam.id());
    auto* pm = player.GetComponent<PlayerMovement>();
    auto* pd = player.GetComponent<PlayerData>();
    pm->mineGrid = &mine;
    player.transform().setPosition(mine.SpawnPoint());
    scene->Step(kFrame);
    pm->BoundrySet();
    pm->playerPosSet();
    UpgradeItemIndex::drillUp_index = 4;
    UpgradeItemIndex::speedUp_index = 6;
    pd->NewGameData();

    // Down a few rows, across a few columns, down again..., one tile per press.
    const int pattern[] = {1, 1, 1, 2, 2, 2, 1, 1, 1, 3, 3, 3};
    int leg = 0, waited = 0;
    long frames = 0;
    bool held = false;
    auto press = [&](int dir, bool down) {
        switch (dir) {
            case 1:
                pm->DownClick(down);
                break;
            case 2:
                pm->RightClick(down);
                break;
            default:
                pm->LeftClick(down);
                break;
        }
    };
    for (auto _ : state) {
        pd->fuelCapacity = pd->StoreFuelCapacity;  // keep driving: never run dry
        pd->totalHealth = pd->healthCapacity;
        if (!held && pm->isMove == 0) {
            press(pattern[leg], true);
            held = true;
        }
        scene->Step(kFrame);
        ++frames;
        // Released as soon as the move starts (or when it is refused at a limit).
        if (held && (pm->isMove == 1 || ++waited > 2)) {
            press(pattern[leg], false);
            held = false;
            waited = 0;
            leg = (leg + 1) % static_cast<int>(std::size(pattern));
        }
        if (pm->isMove == 0 && pm->currentRow >= kRows - 2) {
            player.transform().setPosition(mine.SpawnPoint());  // back on top, drive again
        }
    }
    state.counters["row"] = pm->currentRow;
    state.counters["frames"] = static_cast<double>(frames);
    scene.reset();
    ActionEvents::Reset();
    SpecialPower::Reset();
    UpgradeItemIndex::Reset();
}
BENCHMARK(BM_DriveThroughMine)->Unit(benchmark::kMicrosecond);

}  // namespace
