// The shipped game played with the keyboard alone: on the menu and on every
// panel the arrows move a focus to the nearest control in their direction,
// Enter presses it and Escape closes the panel in front; in the mine Enter
// presses the button the vehicle stands at, as a tap on it would; a key's
// button of the controls panel gives up its wait at Escape.

#include <gtest/gtest.h>

#include <array>

#include "engine/input/Input.h"
#include "engine/input/Keys.h"
#include "frontend/ControlsPanel.h"
#include "powers/SpecialPower.h"
#include "support/SaveMaker.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"
#include "world/Minerals.h"

namespace {

using engine::Action;
using testsupport::PanelOpen;
using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

class KeyboardTest : public ShippedGameTest {
  protected:
    // A key pressed and let go as the player's keyboard hands them in.
    void Tap(int key, double after = 0.5) {
        engine::input().Key(key, true);
        game.RunFrames(1);
        engine::input().Key(key, false);
        game.RunSeconds(after);
    }
    void DownOneTile() {
        game.Hold(Action::Down);
        game.RunFrames(1);
        game.Release(Action::Down);
        ASSERT_TRUE(game.RunUntil([] { return PlayerMovement::instance->isMove == 0; }, 5));
        game.RunSeconds(0.3);
    }
};

TEST_F(KeyboardTest, EnterCollectsTheOsmiumAndTakesThePowerTheVehicleStandsOn) {
    SaveMaker save;
    const int c = save.startColumn();
    save.Tile(0, c, Minerals::Osmium, 1).Tile(1, c, Minerals::Sonar_SP, 1);
    save.Upgrades(0, 0, 1, 0, 0, 0).Patch({{"totalOsmiumCollect", 3}});
    ASSERT_TRUE(game.LoadGame(save));
    Tap(engine::keys::kEnter);  // on the surface, away from the stations: nothing to press
    EXPECT_EQ(game.Dump()["panels"], nlohmann::json::array());

    DownOneTile();
    game.RunSeconds(1);  // the drill goes through the stone the osmium hid under
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(game.Shows("OnCollectClick"));
    Tap(engine::keys::kEnter);
    EXPECT_EQ(game.Dump()["osmium"], 4);
    EXPECT_FALSE(game.Shows("OnCollectClick"));

    DownOneTile();
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(game.Shows("SpecialPowerClick"));
    // The pad's A confirms as Enter does.
    engine::input().Set(Action::Confirm, engine::InputSource::Gamepad, 0, true);
    engine::input().Set(Action::Confirm, engine::InputSource::Gamepad, 0, false);
    game.RunSeconds(0.5);
    EXPECT_TRUE(SpecialPower::isSonarSpecial);
    EXPECT_FALSE(game.Shows("SpecialPowerClick"));
}

TEST_F(KeyboardTest, ANewGameStartsFromTheMenuAndSkipsTheWelcomeWithKeysAlone) {
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.Dump()["focus"], nullptr) << "no focus before the first key";
    Tap(engine::keys::kDown);
    EXPECT_EQ(game.Dump()["focus"], "NewGameClick")
        << "the first key shows the focus, moves it not";
    Tap(engine::keys::kEnter);
    ASSERT_TRUE(game.RunUntil([&] { return PanelOpen(game.Dump(), "welcome"); }, 15));
    game.RunSeconds(0.5);
    Tap(engine::keys::kDown);
    EXPECT_EQ(game.Dump()["focus"], "GeneralPopUpBack") << "the welcome's Next";
    Tap(engine::keys::kLeft);
    EXPECT_EQ(game.Dump()["focus"], "SkipTutorial");
    Tap(engine::keys::kEnter);
    EXPECT_FALSE(PanelOpen(game.Dump(), "welcome"));
    ASSERT_TRUE(game.RunUntil([&] { return PanelOpen(game.Dump(), "daily"); }, 5));
    Tap(engine::keys::kEscape);  // the day's coins are taken
    EXPECT_EQ(game.Dump()["panels"], nlohmann::json::array());
    EXPECT_TRUE(game.RunUntil([&] { return game.Dump()["focus"] == nullptr; }, 3))
        << "once the calendar is away the keys drive again";
    EXPECT_TRUE(game.DriveUntil(
        Action::Down, [&] { return game.Dump()["row"] == 0; }, 10));
}

TEST_F(KeyboardTest, TheFocusGoesToTheNearestControlInTheDirectionAndOpensStatistics) {
    ASSERT_TRUE(game.Start());
    Tap(engine::keys::kDown);
    // From New game across to the settings, down their column and right.
    const struct {
        int key;
        const char* focus;
    } steps[] = {{engine::keys::kUp, "SetEnglish"},
                 {engine::keys::kDown, "SelectControllerNo0"},
                 {engine::keys::kDown, "OpenControlsClick"},
                 {engine::keys::kRight, "OpenStatisticsClick"}};
    for (const auto& step : steps) {
        Tap(step.key);
        EXPECT_EQ(game.Dump()["focus"], step.focus);
    }
    Tap(engine::keys::kEnter);
    EXPECT_EQ(game.Dump()["panels"], nlohmann::json::array({"statistics"}));
    EXPECT_EQ(game.Dump()["focus"], "CloseStatisticsClick") << "the panel's only control";
    Tap(engine::keys::kEscape);
    EXPECT_EQ(game.Dump()["panels"], nlohmann::json::array());

    // A click hides the focus; the next key shows it where it was.
    Tap(engine::keys::kEnter);
    ASSERT_TRUE(game.Click("CloseStatisticsClick"));
    EXPECT_EQ(game.Dump()["focus"], nullptr);
    Tap(engine::keys::kLeft);
    EXPECT_EQ(game.Dump()["focus"], "OpenStatisticsClick");
}

TEST_F(KeyboardTest, AnItemIsBoughtAtTheResourceShopWithKeys) {
    SaveMaker save;
    save.Money(5000);
    ASSERT_TRUE(game.LoadGame(save));
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(game.DriveAlongTheSurfaceTo(save.startColumn() + 12));
    Tap(engine::keys::kEnter);
    EXPECT_EQ(game.Dump()["panels"], nlohmann::json::array({"bazar"}));
    EXPECT_EQ(game.Dump()["focus"], "PulseClick") << "the first control, not the close cross";
    const int pulses = game.Dump()["items"][0];
    Tap(engine::keys::kEnter);  // the pulse chosen
    Tap(engine::keys::kDown);
    EXPECT_EQ(game.Dump()["focus"], "BuyInventory");
    Tap(engine::keys::kEnter);
    EXPECT_EQ(game.Dump()["items"][0], pulses + 1);
    EXPECT_LT(game.Dump()["money"], 5000);
    Tap(engine::keys::kEscape);
    EXPECT_EQ(game.Dump()["panels"], nlohmann::json::array());
}

TEST_F(KeyboardTest, EscapeGivesUpTheWaitForAKeyAndNoActionIsLeftWithout) {
    engine::KeyMap keys = engine::Input::DefaultKeys();
    keys[static_cast<int>(Action::Confirm)] = {engine::keys::kEnter, 0};
    game.prefs().SetString(ControlsPanel::kKeysPref, ControlsPanel::Encode(keys));
    ASSERT_TRUE(game.LoadGame(SaveMaker()));
    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("OpenControlsClick"));
    ASSERT_TRUE(game.Click("BindKeyClick_up_0"));
    Tap(engine::keys::kEscape);
    EXPECT_FALSE(ControlsPanel::instance->waiting());
    EXPECT_EQ(engine::input().keys(), keys);
    EXPECT_TRUE(PanelOpen(game.Dump(), "controls")) << "the Escape was the wait's";

    // Enter was Confirm's only key: Confirm takes the key it displaced.
    ASSERT_TRUE(game.Click("BindKeyClick_up_0"));
    Tap(engine::keys::kEnter);
    const nlohmann::json shown = game.Dump()["keys"];
    EXPECT_EQ(shown["up"], nlohmann::json::array({"Enter", "W"}));
    EXPECT_EQ(shown["confirm"], nlohmann::json::array({"Up arrow", "\u2014"}));
    Tap(engine::keys::kEscape);
    EXPECT_FALSE(PanelOpen(game.Dump(), "controls"));
}

TEST(ControlsKeysTest, AStoredActionWithNoKeyGetsTheGamesOwnBack) {
    using engine::keys::kEscape;
    using engine::keys::kUp;
    using engine::keys::kW;
    const struct {
        const char* stored;
        std::array<int, 2> up, back;
    } cases[] = {
        // Escape went to Up and left Back with none.
        {"up=41,26;back=0,0", {0, kW}, {kEscape, 0}},
        // Both left with none: each gets its own.
        {"up=41,0;back=0,0", {kUp, kW}, {kEscape, 0}},
        {"up=0,0", {kUp, kW}, {kEscape, 0}},
    };
    for (const auto& c : cases) {
        const engine::KeyMap keys = ControlsPanel::Decode(c.stored);
        EXPECT_EQ(keys[static_cast<int>(Action::Up)], c.up) << c.stored;
        EXPECT_EQ(keys[static_cast<int>(Action::Back)], c.back) << c.stored;
    }
}

}  // namespace
