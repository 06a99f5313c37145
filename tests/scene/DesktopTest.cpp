// What a desktop player expects of the shipped game: a message or a panel
// holds the driving keys back (the towing fault: a key held behind a message
// drilled on until the tank ran dry), Escape closes the panel in front,
// leaving a game asks whether to save, the window's focus loss pauses, keys
// are chosen in the controls panel, Enter visits a station, and the
// statistics panel keeps the player's record.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"
#include "engine/ui/Text.h"
#include "frontend/ControlsPanel.h"
#include "frontend/GamePlayManage.h"
#include "frontend/PlayerStatistics.h"
#include "hud/LeaveGamePrompt.h"
#include "persistence/PlayerInfoFile.h"
#include "persistence/PrefKeys.h"
#include "persistence/SaveAndLoadData.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"
#include "world/Minerals.h"

namespace fs = std::filesystem;
using engine::Action;
using engine::InputSource;
using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

namespace {

constexpr int kSellOffset = 8;  // the metallurgy site's column from the start column
// Counts on the letter keys having consecutive codes: J is nine after A.
const int kKeyJ = engine::keys::kA + ('J' - 'A');

// A keyboard key or a gamepad button, as the window hands them on.
struct Source {
    const char* name;
    // A plain function pointer, which works because the lambdas below capture nothing and reach
    // the input through engine::input().
    void (*press)(bool down);
};
// The keyboard entry sends a key that has to pass through the key bindings, while the gamepad
// entry sets Action::Down itself. Running both shows that the hold is dropped for either source.
const Source kSources[] = {
    {"keyboard", [](bool down) { engine::input().Key(engine::keys::kDown, down); }},
    {"gamepad",
     [](bool down) { engine::input().Set(Action::Down, InputSource::Gamepad, 11, down); }},
};

// The helpers read the state from Dump() or from the live vehicle, so a game has to be loaded
// before they are used. StationsKnown() is different: it writes the settings and is called before
// the game is loaded.
class DesktopTest : public ShippedGameTest {
  protected:
    PlayerMovement& Vehicle() { return *PlayerMovement::instance; }
    int Row() { return game.Dump()["row"]; }
    float Fuel() { return game.Dump()["fuel"]; }
    // The panels are listed from the front to the back, so the first entry is the one that Back
    // closes.
    nlohmann::json Panels() { return game.Dump()["panels"]; }
    bool Open(const char* panel) {
        for (const auto& p : Panels())
            if (p == panel) return true;
        return false;
    }
    // Holds the action for one frame and then gives the panels half a second to open or close.
    void Tap(Action action) {
        game.Hold(action);
        game.RunFrames(1);
        game.Release(action);
        game.RunSeconds(0.5);
    }
    // Along the surface to the metallurgy site, its introduction read before.
    void ToTheSellSite() {
        // The row does not matter here, just the x of the column. The middle comes from a
        // whole-number division: 21 columns would give 10, and the site would be column 18.
        const float x =
            Vehicle()
                .mineGrid->TilePosition(0, Vehicle().mineGrid->GridCollumns() / 2 + kSellOffset)
                .x;
        // Compares the target of the move, which is reached before the vehicle itself arrives.
        // That is why the next line waits for isMove to be 0. The small tolerance allows for float
        // rounding.
        ASSERT_TRUE(game.DriveUntil(
            Action::Right, [&] { return std::abs(Vehicle().targetPosition.x - x) < 0.01f; }, 20));
        ASSERT_TRUE(game.RunUntil([&] { return Vehicle().isMove == 0; }, 5));
        game.RunSeconds(0.5);
    }
    // A returning player who met every station before.
    void StationsKnown() {
        for (const PrefKey& k :
             {PrefKeys::MissionMessage, PrefKeys::UpgradeMessage, PrefKeys::TeleportMessage,
              PrefKeys::SellMessage, PrefKeys::BazarMessage})
            game.prefs().SetInt(k.key, 1);
    }
};

// Coal right under the start and two rows below: the first raises the
// first find's message, and so does the second once its flag is cleared.
SaveMaker CoalUnderTheStart() {
    SaveMaker save;
    save.Tile(0, save.startColumn(), Minerals::Coal).Tile(2, save.startColumn(), Minerals::Coal);
    return save;
}

TEST_F(DesktopTest, AKeyHeldBehindAMessageMovesNothingUntilPressedAfresh) {
    // Loaded once for both sources, so the second goes on where the first stopped. The keyboard
    // meets the coal at row 0 and ends at row 1; the gamepad then meets the coal at row 2.
    ASSERT_TRUE(game.LoadGame(CoalUnderTheStart()));
    for (const Source& source : kSources) {
        SCOPED_TRACE(source.name);
        game.prefs().SetInt(PrefKeys::FirstMine.key, 0);  // the next coal is a first find
        source.press(true);
        ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["panel"] == "message"; }, 10));
        // The move that found the coal finishes first, so the row and fuel noted below belong to a
        // vehicle at rest.
        ASSERT_TRUE(game.RunUntil([&] { return Vehicle().isMove == 0; }, 3));
        const int row = Row();
        const float fuel = Fuel();
        game.RunSeconds(4);  // held all along
        EXPECT_EQ(Row(), row);
        EXPECT_EQ(Fuel(), fuel) << "no fuel burns behind the message";
        EXPECT_EQ(Vehicle().isMove, 0);

        ASSERT_TRUE(game.Click("GeneralPopUpBack"));
        // The message is gone but the key is still down; two seconds would be enough to drive on
        // if the old hold still counted.
        game.RunSeconds(2);
        EXPECT_EQ(Row(), row) << "the key held since before the message drives no more";
        // The hold has to end before a new press can count, for the same source that began it.
        source.press(false);
        source.press(true);
        ASSERT_TRUE(game.RunUntil([&] { return Row() == row + 1; }, 3)) << "a fresh press drives";
        source.press(false);
        // Leaves the vehicle at rest, so the next source starts from a settled row.
        ASSERT_TRUE(game.RunUntil([&] { return Vehicle().isMove == 0; }, 3));
    }
}

TEST_F(DesktopTest, APanelLetsGoOfTheKeysAndTakesNoPressWhileItIsUp) {
    ASSERT_TRUE(game.LoadGame(SaveMaker()));
    ASSERT_TRUE(game.Click("PauseClick"));
    game.Hold(Action::Down);  // pressed behind the pause menu
    game.RunSeconds(1);
    ASSERT_TRUE(game.Click("ResumeClick"));
    game.RunSeconds(2);
    // Row -1 is the start: a press made while the menu was up is not made good after the resume,
    // though the key is still held.
    EXPECT_EQ(Row(), -1);

    // Letting go and pressing again makes a fresh press, which does drive. The pause below then
    // comes in the middle of this hold.
    game.Release(Action::Down);
    game.Hold(Action::Down);
    ASSERT_TRUE(game.RunUntil([&] { return Row() == 0; }, 3));
    ASSERT_TRUE(game.Click("PauseClick"));  // while the key is held
    game.RunSeconds(0.5);
    ASSERT_TRUE(game.Click("ResumeClick"));
    game.RunSeconds(3);
    // The menu opens at row 0, possibly with the move to row 1 begun. Either row is accepted; row
    // 2 would mean that the hold outlived the menu.
    EXPECT_LE(Row(), 1) << "only the move under way when the menu came finishes";
    game.Release(Action::Down);
}

TEST_F(DesktopTest, BackClosesThePanelInFrontThenPauses) {
    // Without the stored flags the station's introduction would be a further panel in the lists
    // compared below.
    StationsKnown();
    ASSERT_TRUE(game.LoadGame(SaveMaker()));
    ToTheSellSite();
    ASSERT_TRUE(game.Click("SellVisitClick"));
    game.RunSeconds(0.5);
    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("OpenControlsClick"));
    // The panels were opened in the order sell, pause, controls, and the list names them from the
    // front.
    EXPECT_EQ(Panels(), nlohmann::json::array({"controls", "pause", "sell"}));

    Tap(Action::Back);
    EXPECT_EQ(Panels(), nlohmann::json::array({"pause", "sell"}));
    Tap(Action::Back);
    EXPECT_EQ(Panels(), nlohmann::json::array({"sell"}));
    // Time runs again as soon as the pause menu is closed, even with the sell panel still open.
    EXPECT_EQ(game.Dump()["timeScale"], 1.f);
    Tap(Action::Back);
    EXPECT_EQ(Panels(), nlohmann::json::array());
    // With no panel left to close, the same key opens the pause menu.
    Tap(Action::Back);
    EXPECT_EQ(Panels(), nlohmann::json::array({"pause"}));
}

TEST_F(DesktopTest, QuittingAsksWhetherToSaveFirst) {
    ASSERT_TRUE(game.LoadGame(SaveMaker().Fuel(200)));
    const fs::path file = game.dataDir() / kPlayerInfoFileName;
    // Reads the fuel from the file on the disk, not from the running game. A file that cannot be
    // read gives -1, which matches no fuel level in the test, so the comparison fails too.
    const auto savedFuel = [&] {
        SaveAndLoadData::instance->FinishSaving();  // the writer thread's part
        std::string error;
        const auto record = ReadPlayerInfo(file, error);
        EXPECT_TRUE(record) << error;
        return record ? static_cast<float>(record->fuelCapacityStr) : -1.f;
    };
    ASSERT_TRUE(game.DriveUntil(
        Action::Down, [&] { return Row() == 1; }, 5));
    ASSERT_TRUE(game.RunUntil([&] { return Vehicle().isMove == 0; }, 3));
    const float fuel = Fuel();
    // Makes sure the drive used fuel. Otherwise the loaded 200 and the saved value would be equal,
    // and the test could not tell a new save from the old one.
    ASSERT_LT(fuel, 200);

    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("QuitAskClick"));
    EXPECT_EQ(Panels(), nlohmann::json::array({"leave", "pause"}));
    // Cancelling goes back one panel, to the pause menu, and the game is still the one being
    // played.
    ASSERT_TRUE(game.Click("CancelLeaveClick"));
    EXPECT_EQ(Panels(), nlohmann::json::array({"pause"}));
    EXPECT_TRUE(GamePlayManage::isPlayGame);

    ASSERT_TRUE(game.Click("QuitAskClick"));
    ASSERT_TRUE(game.Click("SaveAndLeaveClick"));
    // Half a second in, the saving overlay is still up; after two seconds in all the menu is
    // there.
    game.RunSeconds(0.5);
    EXPECT_EQ(game.Dump()["panel"], "saving");
    EXPECT_TRUE(GamePlayManage::isPlayGame) << "the game is left once the overlay goes";
    game.RunSeconds(1.5);
    EXPECT_EQ(game.Dump()["screen"], "menu");
    EXPECT_EQ(savedFuel(), fuel);

    // Don't save leaves at once and the save stays as it was.
    ASSERT_TRUE(game.Click("LoadGameClick"));
    ASSERT_TRUE(game.RunUntil([] { return GamePlayManage::isPlayGame; }, 15));
    game.RunSeconds(3);
    // One row deeper burns more fuel, so a save made by mistake would show as a changed value in
    // the file.
    ASSERT_TRUE(game.DriveUntil(
        Action::Down, [&] { return Row() == 2; }, 5));
    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("QuitAskClick"));
    ASSERT_TRUE(game.Click("LeaveWithoutSavingClick"));
    // A single frame is enough here, as there is no saving overlay to wait for.
    game.RunFrames(1);
    EXPECT_EQ(game.Dump()["screen"], "menu");
    EXPECT_EQ(savedFuel(), fuel);
}

TEST_F(DesktopTest, ClosingTheWindowDuringAGameWaitsForTheSave) {
    ASSERT_TRUE(game.Start());
    LeaveGamePrompt& prompt = *LeaveGamePrompt::instance;
    // True means that the window may close now; false holds it open while the player is asked.
    EXPECT_TRUE(prompt.CloseRequest()) << "the menu closes at once";

    ASSERT_TRUE(game.NewGame());
    EXPECT_FALSE(prompt.CloseRequest());
    EXPECT_EQ(game.Dump()["panel"], "leave");
    EXPECT_EQ(game.Dump()["timeScale"], 0.f) << "the game stands still while the player answers";
    EXPECT_FALSE(prompt.CloseRequest()) << "a second close waits for the answer";

    const fs::path file = game.dataDir() / kPlayerInfoFileName;
    // The first save is finished before its time is noted. If it were still being written, its
    // later time could pass for the save that the click below asks for.
    SaveAndLoadData::instance->FinishSaving();  // the new game's first save
    const auto before = fs::last_write_time(file);
    ASSERT_TRUE(game.Click("SaveAndLeaveClick"));
    game.RunSeconds(1);
    // The window is still held a second after the click. Together with the newer file time this
    // shows the order: first the save, then the quit.
    EXPECT_FALSE(game.scene().quitRequested());
    SaveAndLoadData::instance->FinishSaving();  // the writer thread's part
    EXPECT_GT(fs::last_write_time(file), before) << "saved before the window closes";
    game.RunSeconds(1);
    EXPECT_TRUE(game.scene().quitRequested());
}

TEST_F(DesktopTest, ASaveThatFailsKeepsThePlayerInTheGame) {
    ASSERT_TRUE(game.LoadGame(SaveMaker()));
    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("QuitAskClick"));
    // Files may grow no larger than a few bytes while the save runs, as on a full disk.
    ::signal(SIGXFSZ, SIG_IGN);
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write fails with an error instead, which the save can report.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Kept to be put back. Lowering just the soft limit matters, since a process may raise that
    // again up to its hard limit.
    const rlimit before = limit;
    limit.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ASSERT_TRUE(game.Click("SaveAndLeaveClick"));
    game.RunSeconds(0.5);
    // The limit holds for the whole process, the writer thread included, so the thread has to be
    // done before the limit is lifted on the next line.
    SaveAndLoadData::instance->FinishSaving();  // the writer thread meets the full disk
    ::setrlimit(RLIMIT_FSIZE, &before);
    game.RunSeconds(2);
    EXPECT_EQ(game.Dump()["screen"], "game");
    EXPECT_EQ(game.Dump()["panel"], "message") << "the failure is told";
}

TEST_F(ShippedGameTest, LosingTheFocusOnTheMenuPausesNothing) {
    // On the menu there is no game to hold up, so losing the focus opens no panel and leaves the
    // time running.
    ASSERT_TRUE(game.Start());
    game.scene().SetApplicationFocus(false);
    game.RunFrames(1);
    EXPECT_EQ(game.Dump()["panels"], nlohmann::json::array());
    EXPECT_EQ(game.Dump()["timeScale"], 1.f);
}

TEST_F(DesktopTest, LosingTheFocusDuringPlayPausesUnlessAPanelHoldsTheGameUp) {
    StationsKnown();
    ASSERT_TRUE(game.LoadGame(SaveMaker()));
    ToTheSellSite();
    ASSERT_TRUE(game.Click("SellVisitClick"));
    game.RunSeconds(0.5);
    game.scene().SetApplicationFocus(false);
    // The sell panel already keeps the vehicle still, so no pause menu is laid over it.
    EXPECT_EQ(Panels(), nlohmann::json::array({"sell"}));
    // The focus has to come back first for the loss further down to be a new one.
    game.scene().SetApplicationFocus(true);
    ASSERT_TRUE(game.Click("CloseStationPanel"));
    game.RunSeconds(0.5);

    game.scene().SetApplicationFocus(false);
    EXPECT_EQ(Panels(), nlohmann::json::array({"pause"}));
    EXPECT_EQ(game.Dump()["timeScale"], 0.f);
}

TEST_F(DesktopTest, AKeyChosenInTheControlsPanelDrivesAndIsKept) {
    ASSERT_TRUE(game.LoadGame(SaveMaker()));
    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("OpenControlsClick"));
    // The handler's name carries the action and the slot: down_0 is Down's first key and down_1
    // its second.
    ASSERT_TRUE(game.Click("BindKeyClick_down_0"));
    game.RunFrames(1);
    engine::input().Key(kKeyJ, true);  // taken by the button, drives nothing
    game.RunFrames(1);
    engine::input().Key(kKeyJ, false);
    // W goes from Up to Down's second key.
    ASSERT_TRUE(game.Click("BindKeyClick_down_1"));
    engine::input().Key(engine::keys::kW, true);
    game.RunFrames(1);
    engine::input().Key(engine::keys::kW, false);
    const nlohmann::json keys = game.Dump()["keys"];
    EXPECT_EQ(keys["down"], nlohmann::json::array({"J", "W"}));
    // A key serves one action at a time, so giving W to Down empties Up's second slot, shown as a
    // dash.
    EXPECT_EQ(keys["up"], nlohmann::json::array({"Up arrow", "\u2014"}));
    // The store is compared with the encoded map in force, so a change that reached just one of
    // the two would fail.
    EXPECT_EQ(game.prefs().GetString(ControlsPanel::kKeysPref),
              ControlsPanel::Encode(engine::input().keys()));
    ASSERT_TRUE(game.Click("CloseControlsClick"));
    ASSERT_TRUE(game.Click("ResumeClick"));

    // The old key is held for longer than a move takes, and the vehicle stays at row -1; the newly
    // chosen J then drives it to row 0.
    engine::input().Key(engine::keys::kDown, true);  // no longer Down's
    game.RunSeconds(1.5);
    engine::input().Key(engine::keys::kDown, false);
    EXPECT_EQ(Row(), -1);
    engine::input().Key(kKeyJ, true);
    ASSERT_TRUE(game.RunUntil([&] { return Row() == 0; }, 3));
    engine::input().Key(kKeyJ, false);

    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("OpenControlsClick"));
    ASSERT_TRUE(game.Click("ResetKeysClick"));
    EXPECT_EQ(game.Dump()["keys"]["down"], nlohmann::json::array({"Down arrow", "S"}));
    // Decodes what was stored, which shows that the reset was written down as well as put in
    // force.
    EXPECT_EQ(ControlsPanel::Decode(game.prefs().GetString(ControlsPanel::kKeysPref)),
              engine::Input::DefaultKeys());
}

TEST_F(ShippedGameTest, KeysStoredInTheSettingsAreInForceAtTheStart) {
    engine::KeyMap keys = engine::Input::DefaultKeys();
    // A 0 in the second slot means no key, which the panel shows as a dash.
    keys[static_cast<int>(Action::Right)] = {kKeyJ, 0};
    // Has to be in the store before Start(), since the test is about the keys read at the launch.
    game.prefs().SetString(ControlsPanel::kKeysPref, ControlsPanel::Encode(keys));
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Click("OpenControlsClick"));  // from the main menu's settings
    EXPECT_EQ(game.Dump()["keys"]["right"], nlohmann::json::array({"J", "\u2014"}));
    // Compares the whole map, so the other actions have to keep their default keys too.
    EXPECT_EQ(engine::input().keys(), keys);
}

TEST_F(DesktopTest, EnterPressesTheVisitButtonOfTheStationOnlyWhenNothingCoversIt) {
    StationsKnown();
    ASSERT_TRUE(game.LoadGame(SaveMaker()));
    // The press and the release come without a frame between them. The same quick tap opens the
    // station further down, so nothing opening here is due to there being no station.
    engine::input().Key(engine::keys::kEnter, true);  // no station here
    engine::input().Key(engine::keys::kEnter, false);
    game.RunSeconds(0.5);
    EXPECT_EQ(Panels(), nlohmann::json::array());

    ToTheSellSite();
    ASSERT_TRUE(game.Click("PauseClick"));
    engine::input().Key(engine::keys::kEnter, true);
    engine::input().Key(engine::keys::kEnter, false);
    // The visit button lies behind the pause menu, and Enter must not reach through to it.
    EXPECT_EQ(Panels(), nlohmann::json::array({"pause"}));
    ASSERT_TRUE(game.Click("ResumeClick"));
    engine::input().Key(engine::keys::kEnter, true);
    engine::input().Key(engine::keys::kEnter, false);
    game.RunSeconds(0.5);
    EXPECT_EQ(Panels(), nlohmann::json::array({"sell"}));
    ASSERT_TRUE(game.Click("CloseStationPanel"));
    game.RunSeconds(0.5);

    // The pad's A confirms as Enter does.
    engine::input().Set(Action::Confirm, InputSource::Gamepad, 0, true);
    engine::input().Set(Action::Confirm, InputSource::Gamepad, 0, false);
    game.RunSeconds(0.5);
    EXPECT_EQ(Panels(), nlohmann::json::array({"sell"}));
}

TEST_F(DesktopTest, TheRecordCountsPlayAndIsKeptInTheDataDirectory) {
    StationsKnown();
    {
        // The temporary stream is closed at the end of this statement, so the whole record is on
        // the disk before the game is loaded and counts on from it.
        std::ofstream(game.dataDir() / PlayerStatistics::kFileName)
            << R"({"deepestDepth": 40, "tilesDrilled": 10, "oreSold": 3, "coinsEarned": 90,)"
            << R"( "secondsPlayed": 3700})";
    }
    ASSERT_TRUE(game.LoadGame(CoalUnderTheStart()));
    // Marks the first find as made, so the coal raises no message that would hold the drive back.
    game.prefs().SetInt(PrefKeys::FirstMine.key, 1);
    // From row -1 to row 2 drills rows 0, 1 and 2: three tiles, two of them coal. The way back up
    // leads through the open shaft and drills nothing.
    ASSERT_TRUE(game.DriveUntil(
        Action::Down, [&] { return Row() == 2; }, 10));
    ASSERT_TRUE(game.DriveUntil(
        Action::Up, [&] { return Row() == -1; }, 10));
    ToTheSellSite();
    ASSERT_TRUE(game.Click("SellVisitClick"));
    game.RunSeconds(0.5);
    const int money = game.Dump()["money"];
    ASSERT_TRUE(game.Click("SellClick"));
    // The coins are taken as a difference, so the test does not depend on the price of coal.
    const int earned = game.Dump()["money"].get<int>() - money;
    ASSERT_GT(earned, 0);
    game.RunSeconds(2);
    ASSERT_TRUE(game.Click("CloseStationPanel"));

    const nlohmann::json s = game.Dump()["statistics"];
    EXPECT_EQ(s["deepestDepth"], 40);  // 15 m this time: not the deepest
    // Ten from the file and three drilled make 13; the ore below is three from the file and the
    // two pieces of coal.
    EXPECT_EQ(s["tilesDrilled"], 10 + 3);
    EXPECT_EQ(s["oreSold"], 3 + 2);
    EXPECT_GE(s["coinsEarned"].get<int>(), 90 + earned);  // missions may pay on the way
    EXPECT_GT(s["secondsPlayed"].get<double>(), 3700);

    // Read just before the pause, since it has to be the same after five seconds in the menu.
    const double played = game.Dump()["statistics"]["secondsPlayed"];
    ASSERT_TRUE(game.Click("PauseClick"));
    game.RunSeconds(5);
    EXPECT_EQ(game.Dump()["statistics"]["secondsPlayed"], played) << "paused time is not played";
    ASSERT_TRUE(game.Click("OpenStatisticsClick"));
    const PlayerStatistics& stats = *PlayerStatistics::instance;
    const auto shown = [&](engine::ObjectId id) {
        return game.scene().Find(id)->GetComponent<engine::ui::Text>()->text;
    };
    EXPECT_EQ(shown(stats.depthTxt), "40 M");
    EXPECT_EQ(shown(stats.tilesTxt), "13");
    // The time played depends on the frames run so far, so the text is compared with the formatted
    // value and not with a fixed one.
    EXPECT_EQ(shown(stats.timeTxt), PlayerStatistics::PlayTime(played));
    // 3700 seconds are one hour and 100 seconds. From an hour on the odd seconds are dropped and
    // the minutes get two digits, hence "1 h 01 min".
    EXPECT_EQ(PlayerStatistics::PlayTime(3700), "1 h 01 min");
    EXPECT_EQ(PlayerStatistics::PlayTime(75), "1 min 15 s");
    EXPECT_EQ(PlayerStatistics::PlayTime(5), "5 s");

    game.scene().SetApplicationFocus(false);  // written as the player leaves the window
    // Waits for the writer thread, so the file read below is complete.
    PlayerStatistics::instance->FinishWriting();
    std::ifstream in(game.dataDir() / PlayerStatistics::kFileName);
    const nlohmann::json file = nlohmann::json::parse(in);
    EXPECT_EQ(file["tilesDrilled"], 13);
    EXPECT_EQ(file["oreSold"], 5);
}

// The record goes to the disk on a writer thread; a write that failed is
// made again at the next moment of writing, with nothing new to count.
TEST_F(ShippedGameTest, ARecordThatCouldNotBeWrittenIsWrittenAtTheNextChance) {
    ASSERT_TRUE(game.Start());
    const fs::path file = game.dataDir() / PlayerStatistics::kFileName;
    // A directory with something in it takes the place of the file, so the record can be neither
    // opened for writing nor moved there.
    fs::create_directories(file / "in the way");
    PlayerStatistics::TileDrilled();
    game.scene().SetApplicationFocus(false);
    PlayerStatistics::instance->FinishWriting();
    // Shows that the obstacle held and the first write did not get through.
    ASSERT_TRUE(fs::is_directory(file));

    fs::remove_all(file);
    // The focus comes back so that it can be lost again, which is the next moment of writing. No
    // tile is drilled in between, so the earlier count alone has to cause the write.
    game.scene().SetApplicationFocus(true);
    game.scene().SetApplicationFocus(false);
    PlayerStatistics::instance->FinishWriting();
    ASSERT_TRUE(fs::is_regular_file(file)) << "not written again";
    std::ifstream in(file);
    // The tile counted before the failed write is neither lost nor counted twice.
    EXPECT_EQ(nlohmann::json::parse(in)["tilesDrilled"], 1);
}

TEST_F(ShippedGameTest, ADamagedRecordIsKeptAsideAndCountingStartsAgain) {
    // The stream is a temporary and closes at the end of the line, so the damaged text is on the
    // disk before the game starts.
    std::ofstream(game.dataDir() / PlayerStatistics::kFileName) << "{ not a record";
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.Dump()["statistics"]["tilesDrilled"], 0);
    // The damaged file is kept under its own name with .bad-1 added, so the new count does not
    // overwrite it.
    EXPECT_TRUE(fs::exists(game.dataDir() / (std::string(PlayerStatistics::kFileName) + ".bad-1")));
}

}  // namespace
