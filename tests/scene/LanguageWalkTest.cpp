// Every screen of the shipped game read in Italian and in Spanish: the menu
// and its pages, the playing screen with its messages and tutorial, the five
// stations, the maze and the advertising panels. After each step every text
// the screen draws must be in the language in use: a word that no translated
// text of that language has is an English text left over (or one written in
// the code), and a word with an underscore is a term shown raw. Screens added
// later are checked as soon as a step below draws them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "frontend/ModalPanel.h"
#include "hud/GuiManage.h"
#include "powers/SpecialPower.h"
#include "support/SaveMaker.h"
#include "support/ScreenTexts.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"
#include "world/Minerals.h"

namespace {

using engine::Action;
using testsupport::DrawnTexts;
using testsupport::SaveMaker;
using testsupport::ScreenTexts;
using testsupport::ShippedGame;

// Words shown the same in every language.
const ScreenTexts::AllowList kAllowed = {
    {"Moltrax", "the game's name"},
    {"M", "metres of depth, written M in the three languages"},
    {"x", "a count of minerals, x3 in the three languages"},
    {"English", "each language's button names it in its own language"},
    {"Italiano", "each language's button names it in its own language"},
    {"Español", "each language's button names it in its own language"},
    {"Total", "the same word in Spanish"},
    {"OK", "the same word in Italian"},
    {"Laser", "the same word in Italian"},
    {"s", "the symbol of seconds in the three languages"},
};

struct Language {
    const char* name;
    const char* button;  // the menu's language button
};
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

class LanguageWalkTest : public ::testing::TestWithParam<Language> {
  protected:
    // Into the language from the menu, as a player switches, and past the
    // switch's loading pop-up.
    void Choose() {
        ASSERT_TRUE(game.Click(GetParam().button));
        game.RunSeconds(2.1);
        ASSERT_EQ(game.Dump()["language"], GetParam().name);
    }
    // Every text drawn now is in the language; `screen` names the step.
    void Check(const std::string& screen) {
        const ScreenTexts audit(engine::localization(), GetParam().name, kAllowed);
        const std::vector<std::string> drawn = DrawnTexts(game.ui());
        EXPECT_FALSE(drawn.empty()) << screen << " draws no text at all";
        for (const std::string& fault : audit.Faults(drawn)) {
            ADD_FAILURE() << GetParam().name << ", " << screen
                          << " (open: " << game.Dump()["panels"].dump() << "): " << fault;
        }
    }
    // A click and the half second its panel takes to slide in.
    void Open(const char* handler, const std::string& screen) {
        ASSERT_TRUE(game.Click(handler)) << "on the way to " << screen;
        game.RunSeconds(0.6);
        Check(screen);
    }
    // Along the surface to the station `offset` columns from the start; a
    // message on the way is read (`read`) or just closed.
    void Drive(int offset, bool read = true) {
        PlayerMovement& vehicle = *PlayerMovement::instance;
        const int column = vehicle.mineGrid->GridCollumns() / 2 + offset;
        const float x = vehicle.mineGrid->TilePosition(0, column).x;
        const Action way = x < vehicle.transform().position().x ? Action::Left : Action::Right;
        const auto there = [&] { return std::abs(vehicle.targetPosition.x - x) < 0.01f; };
        // A message on the way holds the keys back: read it and press again.
        for (int tries = 0; tries < 5 && !there(); ++tries) {
            game.Hold(way);
            game.RunUntil([&] { return there() || ModalPanel::AnyShown(game.scene()); }, 30);
            game.Release(way);
            game.RunSeconds(0.5);  // it slides in
            if (read) {
                ReadMessages("on the way to the station " + std::to_string(offset));
            } else {
                game.CloseMessages();
            }
        }
        ASSERT_TRUE(there()) << "on the way to the station " << offset << " columns from the start";
        ASSERT_TRUE(game.RunUntil([&] { return vehicle.isMove == 0; }, 5));
        game.RunSeconds(1);
    }
    // There, with the station's introduction read.
    void DriveTo(int offset, const std::string& station) {
        Drive(offset);
        ReadMessages(station);
    }
    // Each message, tutorial step and calendar that waits for the player is
    // checked, then closed, the front-most first.
    void ReadMessages(const std::string& where) {
        for (int i = 0; i < 20; ++i) {
            const nlohmann::json d = game.Dump();
            const std::string panel = d["panel"].is_string() ? d["panel"].get<std::string>() : "";
            const char* close = game.Shows("NextTutorial")                 ? "NextTutorial"
                                : panel == "message" || panel == "welcome" ? "GeneralPopUpBack"
                                : panel == "reward"                 ? "RewardGeneralPopUpBack"
                                : d["dailyReward"]["shown"] == true ? "GetReward"
                                                                    : nullptr;
            if (!close) return;
            Check(where + ", " + (panel.empty() ? std::string("the daily reward") : panel));
            ASSERT_TRUE(game.Click(close)) << where;
            game.RunSeconds(1.5);
        }
    }
    // A returning player's game in the chosen language: `save` loaded from
    // the menu, and the messages that greet it read.
    void LoadInChosenLanguage(const SaveMaker& save) {
        save.Write(game.dataDir(), game.prefs());
        ASSERT_TRUE(game.Start());
        Choose();
        ASSERT_TRUE(game.Click("LoadGameClick"));
        ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["screen"] == "game"; }, 20));
        game.RunSeconds(2);
        ReadMessages("a loaded game");
    }
    // One tile at a time, as a player taps a direction.
    void Drill(Action way, int tiles) {
        for (int i = 0; i < tiles; ++i) {
            game.Hold(way);
            game.RunFrames(1);
            game.Release(way);
            ASSERT_TRUE(game.RunUntil([] { return PlayerMovement::instance->isMove != 1; }, 5));
            game.RunFrames(2);
        }
    }

    ShippedGame game;
};

// The menu with a game saved and the rating asked for, each of its pages,
// and New game's question.
TEST_P(LanguageWalkTest, TheMenuAndItsPages) {
    SaveMaker().Money(300).Write(game.dataDir(), game.prefs());
    game.prefs().SetInt("ttlGameLaunch", 4);  // the fifth launch asks for a rating
    ASSERT_TRUE(game.Start());
    Choose();
    Check("the main menu with the rating pop-up");
    ASSERT_TRUE(game.Click("CloseRatePopUp"));
    game.RunSeconds(0.6);
    Check("the main menu");

    Open("AccountClick", "the account page");
    Open("OpenRegisterClick", "the registration page");
    // With no connection a page says so when it is sent.
    const auto send = [&](const char* handler, const std::string& page) {
        Open(handler, page + " sent without a connection");
        if (game.Shows("CloseNoInternetClick")) Open("CloseNoInternetClick", page);
    };
    send("RegisterClick", "the registration page");
    Open("BackClick", "the account page after the registration page");
    Open("OpenLoginClick", "the login page");
    send("LoginClick", "the login page");
    Open("OpenForgotClick", "the forgotten password page");
    send("ForgotPwdClick", "the forgotten password page");
    Open("BackClick", "the page behind the forgotten password page");
    while (game.Shows("BackClick")) ASSERT_TRUE(game.Click("BackClick"));
    game.RunSeconds(0.6);
    ASSERT_TRUE(game.Click("CloseAccountClick"));
    game.RunSeconds(0.6);

    Open("NewGameClick", "New game's question");
    Open("NewGameCancelClick", "the main menu after the question");
}

// The menu's language buttons change every text on screen at the moment
// they are pressed, and back.
TEST_P(LanguageWalkTest, SwitchingTheLanguageInTheMenuChangesEveryTextAtOnce) {
    ASSERT_TRUE(game.Start());
    game.RunSeconds(1.5);  // the login invitation slides in on a first launch
    const std::vector<std::string> english = DrawnTexts(game.ui());
    const ScreenTexts audit(engine::localization(), GetParam().name, kAllowed);
    EXPECT_FALSE(audit.Faults(english).empty()) << "the English menu is what the audit catches";

    ASSERT_TRUE(game.Click(GetParam().button));
    Check("the menu as the language is chosen");
    game.RunSeconds(2.1);

    ASSERT_TRUE(game.Click("SetEnglish"));
    std::vector<std::string> back = DrawnTexts(game.ui());
    // Less the loading pop-up over the switch.
    std::erase(back, engine::localization().Get("loading"));
    EXPECT_EQ(back, english);
}

// A game played in English, left for the menu, and loaded again in the
// language chosen there: nothing of the English game stays on screen.
TEST_P(LanguageWalkTest, AGameLoadedAfterASwitchShowsTheNewLanguage) {
    SaveMaker().Money(5000).Write(game.dataDir(), game.prefs());
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Click("LoadGameClick"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["screen"] == "game"; }, 20));
    game.RunSeconds(2);
    ASSERT_TRUE(game.CloseMessages());
    Drive(-9, false);  // still in English
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(game.Click("MissionClick"));
    game.RunSeconds(0.6);
    ASSERT_TRUE(game.Click("CloseStationPanel"));
    game.RunSeconds(0.6);
    ASSERT_TRUE(game.Click("PauseClick"));
    game.RunSeconds(0.6);
    ASSERT_TRUE(game.Click("QuitAskClick"));
    game.RunSeconds(0.6);
    ASSERT_TRUE(game.Click("LeaveWithoutSavingClick"));
    game.RunSeconds(2);

    Choose();
    ASSERT_TRUE(game.Click("LoadGameClick"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["screen"] == "game"; }, 20));
    game.RunSeconds(2);
    ReadMessages("the game loaded again");
    Check("the game loaded again");
    DriveTo(-5, "the station bay");
    Open("UpgradeClick", "the station bay of the game loaded again");
    Open("CloseUpgradePanel", "the surface by the station bay");
    Open("PauseClick", "the pause menu of the game loaded again");
}

// A first game: the welcome, every tutorial step, the daily calendar, the
// playing screen, the first finds, the pause menu and the osmium pop-ups.
TEST_P(LanguageWalkTest, TheFirstGameItsMessagesAndThePauseMenu) {
    ASSERT_TRUE(game.Start());
    Choose();
    ASSERT_TRUE(game.Click("NewGameClick"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["panel"] == "welcome"; }, 20));
    game.RunSeconds(1.5);
    ReadMessages("a new game");
    game.RunSeconds(3);
    ReadMessages("a new game");
    Check("the playing screen");

    Open("PauseClick", "the pause menu");
    Open("ResumeClick", "the playing screen after the pause");

    // Down through the earth until the first mineral is loaded, its name
    // flying up from the vehicle.
    game.Hold(Action::Down);
    ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["cargo"] != 0; }, 60));
    game.Release(Action::Down);
    game.RunFrames(1);
    Check("the first mineral's name");
    game.RunSeconds(1.5);
    ReadMessages("the mine");

    GuiManage::totalOsmiumCollect = GuiManage::kTotalOsmium - 1;
    GuiManage::instance->ShowOsmiumPopUp();
    game.RunSeconds(0.6);
    Check("the osmium counter");
    game.RunSeconds(3);
    Check("all osmium collected");
    // Its button flies the vehicle out, to the credits.
    ASSERT_TRUE(game.Click("FlyOutClickAtPopUp"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["panel"] == "credits"; }, 15));
    game.RunSeconds(0.5);
    Check("the credits");
}

// The five stations' panels: the selling list with a hold of minerals, the
// station bay with each part's levels, the mission board, the resource shop
// with each item, the teleport hub; and the metallurgy site's video offer.
TEST_P(LanguageWalkTest, TheStations) {
    SaveMaker save;
    const int column = save.startColumn();
    const Minerals::mineralType finds[] = {Minerals::Coal, Minerals::Silver, Minerals::Gold,
                                           Minerals::Ruby};
    for (int row = 0; row < 4; ++row) save.Tile(row, column, finds[row], 1);
    save.Money(20000).Patch({{"isTeleportUse", 1}});
    ASSERT_NO_FATAL_FAILURE(LoadInChosenLanguage(save));
    Drill(Action::Down, 4);
    ReadMessages("the finds");
    Drill(Action::Up, 5);
    ReadMessages("the surface");

    // Each station in turn: there, into its panel, what it offers, and out.
    const struct {
        int offset;         // columns from the start
        const char* name;   // as the steps name it
        const char* visit;  // its visit button; none for the hub, whose panel is the trip down
        std::function<void()> inside;
        const char* close;
    } stations[] = {
        {-9, "the mission board", "MissionClick",
         [&] {
             Open("AchievementsClick", "the achievements");
             Open("CloseAchievementsClick", "the mission board after the achievements");
         },
         "CloseStationPanel"},
        {-5, "the station bay", "UpgradeClick",
         [&] {
             for (const char* part : {"FuelClick", "CargoClick", "DrillClick", "SpeedClick",
                                      "HealthClick", "CoolerClick"}) {
                 for (int level = 1; level <= 6; ++level) {
                     const std::string handler = part + std::to_string(level);
                     if (game.Shows(handler)) Open(handler.c_str(), "the station bay, " + handler);
                 }
             }
             // A purchase, and the advertisement that follows it.
             Open("FuelClick1", "the station bay");
             Open("BuyItems", "the station bay after a purchase");
             game.RunSeconds(1);
             ASSERT_EQ(game.Dump()["ad"]["kind"], "interstitial");
             Check("the advertisement after a purchase");
             game.RunSeconds(6);
             if (game.Shows("CloseAdClick"))
                 Open("CloseAdClick", "the station bay after the advertisement");
             ReadMessages("the station bay after the advertisement");
         },
         "CloseUpgradePanel"},
        {4, "the teleport hub", nullptr, [&] { Check("the teleport hub"); }, nullptr},
        {8, "the metallurgy site", "SellVisitClick",
         [&] {
             Open("SellClick", "the selling list after the sale");
             game.RunSeconds(2);  // the saving overlay
             ReadMessages("the sale");
             Open("RewardAd1", "the metallurgy site's video");
             game.RunSeconds(6);
             ReadMessages("after the video");
         },
         "CloseStationPanel"},
        {12, "the resource shop", "BazarVisitClick",
         [&] {
             for (const char* item :
                  {"PulseClick", "RepairClick", "FuelPackClick", "OverSpeedClick", "TeleportClick",
                   "SemiNukeClick", "BigNukeClick"}) {
                 if (game.Shows(item)) Open(item, std::string("the resource shop, ") + item);
             }
             Open("BuyInventory", "the resource shop after a purchase");
             ReadMessages("the purchase");
             Open("ShowRewardedVideo", "the resource shop's video");
             ASSERT_EQ(game.Dump()["ad"]["kind"], "rewarded");
             game.RunSeconds(6);
             ReadMessages("the resource shop's reward");
         },
         "CloseStationPanel"},
    };
    for (const auto& station : stations) {
        SCOPED_TRACE(station.name);
        ASSERT_NO_FATAL_FAILURE(DriveTo(station.offset, station.name));
        if (station.visit) {
            ASSERT_NO_FATAL_FAILURE(Open(station.visit, station.name));
        }
        ASSERT_NO_FATAL_FAILURE(station.inside());
        if (station.close) {
            ASSERT_NO_FATAL_FAILURE(
                Open(station.close, std::string("the surface by ") + station.name));
        }
    }
}

// An empty tank deep down: the tow to the surface and its message.
TEST_P(LanguageWalkTest, TheTowAfterAnEmptyTank) {
    game.prefs().SetInt("LowFuelmessage", 1);
    ASSERT_NO_FATAL_FAILURE(LoadInChosenLanguage(SaveMaker().Fuel(12)));
    for (int i = 0; i < 10 && game.Dump()["fuel"] > 0; ++i) {
        Drill(Action::Down, 1);
        if (game.Shows("WatchAdPopUpBack"))
            Open("WatchAdPopUpBack", "the free fuel offer declined");
    }
    ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["panel"] == "message"; }, 15));
    game.RunSeconds(1);
    ReadMessages("the tow");
    Check("the surface after the tow");
}

// The special powers from their tiles, a gem, a stone in the way, and each
// item of the item bar used.
TEST_P(LanguageWalkTest, ThePowersTheFindsAndTheItems) {
    SaveMaker save;
    const int column = save.startColumn();
    const struct {
        Minerals::mineralType tile;
        bool power;
        const char* what;
    } finds[] = {{Minerals::Sonar_SP, true, "the sonar"},
                 {Minerals::Poudretteite, false, "a gem"},
                 {Minerals::SuperCharge_SP, true, "the supercharge"},
                 {Minerals::Laser_SP, true, "the laser"},
                 {Minerals::UpgradeResource_SP, true, "the resource upgrade"},
                 {Minerals::HeavyStone, false, "a stone in the way"}};
    int row = 0;
    for (const auto& f : finds) save.Tile(row++, column, f.tile, 1);
    save.Money(500).Patch({{"inventoryItemData", {1, 1, 1, 1, 1, 1, 1}}});
    ASSERT_NO_FATAL_FAILURE(LoadInChosenLanguage(save));
    for (const auto& f : finds) {
        Drill(Action::Down, 1);
        game.RunSeconds(0.5);
        Check(std::string(f.what) + " found");
        ReadMessages(f.what);
        if (f.power && game.Shows("SpecialPowerClick")) {
            Open("SpecialPowerClick", std::string(f.what) + " in use");
            ReadMessages(f.what);
        }
    }
    Open("InventoryClick", "the item drawer");
    for (const char* item :
         {"UseSpeedItem", "UsePulseItem", "UseRepairItem", "UseFuelPackItem", "UseTelePortItem"}) {
        if (!game.Shows(item)) {
            ADD_FAILURE() << item << " is not on the item bar";
            continue;
        }
        Open(item, item);
        ReadMessages(item);
    }
    Open("MinimapClick", "the minimap drawer");
    Open("WholeMapShow", "the whole map");
    Open("CloseWholeMap", "the playing screen after the whole map");
}

// The maze from its tile's button, with its clock running.
TEST_P(LanguageWalkTest, TheMaze) {
    SaveMaker save;
    save.Tile(0, save.startColumn(), Minerals::Maze_SP, 1);
    ASSERT_NO_FATAL_FAILURE(LoadInChosenLanguage(save));
    Drill(Action::Down, 1);
    ReadMessages("the maze tile");
    Check("the maze tile's button");
    ASSERT_TRUE(game.Click("SpecialPowerClick"));
    game.RunSeconds(0.5);
    Check("the way into the maze");
    game.RunSeconds(SpecialPower::kMazeEntryDelay);
    Check("the maze");
}

// The free fuel's offer when the tank runs low, and its video.
TEST_P(LanguageWalkTest, TheFreeFuelOffer) {
    game.prefs().SetInt("LowFuelmessage", 1);
    ASSERT_NO_FATAL_FAILURE(LoadInChosenLanguage(SaveMaker().Fuel(24)));
    game.Hold(Action::Down);
    ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["panel"] == "freeFuel"; }, 10));
    game.Release(Action::Down);
    game.RunSeconds(1);
    Check("the free fuel offer");
    Open("RewardAd2", "the free fuel's video");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalkTest,
                         ::testing::Values(Language{"Italian", "SetItali"},
                                           Language{"Spanish", "SetSpanish"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
