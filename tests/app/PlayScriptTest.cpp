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
    EXPECT_EQ(d["money"], 200);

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

TEST_F(PlayScriptTest, AClickOnAControlThatIsNotThereFailsTheRunAtItsLine) {
    EXPECT_EQ(Play("wait 7\nclick LoadGameClick\n"), 1);  // greyed out on a first run
}
