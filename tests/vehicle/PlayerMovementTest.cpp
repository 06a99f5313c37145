/*
 * Drives the vehicle through the small test mine by pressing its buttons and stepping frames, and
 * checks when a move starts, how long it takes, where it ends and what refuses it. A press sets a
 * direction flag and moveType; a later frame starts the move, shown by isMove: 0 waiting, 1
 * moving, 2 trip over. The front zone reaches a tile first and sets row, speed and fuel, then the
 * body zone brings depth and contents. Tests therefore often release the button after one step,
 * which lets the current move finish without starting another.
 */
#include <gtest/gtest.h>

#include "VehicleFixture.h"
#include "engine/Scene.h"
#include "vehicle/CameraShake.h"
#include "vehicle/PlayerDrillAndTyreMovement.h"
#include "vehicle/PointerListener.h"

using PlayerMovementTest = VehicleTest;

// With tiles 1 unit apart, level 0 gives 1.75 * 0.55 = 0.9625 units per second into undrilled
// ground (colours 0 and 1) and 1.75 * 1.25 = 2.1875 into a tunnel (colour 2).
TEST_F(PlayerMovementTest, MoveTakesTileSpacingOverSpeedTimesTileFactor) {
    struct Case {
        int colorIndex;
        double seconds;  // engine level 0: 1.75 units per second
    } cases[] = {{0, 1 / 0.9625}, {1, 1 / 0.9625}, {2, 1 / 2.1875}};
    for (const Case& c : cases) {
        // The first case uses the scene gtest has already set up. Rebuilding replaces `pm` and
        // `mine_`, so pointers must not be kept across cases.
        if (&c != &cases[0]) {  // a fresh mine and vehicle for each case
            TearDown();
            SetUp();
        }
        mine_->tile(0, 2).colorIndex = c.colorIndex;
        pm->DownClick(true);
        Step();
        ASSERT_EQ(pm->isMove, 1);
        const double start = Now();
        // Released while moving, so that the wait below ends at this tile instead of running on
        // into the next.
        pm->DownClick(false);
        ASSERT_TRUE(StepUntil([&] { return pm->isMove != 1; }));
        const double took = Now() - start;
        // It arrives in the first frame that reaches the target, never before.
        EXPECT_GE(took, c.seconds - 1e-4) << "colour " << c.colorIndex;
        EXPECT_LT(took, c.seconds + kFrame + 1e-4) << "colour " << c.colorIndex;
        EXPECT_EQ(Position(), mine_->TilePosition(0, 2));
    }
}

// The speed power replaces the tile's factor rather than multiplying it: at engine level 3 both
// kinds of tile give 4.2 * 1.75.
TEST_F(PlayerMovementTest, SpeedFactorForTheTileBeingEntered) {
    struct Case {
        bool speedPower;
        int index;
        float factor;
    } cases[] = {{false, 0, 0.55f},
                 {false, 1, 0.55f},
                 {false, 2, 1.25f},
                 {true, 0, 1.75f},
                 {true, 2, 1.75f}};
    pm->LoadPlayerSpeed(3);  // 4.2
    for (const Case& c : cases) {
        PlayerMovement::isSpeedPower = c.speedPower;
        pm->Setspeed(c.index);
        EXPECT_FLOAT_EQ(pm->setplayerSpeed, 4.2f * c.factor) << c.speedPower << " " << c.index;
    }
}

TEST_F(PlayerMovementTest, StoneRefusedAtDrillLevelZeroPlaysWallSoundAndHintsOnce) {
    // Tunnels everywhere, then one stone put back under the place where EnterRowZero stops, so
    // that the stone is the only obstacle.
    DrillAll();
    mine_->tile(1, 2).colorIndex = 0;
    mine_->tile(1, 2).mineValue = 13;  // Stone
    EnterRowZero();
    const engine::Vec3 before = Position();
    audio_.ClearRecord();
    pm->DownClick(true);
    Step(10);
    EXPECT_EQ(pm->isMove, 0);
    EXPECT_EQ(Position(), before);
    EXPECT_EQ(Count("wallCollaps"), 10);  // every frame the button is held
    EXPECT_EQ(MessagesWith("hitting_rock"), 1);
    EXPECT_EQ(engine::prefs().GetInt("FirstStone"), 1);

    // Drill level 1 breaks Stone (13 is below its rating 14).
    ActionEvents::OnBuyClickAction(3, 1);
    // The button has been held since the refusals, so the next frame starts the move without a new
    // press.
    EXPECT_EQ(pm->drillIndex, 14);
    Step();
    EXPECT_EQ(pm->isMove, 1);
    EXPECT_EQ(MessagesWith("hitting_rock"), 1);
}

TEST_F(PlayerMovementTest, FromTheSurfaceDownIsAlwaysAllowedAndUpIsRefusedWithDepthZero) {
    mine_->tile(0, 2).mineValue = 14;  // HeavyStone right below, drill level 0
    // Gives the gauge a false depth of (3 + 1) * 5 = 20 m, so that the refused climb can be seen
    // setting it to 0.
    pd->MeterShow(3);
    ASSERT_EQ(pd->deepMeter, 20);
    pm->UpClick(true);
    Step(3);
    EXPECT_EQ(pm->isMove, 0);
    EXPECT_EQ(pd->deepMeter, 0);
    EXPECT_EQ(Position(), mine_->SpawnPoint());
    pm->UpClick(false);

    // HeavyStone would stop drill level 0 inside the mine; leaving the surface skips that check.
    pm->DownClick(true);
    Step();
    EXPECT_EQ(pm->isMove, 1);
    pm->DownClick(false);
    ASSERT_TRUE(StepUntil([&] { return pm->isMove == 0; }));
    EXPECT_EQ(pm->currentRow, 0);
    EXPECT_EQ(pd->deepMeter, 5);
    EXPECT_FLOAT_EQ(pd->totalHealth, 90);  // the heavy stone dented the hull
}

TEST_F(PlayerMovementTest, LimitsKeepTheVehicleInsideTheGrid) {
    DrillAll();
    EnterRowZero();
    // Left from the middle column: columns 1 and 0, then the limit.
    pm->LeftClick(true);
    // While the button is held, isMove stays 1 from tile to tile, so 0 at column 0 means that the
    // limit refused the next move.
    ASSERT_TRUE(StepUntil([&] { return pm->curentColom == 0 && pm->isMove == 0; }));
    Step(5);
    EXPECT_EQ(pm->isMove, 0);
    EXPECT_EQ(Position(), mine_->TilePosition(0, 0));
    pm->LeftClick(false);
    // Down to the last row and no further.
    pm->DownClick(true);
    ASSERT_TRUE(StepUntil([&] { return pm->currentRow == kRows - 1 && pm->isMove == 0; }, 20000));
    Step(5);
    EXPECT_EQ(Position(), mine_->TilePosition(kRows - 1, 0));
    // The last row is 9, so the depth is (9 + 1) * 5, which equals kRows * 5.
    EXPECT_EQ(pd->deepMeter, kRows * 5);
}

TEST_F(PlayerMovementTest, ReleasingAnyButtonStopsTravelAfterTheCurrentMove) {
    DrillAll();
    EnterRowZero();
    pm->DownClick(true);
    Step();
    ASSERT_EQ(pm->isMove, 1);
    // Pressed and released during the move down. The release clears moveType for both directions,
    // though the flag of the held down button stays set.
    pm->RightClick(true);
    Step();
    pm->RightClick(false);
    ASSERT_TRUE(StepUntil([&] { return pm->isMove == 0; }));
    // Time enough for a wrongly started move to show itself.
    Step(50);
    EXPECT_TRUE(PlayerMovement::isDown);
    EXPECT_EQ(pm->moveType, 0);
    EXPECT_EQ(Position(), mine_->TilePosition(1, 2));  // one move down, none to the right
    EXPECT_EQ(pm->currentRow, 1);
}

TEST_F(PlayerMovementTest, HoldingDriveTileAfterTileWithoutAPause) {
    DrillAll();
    EnterRowZero();
    pm->DownClick(true);
    Step();
    ASSERT_EQ(pm->isMove, 1);
    ASSERT_TRUE(StepUntil([&] { return Position() == mine_->TilePosition(1, 2); }));
    // Arrival and the next start share a frame; a frame of waiting between them would show as
    // isMove 0 here.
    EXPECT_EQ(pm->isMove, 1);      // the next move started in the frame of arrival
    EXPECT_EQ(pm->currentRow, 2);  // and its front zone already entered row 2
    // The front zone never reaches past the tile being entered.
    ASSERT_TRUE(StepUntil([&] { return Position() == mine_->TilePosition(2, 2); }));
    // The move into row 3 has already begun, so the vehicle finishes it. currentRow must then stay
    // 3: 4 would mean that the front zone had touched the tile beyond.
    pm->DownClick(false);
    ASSERT_TRUE(StepUntil([&] { return pm->isMove == 0; }));
    EXPECT_EQ(pm->currentRow, 3);
    Step(20);
    EXPECT_EQ(pm->currentRow, 3);
}

TEST_F(PlayerMovementTest, EmptyTankEndsTheTripOnArrivalNotBefore) {
    std::vector<std::string> recovery;
    SaveAndLoadData& save = MakeSave();
    // The game is saved before the vehicle goes back to the surface.
    AddGridBuilder();
    // Looks for the save file at the very moment of the placing, which proves the order: "spawn"
    // alone would mean that the vehicle was moved before the game was saved.
    const auto placed = [&] {
        save.FinishSaving();
        recovery.push_back(std::filesystem::exists(save.saveFile) ? "saved, spawn" : "spawn");
    };
    // Exactly what entering one undrilled tile burns, so the tank is empty as soon as the front
    // zone touches row 0.
    pd->fuelCapacity = 4;
    pm->DownClick(true);
    Step();
    pm->DownClick(false);
    EXPECT_EQ(pd->fuelCapacity, 0);  // the front zone drilled into row 0
    EXPECT_EQ(pm->isMove, 1);
    const engine::Vec3 target = pm->targetPosition;
    // An empty tank must not cut the move short: each frame before arrival still has to be a
    // moving one.
    while (Position() != target) {
        ASSERT_EQ(pm->isMove, 1);
        Step();
    }
    EXPECT_EQ(pm->isMove, 2);  // game over in the frame of arrival
    // Puts something in the hold, so that the recovery can be seen emptying it.
    pd->CargoStore(1);
    // Brackets the one-second delay: nothing after 237 frames (about 0.99 s), then one placing
    // within the next 5.
    StepCountingPlacings(static_cast<int>(0.99 / kFrame), placed);
    EXPECT_TRUE(recovery.empty());
    StepCountingPlacings(static_cast<int>(0.02 / kFrame) + 1, placed);
    EXPECT_EQ(recovery, (std::vector<std::string>{"saved, spawn"}));
    EXPECT_EQ(pm->isMove, 0);
    EXPECT_EQ(pd->deepMeter, 0);
    EXPECT_EQ(pd->totalItemStore, 0);
}

TEST_F(PlayerMovementTest, DrilledTileBurnsTwoAndStartsNoDrill) {
    PlayerDrillAndTyreMovement* drill = nullptr;
    PlayerDrillAndTyreMovement* tyre = nullptr;
    // The spinners sit two levels below the vehicle, so the search goes through the children of
    // its children.
    for (const auto& c : pm->gameObject().transform().children()) {
        for (const auto& g : c->children()) {
            auto* spinner = g->gameObject().GetComponent<PlayerDrillAndTyreMovement>();
            if (spinner && spinner->isDrill) drill = spinner;
            if (spinner && !spinner->isDrill) tyre = spinner;
        }
    }
    ASSERT_TRUE(drill && tyre);
    struct Case {
        int colorIndex;
        float burnt;
        bool drilling;
        int cargo;
    } cases[] = {{2, 2, false, 0}, {0, 4, true, 1}};
    for (const Case& c : cases) {
        // Puts the vehicle back on the surface by hand: the grid position as the surface strip
        // sets it, then the place itself.
        pm->NextMove(-1, -1);
        pm->transform().setPosition(mine_->SpawnPoint());
        pd->ResetStoreItems();
        mine_->tile(0, 2).colorIndex = c.colorIndex;
        mine_->tile(0, 2).mineValue = 1;  // coal, unless drilled out
        // Lets the zones settle at the new place before the fuel is read, so that just the coming
        // move is measured.
        Step();
        const float fuel = pd->fuelCapacity;
        pm->DownClick(true);
        Step(2);
        pm->DownClick(false);
        EXPECT_FLOAT_EQ(fuel - pd->fuelCapacity, c.burnt);
        EXPECT_EQ(drill->isAnim, c.drilling);
        EXPECT_TRUE(tyre->isAnim);
        ASSERT_TRUE(StepUntil([&] { return pm->isMove == 0; }));
        EXPECT_FALSE(drill->isAnim);
        EXPECT_FALSE(tyre->isAnim);
        // The tunnel yields nothing although its mineValue says coal; the undrilled tile yields
        // one piece.
        EXPECT_EQ(pd->totalItemStore, c.cargo);
    }
}

TEST_F(PlayerMovementTest, NoMoveStartsWhileTheCameraShakesOrGlides) {
    DrillAll();
    auto& shake = scene_->CreateObject("CameraShake").AddComponent<CameraShake>();
    shake.mainCameraObj = camera->id();
    shake.duration = 0.1f;
    const engine::Vec3 rest = camera->transform().position();
    shake.ShakingCamera();
    pm->DownClick(true);
    Step();
    EXPECT_EQ(pm->isMove, 0);
    EXPECT_NE(camera->transform().position(), rest);
    // A second blast while it shakes shakes around the same place.
    shake.ShakingCamera();
    ASSERT_TRUE(StepUntil([&] { return !CameraShake::isShaking; }));
    EXPECT_EQ(camera->transform().position(), rest);
    // The frame that ends the shake starts no move yet; the held button takes effect one frame
    // later.
    EXPECT_EQ(pm->isMove, 0);
    Step();
    EXPECT_EQ(pm->isMove, 1);
    pm->DownClick(false);
    ASSERT_TRUE(StepUntil([&] { return pm->isMove == 0; }));

    // The glide to the top blocks moves through its own flag, isCameraResetPos, separately from
    // the shake.
    pm->CameraResetAtTop();
    pm->DownClick(true);
    Step();
    EXPECT_EQ(pm->isMove, 0);
    ASSERT_TRUE(StepUntil([&] { return !pm->isCameraResetPos; }));
    EXPECT_FLOAT_EQ(camera->transform().position().y, 1.398f);
    Step();
    EXPECT_EQ(pm->isMove, 1);
}

TEST_F(PlayerMovementTest, CameraAndBackgroundStayInsideTheDeadZone) {
    DrillAll();
    auto bg = std::make_shared<engine::Material>();
    pm->mainBgMat = bg;
    EnterRowZero();
    const engine::Vec3 cam = camera->transform().position();
    // The spawn point's y of 1 plus the camera's offset of 0.256.
    EXPECT_FLOAT_EQ(cam.y, 1.256f);  // camera placed above the vehicle at the spawn point
    pm->RightClick(true);
    Step();
    pm->RightClick(false);
    ASSERT_TRUE(StepUntil([&] { return pm->isMove == 0; }));
    ASSERT_EQ(pm->curentColom, 3);
    // One column sideways stays inside the dead zone: neither the camera nor the background
    // texture moves, though currentBgPos already reads 1.
    EXPECT_EQ(camera->transform().position(), cam);
    EXPECT_EQ(bg->mainTextureOffset.x, 0);
    EXPECT_EQ(pm->currentBgPos.x, 1);
    // Two rows down the vehicle is 2.256 below the camera: out of the dead zone.
    pm->DownClick(true);
    // currentRow turns 3 when the front zone enters that row, so the vehicle is released mid-move
    // and still finishes it.
    ASSERT_TRUE(StepUntil([&] { return pm->currentRow == 3; }));
    pm->DownClick(false);
    ASSERT_TRUE(StepUntil([&] { return pm->isMove == 0; }));
    EXPECT_LT(camera->transform().position().y, cam.y);
}

TEST_F(PlayerMovementTest, InputNeedsAGameAndFocusLossReleasesTheButtons) {
    pm->DownClick(true);
    pm->LeftClick(true);
    // Stands for the player switching away, when the release of a held button might never arrive.
    scene_->SetApplicationFocus(false);
    EXPECT_FALSE(PlayerMovement::isDown || PlayerMovement::isLeft);
    EXPECT_EQ(pm->moveType, 3);  // the latest press is remembered
    // The remembered moveType alone must not start a move; the direction flag has to be set as
    // well.
    Step();
    EXPECT_EQ(pm->isMove, 0);

    GamePlayManage::isPlayGame = false;
    pm->DownClick(true);
    EXPECT_FALSE(PlayerMovement::isDown);
}

TEST_F(PlayerMovementTest, DirectionButtonAndKeysSendOnePressAndOneRelease) {
    // Drops whatever setup played, because the engine sounds are compared as one complete list at
    // the end.
    audio_.ClearRecord();
    auto& button = scene_->CreateObject("down").AddComponent<PointerListener>();
    button.Direction = eMovementDirection::Down;
    button.OnPointerDown({});
    EXPECT_TRUE(button._pressed);
    EXPECT_TRUE(PlayerMovement::isDown);
    EXPECT_EQ(pm->moveType, 1);
    button.OnPointerUp({});
    EXPECT_FALSE(PlayerMovement::isDown);
    EXPECT_EQ(pm->moveType, 0);

    input_.Set(engine::Action::Right, engine::InputSource::Keyboard, 0, true);
    EXPECT_TRUE(PlayerMovement::isRight);
    EXPECT_EQ(pm->moveType, 2);
    // Set while the key is still held: the release plays the usual idle clip, and the next press
    // picks the overdrive clip.
    PlayerMovement::isSpeedPower = true;
    input_.Set(engine::Action::Right, engine::InputSource::Keyboard, 0, false);
    input_.Set(engine::Action::Up, engine::InputSource::Gamepad, 0, true);
    EXPECT_EQ(
        Sounds("playerEngineSource"),
        (std::vector<std::string>{"moltraxEngineMotion", "moltraxEngineIdle", "moltraxEngineMotion",
                                  "moltraxEngineIdle", "moltraxEngineOverDrive"}));
}
