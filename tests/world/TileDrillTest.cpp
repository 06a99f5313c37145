#include <gtest/gtest.h>

#include "TileDrillFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "world/OsmiumCollect.h"

namespace {

constexpr int kDown = 1, kUp = 4;

// Objects the pool has handed out and not had back.
int EffectsInUse(const Spawner& pool) {
    int n = 0;
    for (const auto& [id, inUse] : pool.activeCachedObjects) n += inUse ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(TileDrillTest, TheFrontZoneEntersAsTheMoveStartsAndTheBodyZoneOnArrival) {
    Put(0, kStartColumn, Minerals::none, 1);
    StartGame();
    const float fuel = pd->fuelCapacity;

    pm->DownClick(true);
    Step();
    pm->DownClick(false);
    ASSERT_EQ(pm->isMove, 1);
    // The first frame of the move: the tile is being drilled.
    EXPECT_EQ(pm->currentRow, 0);
    EXPECT_EQ(pm->curentColom, kStartColumn);
    EXPECT_FLOAT_EQ(pd->fuelCapacity, fuel - 4);
    EXPECT_EQ(drillEvents, 1);
    EXPECT_FLOAT_EQ(pm->setplayerSpeed, pm->playerSpeed * 0.55f);
    EXPECT_EQ(Tile(0, kStartColumn).colorIndex, 1);
    EXPECT_EQ(EffectsInUse(*pool), 1);  // the drilling dust
    // The ring three tiles ahead is revealed, on the side the vehicle moves to.
    EXPECT_EQ(Tile(3, kStartColumn).colorIndex, 1);
    EXPECT_EQ(Tile(1, kStartColumn - 2).colorIndex, 1);
    EXPECT_EQ(Tile(2, kStartColumn + 1).colorIndex, 1);
    EXPECT_EQ(Tile(1, kStartColumn).colorIndex, 0);  // inside the ring: not yet

    ASSERT_TRUE(StepUntil([&] { return pm->isMove == 0; }));
    EXPECT_EQ(Tile(0, kStartColumn).colorIndex, 2);
    EXPECT_EQ(RecordedColour(0, kStartColumn), 2);
    EXPECT_EQ(pd->deepMeter, 5);
    EXPECT_EQ(Counted(14), 1);
    EXPECT_EQ(Counted(15), 1);
    EXPECT_FLOAT_EQ(pd->fuelCapacity, fuel - 4);  // no more fuel on arrival
    EXPECT_EQ(playerTravelPosition::telepoertRowIndex, 0);
    EXPECT_EQ(playerTravelPosition::teleportColomIndex, kStartColumn);
}

TEST_F(TileDrillTest, AMineralGoesToTheHoldOnceAndADrilledTileBurnsTwoAndTakesNothing) {
    Put(0, kStartColumn, Minerals::none, 1);
    Put(1, kStartColumn, Minerals::Coal, 1);
    StartGame();
    Drive(kDown);
    Drive(kDown);
    EXPECT_EQ(pd->MineItem[0], 1);
    EXPECT_EQ(Recorded(1, kStartColumn), Minerals::none);
    EXPECT_EQ(Counted(2), 1);  // coal
    EXPECT_EQ(MessagesWith("first_dig _resource"), 1);
    EXPECT_EQ(prefs_.GetInt("FirstMine"), 1);

    // Up through the tunnel and down again: tunnels cost 2 and hold nothing.
    const int events = drillEvents;
    const int cleared = Counted(14), travelled = Counted(15);
    Drive(kUp);
    const float fuel = pd->fuelCapacity;
    Drive(kDown);
    EXPECT_FLOAT_EQ(pd->fuelCapacity, fuel - 2);
    EXPECT_EQ(drillEvents, events);
    EXPECT_FLOAT_EQ(pm->setplayerSpeed, pm->playerSpeed * 1.25f);
    EXPECT_EQ(pd->MineItem[0], 1);
    EXPECT_EQ(pd->totalItemStore, 1);
    EXPECT_EQ(Counted(14), cleared);
    EXPECT_EQ(Counted(15), travelled);
    EXPECT_EQ(MessagesWith("first_dig _resource"), 1);
}

TEST_F(TileDrillTest, AStoneCostsItsDentOnceAndCountsItsCodes) {
    struct Case {
        int content;
        float dent;
        int code;  // 0: no stone mission
    };
    for (const Case c : {Case{Minerals::Stone, 5, 20}, Case{Minerals::HeavyStone, 10, 21},
                         Case{Minerals::newStone1, 13, 0}, Case{Minerals::newStone2, 16, 0}}) {
        SCOPED_TRACE(c.content);
        const int column = kStartColumn;
        Put(0, column, c.content, 1);
        StartGame();
        pm->drillIndex = 29;
        const int before14 = Counted(14), before15 = Counted(15);
        const int before20 = Counted(20), before21 = Counted(21);
        const float hull = pd->totalHealth;
        Drive(kDown);
        EXPECT_FLOAT_EQ(pd->totalHealth, hull - c.dent);
        EXPECT_EQ(Counted(14), before14 + 1);
        EXPECT_EQ(Counted(15), before15 + 1);
        EXPECT_EQ(Counted(20), before20 + (c.code == 20 ? 1 : 0));
        EXPECT_EQ(Counted(21), before21 + (c.code == 21 ? 1 : 0));
        EXPECT_EQ(Recorded(0, column), Minerals::none);
        EXPECT_FALSE(Tile(0, column).isStone);

        Drive(kUp);  // back through the tunnel: no second dent
        EXPECT_FLOAT_EQ(pd->totalHealth, hull - c.dent);
        EXPECT_EQ(Counted(20), before20 + (c.code == 20 ? 1 : 0));
    }
}

TEST_F(TileDrillTest, GemsAndBarrelsPayOnce) {
    Put(0, kStartColumn, Minerals::Painite, 1);
    Put(1, kStartColumn, Minerals::Fuel, 1);
    StartGame();
    pd->fuelCapacity = 100;
    Drive(kDown);
    EXPECT_EQ(MoneyManage::totalMoney(), 1800);
    EXPECT_FALSE(Tile(0, kStartColumn).isGem);
    EXPECT_EQ(Recorded(0, kStartColumn), Minerals::none);
    Drive(kDown);  // 4 to drill, a quarter of the 240-unit tank back
    EXPECT_FLOAT_EQ(pd->fuelCapacity, 100 - 4 - 4 + 60);
    EXPECT_FALSE(Tile(1, kStartColumn).isFuel);
    EXPECT_EQ(Recorded(1, kStartColumn), Minerals::none);

    Drive(kUp);
    Drive(kDown);
    EXPECT_EQ(MoneyManage::totalMoney(), 1800);
    EXPECT_FLOAT_EQ(pd->fuelCapacity, 100 - 4 - 4 + 60 - 2 * 2);
}

TEST_F(TileDrillTest, ADrilledStoneOfAnEarlierGameIsATunnel) {
    Put(0, kStartColumn, Minerals::Stone, 2);  // blasted: the content number stayed
    StartGame();
    const NewGridTile& tile = Tile(0, kStartColumn);
    EXPECT_FALSE(tile.isStone);
    EXPECT_EQ(tile.tint(), tile.spColors()[2]);
    const float hull = pd->totalHealth, fuel = pd->fuelCapacity;
    Drive(kDown);  // drill level 0 would refuse a stone
    EXPECT_FLOAT_EQ(pd->totalHealth, hull);
    EXPECT_FLOAT_EQ(pd->fuelCapacity, fuel - 2);
    EXPECT_EQ(drillEvents, 0);
    EXPECT_EQ(EffectsInUse(*pool), 0);
    EXPECT_EQ(Counted(20), 0);
    EXPECT_EQ(Recorded(0, kStartColumn), Minerals::none);
}

TEST_F(TileDrillTest, OsmiumIsBrokenFreeKeptThroughASaveAndCollectedWithItsButton) {
    Put(0, kStartColumn, Minerals::none, 2);
    Put(1, kStartColumn, Minerals::Osmium, 1);
    StartGame();
    pm->drillIndex = 14;
    NewGridTile& tile = Tile(1, kStartColumn);
    EXPECT_EQ(tile.sprite(), "tile/Stone");
    const float hull = pd->totalHealth;
    Drive(kDown);
    Drive(kDown);
    EXPECT_FLOAT_EQ(pd->totalHealth, hull - 5);
    EXPECT_EQ(tile.colorIndex, 1);
    EXPECT_EQ(tile.sprite(), "tile/Osmium");
    EXPECT_EQ(Recorded(1, kStartColumn), Minerals::Osmium);
    EXPECT_EQ(RecordedColour(1, kStartColumn), 1);
    engine::GameObject* button = scene_.Find(tile.powerSpawnObj);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetComponent<OsmiumCollect>(), nullptr);
    EXPECT_EQ(button->GetComponent<OsmiumCollect>()->parentTile, &tile);
    EXPECT_EQ(button->transform().parent(), &tile.row()->transform());
    EXPECT_EQ(button->transform().position(), tile.position());

    // Leaving and coming back before pressing keeps the osmium on record.
    Drive(kUp);
    Drive(kDown);
    EXPECT_EQ(Recorded(1, kStartColumn), Minerals::Osmium);
    EXPECT_FLOAT_EQ(pd->totalHealth, hull - 5);

    // A save and a load: the button is not saved, the osmium shows as stone again.
    save->SaveData();
    for (int& m : data->mineTileNo) m = 0;
    save->LoadData();
    RunFor(0.3);
    pd->NewGameData();
    Step(2);
    EXPECT_FALSE(scene_.Find(tile.powerSpawnObj));
    EXPECT_EQ(tile.sprite(), "tile/Stone");
    EXPECT_TRUE(tile.isOsmium);
    EXPECT_TRUE(tile.isStone);

    const float reloaded = pd->totalHealth;
    pm->drillIndex = 14;
    Drive(kDown);
    Drive(kDown);
    EXPECT_FLOAT_EQ(pd->totalHealth, reloaded - 5);
    button = scene_.Find(tile.powerSpawnObj);
    ASSERT_NE(button, nullptr);
    auto* collect = button->GetComponent<OsmiumCollect>();
    ASSERT_NE(collect, nullptr);
    engine::GameObject* face = scene_.Find(collect->buttonObject);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->activeSelf());  // the vehicle is on the tile

    collect->OnCollectClick();
    EXPECT_FALSE(face->activeSelf());
    EXPECT_EQ(collect->parentTile, &tile);
    EXPECT_FALSE(tile.isOsmium);
    EXPECT_EQ(tile.colorIndex, 2);
    EXPECT_EQ(Recorded(1, kStartColumn), Minerals::none);
    EXPECT_EQ(RecordedColour(1, kStartColumn), 2);
    EXPECT_EQ(Counted(5), 1);
    EXPECT_EQ(GuiManage::totalOsmiumCollect, 1);
    RunFor(0.45);
    EXPECT_TRUE(scene_.Find(tile.powerSpawnObj));
    RunFor(0.1);
    EXPECT_FALSE(scene_.Find(tile.powerSpawnObj));  // gone half a second after the press
}

TEST_F(TileDrillTest, SuperchargeBlocksStoneAndOsmiumDamageButNotRadiation) {
    Put(0, kStartColumn, Minerals::Stone, 1);
    Put(1, kStartColumn, Minerals::Osmium, 1);
    Put(2, kStartColumn, Minerals::Uranium, 1);
    StartGame();
    SpecialPower::isSuperChargeSpecial = true;
    pm->drillIndex = 15;
    const float hull = pd->totalHealth;
    Drive(kDown);
    Drive(kDown);
    Drive(kDown);
    EXPECT_FLOAT_EQ(pd->totalHealth, hull);
    EXPECT_EQ(Counted(20), 1);  // the stone still counts
    EXPECT_EQ(pd->MineItem[6], 1);
    EXPECT_TRUE(scene_.Find(Tile(1, kStartColumn).powerSpawnObj));  // osmium broken free

    RunFor(2.0);  // the uranium in the hold still burns the hull
    EXPECT_LT(pd->totalHealth, hull);
}

TEST_F(TileDrillTest, TheSurfaceStripPutsTheVehicleBackAtRest) {
    Put(0, kStartColumn, Minerals::none, 1);
    StartGame();
    Drive(kDown);
    ASSERT_EQ(pm->currentRow, 0);
    int tyreStops = 0;
    ActionEvents::SubscribeOnPlayerTyreStop([&] { ++tyreStops; });
    UpgradeItemIndex::speedUp_index = 1;  // rests 0.8 s after reaching the strip

    pm->UpClick(true);
    Step();
    pm->UpClick(false);
    const double reached = scene_.clock().time;
    // The front zone reaches the strip as the move starts.
    EXPECT_EQ(pm->currentRow, -1);
    EXPECT_EQ(pm->curentColom, -1);
    EXPECT_TRUE(pm->isCameraResetPos);
    EXPECT_EQ(tyreStops, 1);
    EXPECT_FLOAT_EQ(pm->setplayerSpeed, pm->playerSpeed * 1.25f);
    engine::GameObject* model = scene_.Find(pm->player3DObj);
    EXPECT_EQ(model->transform().localEulerAngles(), (engine::Vec3{280, 180, 180}));  // up pose
    ASSERT_TRUE(StepUntil([&] { return pm->isMove == 0; }));
    EXPECT_EQ(pd->deepMeter, 0);  // the body zone arrived

    RunFor(reached + 0.8 - kFrame - scene_.clock().time);
    EXPECT_EQ(model->transform().localEulerAngles(), (engine::Vec3{280, 180, 180}));
    Step(2);
    EXPECT_EQ(model->transform().localEulerAngles(), (engine::Vec3{0, 250, 0}));  // resting pose
}

TEST_F(TileDrillTest, TheLaserCutsAheadOfTheVehicleAndBeyondItOnEachPress) {
    Put(0, kStartColumn, Minerals::none, 2);
    Put(1, kStartColumn - 1, Minerals::Stone, 0);
    Put(1, kStartColumn - 2, Minerals::Coal, 0);
    Put(3, kStartColumn, Minerals::HeavyStone, 0);
    StartGame();
    Drive(kDown);
    SpecialPower::isLaserSpecial = true;
    const float hull = pd->totalHealth;

    // The press on row 0 cuts rows 1 to 4; the front zone entering row 1
    // cuts rows 1 to 4 again; the release, with the vehicle's place already
    // on row 1, cuts rows 2 to 5. The heavy stone falls without a dent.
    Drive(kDown);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(Tile(row, kStartColumn).colorIndex, 2) << row;
    EXPECT_EQ(Tile(6, kStartColumn).colorIndex, 0);
    EXPECT_FALSE(Tile(3, kStartColumn).isStone);
    EXPECT_EQ(Counted(21), 0);
    EXPECT_FLOAT_EQ(pd->totalHealth, hull);

    // Pressing and releasing left cuts the tiles to the left, twice: the
    // stone is drilled once, the coal only revealed, the cells past the edge skipped.
    const int cleared = Counted(14);
    pm->LeftClick(true);
    pm->LeftClick(false);
    EXPECT_EQ(Tile(1, kStartColumn - 1).colorIndex, 2);
    EXPECT_EQ(Tile(1, kStartColumn - 1).mineValue, 0);
    EXPECT_EQ(Tile(1, kStartColumn - 2).colorIndex, 1);
    EXPECT_TRUE(Tile(1, kStartColumn - 2).isMine);
    EXPECT_EQ(Counted(14), cleared + 1);
    EXPECT_FLOAT_EQ(pd->totalHealth, hull);
}

TEST_F(TileDrillTest, AVehicleThatSetsOffBeforeItRestsKeepsFacingItsWay) {
    Put(0, kStartColumn, Minerals::none, 2);
    StartGame();
    Drive(kDown);
    Drive(kUp);  // the surface: the resting pose is due 0.5 s after the strip
    const float fuel = pd->fuelCapacity;
    Drive(kDown);  // set off at once: the due time passes during the move
    RunFor(1.0);
    EXPECT_EQ(pm->currentRow, 0);
    EXPECT_FLOAT_EQ(pd->fuelCapacity, fuel - 2);  // one tunnel tile, nothing beside it
    EXPECT_EQ(scene_.Find(pm->player3DObj)->transform().localEulerAngles(),
              (engine::Vec3{70, 180, 0}));  // still the down pose
}

TEST_F(TileDrillTest, InTheMazeATileOnlyTracksTheVehicleAndTurnsDrilled) {
    Put(0, kStartColumn, Minerals::Coal, 1);
    StartGame();
    SpecialPower::isMazeSpecial = true;
    pm->mazeGrid = rows;  // this mine stands in for a maze level, entered from above
    pm->MazeNextMove(-1, kStartColumn);
    const float fuel = pd->fuelCapacity;
    Drive(kDown);
    EXPECT_EQ(drillEvents, 1);
    EXPECT_EQ(pm->MazecurrentRow, 0);
    EXPECT_EQ(pm->MazecurentColom, kStartColumn);
    EXPECT_EQ(pm->currentRow, -1);  // the mine position stays where it was
    EXPECT_FLOAT_EQ(pd->fuelCapacity, fuel);
    EXPECT_EQ(Tile(0, kStartColumn).colorIndex, 2);
    EXPECT_EQ(Tile(3, kStartColumn).colorIndex, 0);  // no reveal ahead
    EXPECT_EQ(pd->totalItemStore, 0);
    EXPECT_EQ(pd->deepMeter, 0);
    EXPECT_EQ(Counted(14), 0);
    EXPECT_EQ(Counted(15), 0);
    EXPECT_EQ(pool->activeCachedObjects.size(), 2u);  // dust and smoke were shown
}
