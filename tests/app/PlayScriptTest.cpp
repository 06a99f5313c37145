// Whole runs of the game, headless, driven by play scripts the way a person
// would play: through the menu's buttons and the direction keys.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "app/Application.h"

namespace fs = std::filesystem;

namespace {

class PlayScriptTest : public ::testing::Test {
protected:
    fs::path dir = fs::path(::testing::TempDir()) / ("play-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int Play(const std::string& script) {
        std::ofstream(dir / "play.txt") << script;
        app::Options options;
        options.headless = true;
        options.seed = 1;
        options.seedGiven = true;
        options.dataDir = dir / "data";
        options.script = dir / "play.txt";
        return app::Run(options);
    }
    nlohmann::json Dump(const std::string& name) {
        std::ifstream in(dir / name);
        return nlohmann::json::parse(in);
    }
};

// The coins the completed missions of a dump have paid.
int RewardsPaid(const nlohmann::json& dump) {
    int coins = 0;
    for (const auto& m : dump["missions"]) {
        if (m["complete"].get<bool>()) coins += m["reward"].get<int>();
    }
    return coins;
}

}  // namespace

TEST_F(PlayScriptTest, ANewGameDrivesDownTwentyRowsAndSideways) {
    const std::string shot = (dir / "tunnel.png").string();
    ASSERT_EQ(Play("wait 7\n"
                   "click NewGameClick\n"
                   "wait 6\n"
                   "press down\n"
                   "wait 25\n"
                   "release down\n"
                   "wait 1.5\n"
                   "tap right 3\n"
                   "wait 1.5\n"
                   "dump " + (dir / "state.json").string() + "\n"
                   "screenshot " + shot + "\n"),
              0);
    const nlohmann::json d = Dump("state.json");
    EXPECT_EQ(d["screen"], "game");
    const int row = d["row"], col = d["col"];
    EXPECT_GE(row, 19);
    EXPECT_GT(col, 50);
    EXPECT_EQ(d["depth"], row * 5 + 5);
    // The starting money and the rewards of the missions this dive completed.
    EXPECT_EQ(d["money"], 200 + RewardsPaid(d));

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
    const std::string d = dir.string() + "/";
    std::string script;
    auto step = [&](const std::string& name, const std::string& commands) {
        script += commands + "screenshot " + d + name + ".png\ndump " + d + name + ".json\n";
    };
    step("menu", "wait 7\n");
    step("loading", "click NewGameClick\nwait 1\n");
    step("welcome1", "wait 8\n");
    step("welcome2", "click GeneralPopUpBack\nwait 1.5\n");
    step("tutorial1", "click GeneralPopUpBack\nwait 1.5\n");
    step("tutorial5", "click NextTutorial\nwait 0.5\nclick NextTutorial\nwait 0.5\n"
                      "click NextTutorial\nwait 0.5\nclick NextTutorial\nwait 0.5\n");
    step("playing", "click NextTutorial\nwait 1\n");
    step("drilling", "tap down 7\nwait 1\npress left\nwait 20\n");
    step("lowFuel", "wait 20\nrelease left\ntap down 2\npress right\nwait 12\n");
    step("recovered", "wait 30\nrelease right\n");
    step("pause", "click GeneralPopUpBack\nwait 1\nclick WatchAdPopUpBack\nwait 1\n"
                  "click PauseClick\nwait 0.5\n");
    step("quit", "click QuitClick\nwait 2\n");
    step("loaded", "click LoadGameClick\nwait 8\n");
    ASSERT_EQ(Play(script), 0);

    EXPECT_EQ(Dump("menu.json")["screen"], "menu");
    EXPECT_EQ(Dump("welcome1.json")["panel"], "welcome");
    EXPECT_EQ(Dump("welcome2.json")["panel"], "message");
    EXPECT_EQ(Dump("tutorial1.json")["panel"], "tutorial 1");
    EXPECT_EQ(Dump("tutorial5.json")["panel"], "tutorial 5");
    const nlohmann::json playing = Dump("playing.json");
    EXPECT_EQ(playing["panel"], nullptr);
    EXPECT_EQ(playing["money"], 200);

    const nlohmann::json drilling = Dump("drilling.json");
    EXPECT_GT(drilling["depth"].get<int>(), 0);
    EXPECT_LT(drilling["fuel"].get<float>(), drilling["fuelCapacity"].get<float>());
    const nlohmann::json low = Dump("lowFuel.json");
    EXPECT_LE(low["fuel"].get<float>(), 0.2f * low["fuelCapacity"].get<float>());
    EXPECT_EQ(low["panel"], "message");

    // Towed home: a full tank, an empty hold, the bill paid from the coins.
    const nlohmann::json recovered = Dump("recovered.json");
    EXPECT_EQ(recovered["depth"], 0);
    EXPECT_EQ(recovered["cargo"], 0);
    EXPECT_EQ(recovered["fuel"], recovered["fuelCapacity"]);
    const int money = recovered["money"];
    EXPECT_LT(money, 200 + RewardsPaid(recovered));
    EXPECT_EQ(Dump("pause.json")["panel"], "pause");
    EXPECT_EQ(Dump("quit.json")["screen"], "menu");

    const nlohmann::json loaded = Dump("loaded.json");
    EXPECT_EQ(loaded["screen"], "game");
    EXPECT_EQ(loaded["money"], money);
    EXPECT_EQ(loaded["depth"], 0);
    EXPECT_EQ(loaded["cargo"], 0);
    for (const char* shot : {"menu", "welcome1", "tutorial1", "drilling", "lowFuel", "recovered", "loaded"})
        EXPECT_GT(fs::file_size(dir / (std::string(shot) + ".png")), 10000u) << shot;
}

TEST_F(PlayScriptTest, BackPausesTheGameAndBackAgainResumesIt) {
    const std::string d = dir.string() + "/";
    ASSERT_EQ(Play("wait 7\nclick NewGameClick\nwait 9\nclick SkipTutorial\nwait 1\n"
                   "tap back 0.2\nwait 0.5\ndump " + d + "paused.json\n"
                   "tap back 0.2\nwait 0.5\ndump " + d + "resumed.json\n"),
              0);
    EXPECT_EQ(Dump("paused.json")["panel"], "pause");
    EXPECT_EQ(Dump("resumed.json")["panel"], nullptr);
}

TEST_F(PlayScriptTest, AClickOnAControlThatIsNotThereFailsTheRunAtItsLine) {
    EXPECT_EQ(Play("wait 7\nclick LoadGameClick\n"), 1);  // greyed out on a first run
}

// Drilling the first coal and the first stone from the menu: the missions
// count them, the dive to 50 m completes its mission, which pays once and
// unlocks its achievement in the game services' file; the day's coins of
// the calendar are collected; all of it survives a save, a quit and a load.
TEST_F(PlayScriptTest, TheFirstCoalAndStoneAdvanceTheMissionsAndADivePaysItsReward) {
    const std::string d = dir.string() + "/";
    ASSERT_EQ(Play("wait 7\nclick NewGameClick\nwait 9\n"
                   // The welcome and the tutorial.
                   "click GeneralPopUpBack\nwait 1.5\nclick GeneralPopUpBack\nwait 1.5\n"
                   "click NextTutorial\nwait 0.5\nclick NextTutorial\nwait 0.5\n"
                   "click NextTutorial\nwait 0.5\nclick NextTutorial\nwait 0.5\n"
                   "click NextTutorial\nwait 1\n"
                   "dump " + d + "start.json\n"
                   "click GetReward\nwait 1.5\n"
                   // Down to row 10, then left through a stone at column 48 to
                   // the coal at column 47.
                   "tap down 12\nwait 1.5\ntap left 2.5\nwait 1.5\n"
                   "dump " + d + "drilled.json\n"
                   "wait 4\nclick GeneralPopUpBack\nwait 1.5\n"
                   "click PauseClick\nwait 0.5\nclick SaveVisitClick\nwait 2.5\n"
                   "click PauseClick\nwait 0.5\nclick QuitClick\nwait 2\n"
                   "click LoadGameClick\nwait 8\n"
                   "dump " + d + "loaded.json\n"),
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
    EXPECT_EQ(drilled["row"], 10);
    EXPECT_EQ(mission(drilled, "mission_coal_miner_1")["collect"], 1);
    EXPECT_EQ(mission(drilled, "mission_rock_crawler")["collect"], 1);
    EXPECT_EQ(mission(drilled, "mission_dive_deeper_2")["collect"], 55);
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
