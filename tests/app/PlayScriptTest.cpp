// Whole runs of the game, headless, driven by play scripts the way a person
// would play: through the menu's buttons and the direction keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "PlayScriptFixture.h"
#include "persistence/PlayerInfoFile.h"
#include "persistence/PlayerInfoJson.h"

namespace fs = std::filesystem;

namespace {

class PlayScriptTest : public PlayScriptFixture {};

}  // namespace

TEST_F(PlayScriptTest, ANewGameDrivesDownTwentyRowsAndSideways) {
    const std::string shot = (dir / "tunnel.png").string();
    // The welcome skipped and the day's coins taken; the first mineral's
    // message stops the dive until it is read and down is pressed again.
    ASSERT_EQ(Play("wait 7\n"
                   "click NewGameClick\n"
                   "wait 9\n"
                   "click SkipTutorial\n"
                   "wait 1\n"
                   "click GetReward\n"
                   "wait 1.5\n"
                   "press down\n"
                   "wait 12\n"
                   "click GeneralPopUpBack\n"
                   "wait 0.5\n"
                   "release down\n"
                   "press down\n"
                   "wait 16\n"
                   "release down\n"
                   "wait 1.5\n"
                   "tap right 3\n"
                   "wait 1.5\n"
                   "dump " +
                   (dir / "state.json").string() +
                   "\n"
                   "screenshot " +
                   shot + "\n"),
              0);
    const nlohmann::json d = Dump("state.json");
    EXPECT_EQ(d["screen"], "game");
    const int row = d["row"], col = d["col"];
    EXPECT_GE(row, 19);
    EXPECT_GT(col, 50);
    EXPECT_EQ(d["depth"], row * 5 + 5);
    // The starting money, day 1 of the calendar and the rewards of the
    // missions this dive completed.
    EXPECT_EQ(d["money"], 200 + 100 + RewardsPaid(d));

    // The way down column 50 is a tunnel from the top to the turn, and so is
    // the way across to the vehicle; the rows under it are still undrilled.
    const int first = d["tileColors"]["firstColumn"];
    const auto& rows = d["tileColors"]["rows"];
    for (int r = 0; r <= row; ++r) EXPECT_EQ(rows[r][50 - first], 2) << "row " << r;
    for (int c = 50; c <= col; ++c) EXPECT_EQ(rows[row][c - first], 2) << "column " << c;
    EXPECT_NE(rows[row + 1][col - first], 2);

    // What was drilled is in the hold, slot by slot, and the tank paid for it.
    const std::vector<int> slots = d["cargoSlots"];
    EXPECT_EQ(std::accumulate(slots.begin(), slots.end(), 0), d["cargo"].get<int>());
    EXPECT_LT(d["fuel"].get<float>(), d["fuelCapacity"].get<float>());
    EXPECT_GT(d["fuel"].get<float>(), 0);
    EXPECT_TRUE(fs::file_size(shot) > 10000);
}

// A first game from the menu to a lost vehicle and back: the welcome and the
// tutorial, drilling until the tank runs low and dry, the recovery, quitting
// and loading the saved game again. Each step leaves a screenshot.
TEST_F(PlayScriptTest, AFirstGameFromTheMenuToARecoveryAndBackByLoadGame) {
    const std::string d = dir.path().string() + "/";
    std::string script;
    auto step = [&](const std::string& name, const std::string& commands) {
        script += commands + "screenshot " + d + name + ".png\ndump " + d + name + ".json\n";
    };
    step("menu", "wait 7\n");
    step("loading", "click NewGameClick\nwait 1\n");
    step("welcome1", "wait 8\n");
    step("welcome2", "click GeneralPopUpBack\nwait 1.5\n");
    step("tutorial1", "click GeneralPopUpBack\nwait 1.5\n");
    step("tutorial5",
         "click NextTutorial\nwait 0.5\nclick NextTutorial\nwait 0.5\n"
         "click NextTutorial\nwait 0.5\nclick NextTutorial\nwait 0.5\n");
    // The day's coins of the calendar, waiting behind the tutorial.
    step("playing", "click NextTutorial\nwait 1\nclick GetReward\nwait 1.5\n");
    // Each first-time message (the first mineral, a full hold, low fuel)
    // stops the vehicle until it is read; the key is pressed again after it.
    step("drilling", "tap down 7\nwait 1\npress left\nwait 8\n");
    step("cargoFull", "click GeneralPopUpBack\nwait 1\nrelease left\npress left\nwait 25\n");
    step("lowFuel", "click GeneralPopUpBack\nwait 1\nrelease left\npress left\nwait 24.5\n");
    step("recovered",
         "click GeneralPopUpBack\nwait 1\nclick WatchAdPopUpBack\nwait 1\nrelease left\n"
         "tap down 2\npress right\nwait 42\nrelease right\n");
    step("pause", "click GeneralPopUpBack\nwait 1\nclick PauseClick\nwait 0.5\n");
    step("quit", "click QuitAskClick\nclick LeaveWithoutSavingClick\nwait 2\n");
    step("loaded", "click LoadGameClick\nwait 8\n");
    ASSERT_EQ(Play(script), 0);

    EXPECT_EQ(Dump("menu.json")["screen"], "menu");
    EXPECT_EQ(Dump("welcome1.json")["panel"], "welcome");
    EXPECT_EQ(Dump("welcome2.json")["panel"], "message");
    EXPECT_EQ(Dump("tutorial1.json")["panel"], "tutorial 1");
    EXPECT_EQ(Dump("tutorial5.json")["panel"], "tutorial 5");
    const nlohmann::json playing = Dump("playing.json");
    EXPECT_EQ(playing["panel"], nullptr);
    EXPECT_EQ(playing["money"], 200 + 100);  // the start and day 1

    const nlohmann::json drilling = Dump("drilling.json");
    EXPECT_GT(drilling["depth"].get<int>(), 0);
    EXPECT_LT(drilling["fuel"].get<float>(), drilling["fuelCapacity"].get<float>());
    EXPECT_EQ(drilling["panel"], "message");
    EXPECT_EQ(Dump("cargoFull.json")["panel"], "message");
    const nlohmann::json low = Dump("lowFuel.json");
    EXPECT_LE(low["fuel"].get<float>(), 0.2f * low["fuelCapacity"].get<float>());
    EXPECT_EQ(low["panel"], "message");

    // Towed home: a full tank, an empty hold, the bill paid from the coins.
    const nlohmann::json recovered = Dump("recovered.json");
    EXPECT_EQ(recovered["depth"], 0);
    EXPECT_EQ(recovered["cargo"], 0);
    EXPECT_EQ(recovered["fuel"], recovered["fuelCapacity"]);
    const int money = recovered["money"];
    EXPECT_LT(money, 200 + 100 + RewardsPaid(recovered));
    EXPECT_EQ(Dump("pause.json")["panel"], "pause");
    EXPECT_EQ(Dump("quit.json")["screen"], "menu");

    const nlohmann::json loaded = Dump("loaded.json");
    EXPECT_EQ(loaded["screen"], "game");
    EXPECT_EQ(loaded["money"], money);
    EXPECT_EQ(loaded["depth"], 0);
    EXPECT_EQ(loaded["cargo"], 0);
    for (const char* shot :
         {"menu", "welcome1", "tutorial1", "drilling", "lowFuel", "recovered", "loaded"})
        EXPECT_GT(fs::file_size(dir / (std::string(shot) + ".png")), 10000u) << shot;
}

TEST_F(PlayScriptTest, BackPausesTheGameAndBackAgainResumesIt) {
    const std::string d = dir.path().string() + "/";
    ASSERT_EQ(Play("wait 7\nclick NewGameClick\nwait 9\nclick SkipTutorial\nwait 1\n"
                   "click GetReward\nwait 1.5\n"
                   "tap back 0.2\nwait 0.5\ndump " +
                   d +
                   "paused.json\n"
                   "tap back 0.2\nwait 0.5\ndump " +
                   d + "resumed.json\n"),
              0);
    EXPECT_EQ(Dump("paused.json")["panel"], "pause");
    EXPECT_EQ(Dump("resumed.json")["panel"], nullptr);
}

TEST_F(PlayScriptTest, TheLanguageChosenInTheMenuIsTheNextLaunchsAndLangIsForOneRun) {
    const auto language = [this](const std::string& lang) {
        EXPECT_EQ(Play("wait 1\ndump " + File("lang.json") + "\nquit\n", lang), 0);
        return Dump("lang.json")["language"];
    };
    ASSERT_EQ(Play("wait 9\nclick SetItali\nwait 2.5\nquit\n"), 0);
    EXPECT_EQ(language(""), "Italian");
    EXPECT_EQ(language("Spanish"), "Spanish");
    EXPECT_EQ(language(""), "Italian") << "--lang leaves the chosen language for later runs";
}

TEST_F(PlayScriptTest, TheKeysAloneStartAGameSkipTheWelcomeAndPause) {
    const std::string d = dir.path().string() + "/";
    // The first key shows the focus on New game, confirm presses it; on the
    // welcome left goes from Next to Skip; back takes the day's coins, then
    // pauses.
    ASSERT_EQ(Play("wait 7\ntap down 0.1\nwait 0.3\ntap confirm 0.1\nwait 9\n"
                   "tap down 0.1\nwait 0.3\ntap left 0.1\nwait 0.3\ntap confirm 0.1\nwait 1.5\n"
                   "tap back 0.1\nwait 1.5\ntap back 0.1\nwait 0.5\ndump " +
                   d +
                   "paused.json\n"
                   "tap confirm 0.1\nwait 0.5\ndump " +
                   d + "resumed.json\n"),
              0);
    const nlohmann::json paused = Dump("paused.json");
    EXPECT_EQ(paused["panel"], "pause");
    EXPECT_EQ(paused["focus"], "ResumeClick");
    const nlohmann::json resumed = Dump("resumed.json");
    EXPECT_EQ(resumed["screen"], "game");
    EXPECT_EQ(resumed["panels"], nlohmann::json::array());
    EXPECT_EQ(resumed["focus"], nullptr);
}

TEST_F(PlayScriptTest, AClickOnAControlThatIsNotThereFailsTheRunAtItsLine) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Play("wait 7\nclick LoadGameClick\n"), 1);  // greyed out on a first run
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "play.txt:2: click LoadGameClick: the control 'LoadGameClick' is hidden"),
              std::string::npos);
}

namespace {

// The save tool's view of a saved game: the record as JSON, changed and
// written back, as `moltrax-save dump` and `moltrax-save write` do.
void ChangeSave(const fs::path& file, const std::function<void(nlohmann::json&)>& change) {
    std::string error;
    const std::optional<playerDataStore> record = ReadPlayerInfo(file, error);
    ASSERT_TRUE(record) << error;
    nlohmann::json j = nlohmann::json::parse(PlayerInfoToJson(*record));
    change(j);
    const std::optional<playerDataStore> changed = PlayerInfoFromJson(j.dump(), error);
    ASSERT_TRUE(changed) << error;
    ASSERT_TRUE(WritePlayerInfo(file, *changed, error)) << error;
}

// Puts content `content` with colour `colour` on a tile of both dictionaries.
void PutTile(nlohmann::json& save, int index, int content, int colour) {
    for (auto& pair : save["gridData"])
        if (pair[0] == index) pair[1] = content;
    for (auto& pair : save["gridColorData"])
        if (pair[0] == index) pair[1] = colour;
}

void ChangePrefs(const fs::path& file, const nlohmann::json& values) {
    nlohmann::json prefs = nlohmann::json::parse(std::ifstream(file));
    prefs.update(values);
    std::ofstream(file) << prefs.dump(1);
}

bool Has(const nlohmann::json& list, const char* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// A game one osmium short of the end, with a Painite and the last osmium
// under the start column: loaded from the menu, the gem pays, the osmium's
// button in the mine takes the count to 18/18 and the save at once, the
// completion pop-up offers the fly-out, and the game ends with the credits
// on a menu that offers only a new game.
TEST_F(PlayScriptTest, TheLastOsmiumEndsTheGameWithTheFlyOut) {
    ASSERT_EQ(Play("wait 7\nclick NewGameClick\nwait 8\n"), 0);
    const fs::path save = dir / "data" / "PlayerInfo.dat";
    constexpr int kStart = 50, kColumns = 100;  // the shipped mine's start column and width
    ChangeSave(save, [&](nlohmann::json& s) {
        PutTile(s, kStart, 21, 1);            // row 0: a Painite
        PutTile(s, kColumns + kStart, 5, 1);  // row 1: the eighteenth osmium
        s["totalOsmiumCollect"] = 17;
        s["drill_UGIndex"] = 1;  // osmium needs the first drill
    });
    // A player who has seen the welcome and met a stone before.
    ChangePrefs(dir / "data" / "prefs.json", {{"GamePopShow", 1}, {"FirstStone", 1}});

    const std::string d = dir.path().string() + "/";
    std::string script;
    auto step = [&](const std::string& name, const std::string& commands) {
        script += commands + "dump " + d + name + ".json\n";
    };
    step("loaded", "wait 7\nclick LoadGameClick\nwait 8\n");
    step("gem", "tap down 0.5\nwait 2\n");
    step("osmiumFree", "tap down 0.5\nwait 2\n");
    step("collected", "click OnCollectClick\nwait 0.2\n");
    step("completed", "wait 3.2\nscreenshot " + d + "completed.png\n");
    step("credits", "click FlyOutClickAtPopUp\nwait 8.5\n");
    step("menu", "wait 3\n");
    ASSERT_EQ(Play(script), 0);

    const nlohmann::json loaded = Dump("loaded.json");
    EXPECT_EQ(loaded["screen"], "game");
    EXPECT_EQ(loaded["osmium"], 17);
    EXPECT_EQ(loaded["money"], 200);
    EXPECT_FALSE(Has(loaded["buttons"], "FlyOutClickEvent"));

    const nlohmann::json gem = Dump("gem.json");
    EXPECT_EQ(gem["row"], 0);
    EXPECT_EQ(gem["money"], 200 + 1800);  // the Painite's price
    EXPECT_EQ(gem["panel"], "notice");
    EXPECT_EQ(gem["fuel"], 240 - 4);

    const nlohmann::json free = Dump("osmiumFree.json");
    EXPECT_EQ(free["row"], 1);
    EXPECT_EQ(free["hull"], 95);  // breaking the osmium free dents the hull
    EXPECT_EQ(free["fuel"], 240 - 8);
    EXPECT_TRUE(Has(free["buttons"], "OnCollectClick"));

    const nlohmann::json collected = Dump("collected.json");
    EXPECT_EQ(collected["osmium"], 18);
    EXPECT_FALSE(Has(collected["buttons"], "OnCollectClick"));
    EXPECT_NE(collected["panel"], "osmium");  // the pop-up comes 3 s later

    const nlohmann::json completed = Dump("completed.json");
    EXPECT_EQ(completed["panel"], "osmium");
    EXPECT_TRUE(Has(completed["buttons"], "FlyOutClickAtPopUp"));

    EXPECT_EQ(Dump("credits.json")["panel"], "credits");
    const nlohmann::json menu = Dump("menu.json");
    EXPECT_EQ(menu["screen"], "menu");
    EXPECT_TRUE(Has(menu["buttons"], "NewGameClick"));
    EXPECT_FALSE(Has(menu["buttons"], "LoadGameClick"));

    // The eighteenth was saved the moment it was collected; the fly-out saves nothing.
    std::string error;
    const std::optional<playerDataStore> saved = ReadPlayerInfo(save, error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->totalOsmiumCollect, 18);
    EXPECT_EQ(*saved->gridData.Find(kColumns + kStart), 0);
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(dir / "data" / "prefs.json"))["flyOut"], 1);
}

// Drilling the first coal from the menu: the missions count it and the
// depth, the dive to 50 m completes its mission, which pays once and
// unlocks its achievement in the game services' file; the day's coins of
// the calendar are collected; all of it survives a save, a quit and a load.
TEST_F(PlayScriptTest, TheFirstCoalAdvancesTheMissionsAndADivePaysItsReward) {
    const std::string d = dir.path().string() + "/";
    ASSERT_EQ(Play("wait 7\nclick NewGameClick\nwait 9\n"
                   // The welcome and the tutorial.
                   "click GeneralPopUpBack\nwait 1.5\nclick GeneralPopUpBack\nwait 1.5\n"
                   "click NextTutorial\nwait 0.5\nclick NextTutorial\nwait 0.5\n"
                   "click NextTutorial\nwait 0.5\nclick NextTutorial\nwait 0.5\n"
                   "click NextTutorial\nwait 1\n"
                   "dump " +
                   d +
                   "start.json\n"
                   "click GetReward\nwait 1.5\n"
                   // Down the start column to the coal of row 11; the first
                   // mineral's message at row 7 stops the dive until it is read.
                   "tap down 15\nwait 1.5\nclick GeneralPopUpBack\nwait 1\n"
                   "tap down 5\nwait 1.5\n"
                   "dump " +
                   d +
                   "drilled.json\n"
                   "wait 1\n"
                   "click PauseClick\nwait 0.5\nclick SaveVisitClick\nwait 2.5\n"
                   "click PauseClick\nwait 0.5\nclick QuitAskClick\nclick "
                   "LeaveWithoutSavingClick\nwait 2\n"
                   "click LoadGameClick\nwait 8\n"
                   "dump " +
                   d + "loaded.json\n"),
              0);
    const auto mission = [](const nlohmann::json& dump, const std::string& name) {
        for (const auto& m : dump["missions"]) {
            if (m["name"] == name) return m;
        }
        ADD_FAILURE() << "no mission " << name;
        return nlohmann::json();
    };

    // A first game grants day 1 of the calendar at once.
    const nlohmann::json start = Dump("start.json");
    EXPECT_EQ(start["dailyReward"], (nlohmann::json{{"day", 1}, {"waiting", 1}, {"shown", true}}));
    EXPECT_EQ(start["money"], 200);

    const nlohmann::json drilled = Dump("drilled.json");
    EXPECT_EQ(drilled["row"], 11);
    EXPECT_EQ(mission(drilled, "mission_coal_miner_1")["collect"], 1);
    EXPECT_EQ(mission(drilled, "mission_dive_deeper_2")["collect"], 60);
    const nlohmann::json dive = mission(drilled, "mission_dive_deeper_1");
    EXPECT_TRUE(dive["complete"].get<bool>());
    EXPECT_EQ(RewardsPaid(drilled), dive["reward"].get<int>());
    // 200 to start, 100 for day 1, and the dive's reward, once.
    EXPECT_EQ(drilled["money"], 200 + 100 + dive["reward"].get<int>());
    EXPECT_FALSE(drilled["dailyReward"]["shown"].get<bool>());

    const std::string id = drilled["achievement"];
    EXPECT_EQ(id.size(), 18u);
    std::ifstream servicesFile(dir / "data" / "game-services.json");
    const nlohmann::json services = nlohmann::json::parse(servicesFile);
    EXPECT_EQ(services["achievements"], nlohmann::json::array({id}));

    // Back from the menu: the same missions, the same coins, no second day.
    const nlohmann::json loaded = Dump("loaded.json");
    EXPECT_EQ(loaded["missionData"], drilled["missionData"]);
    EXPECT_EQ(loaded["missions"], drilled["missions"]);
    EXPECT_EQ(loaded["money"], drilled["money"]);
    EXPECT_EQ(loaded["dailyReward"]["waiting"], 0);
}
