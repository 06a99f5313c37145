// The game's data directory as a new player, a crash or a hostile file leave
// it: settings that cannot be read, directories where files should be, a
// second game on the same directory, scripts from a pipe. Whole headless runs
// of the shipped game.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Application.h"
#include "engine/Storage.h"
#include "scene/GameScene.h"
#include "scene/GameStatics.h"

namespace fs = std::filesystem;

namespace {

class DataDirectoryTest : public ::testing::Test {
  protected:
    fs::path dir = fs::path(::testing::TempDir()) /
                   ("datadir-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        GameStatics::Reset();  // a run leaves the last game's holders as they were
        fs::remove_all(dir);
    }

    app::Options Headless(const fs::path& data, const fs::path& script) const {
        app::Options options;
        options.headless = true;
        options.seed = 1;
        options.seedGiven = true;
        options.dataDir = data;
        options.assets = MOLTRAX_ASSET_DIR;
        options.script = script;
        return options;
    }
    int Play(const fs::path& data, const std::string& script) {
        const fs::path file = dir / "play.txt";
        std::ofstream(file) << script;
        return app::Run(Headless(data, file));
    }
    nlohmann::json Dump() const {
        std::ifstream in(dir / "state.json");
        return nlohmann::json::parse(in);
    }
    std::string DumpLine() const { return "dump " + (dir / "state.json").string() + "\n"; }
};

}  // namespace

TEST_F(DataDirectoryTest, SettingsThatCannotBeReadStillOfferTheSavedGame) {
    const fs::path played = dir / "played";
    ASSERT_EQ(Play(played, "wait 7\nclick NewGameClick\nwait 5\nquit\n"), 0);
    ASSERT_TRUE(fs::exists(played / "PlayerInfo.dat"));
    const std::pair<const char*, const char*> damage[] = {
        {"empty", ""},
        {"cut short", "{\n  \"FirstTimeGame\": 1,\n  \"Music\": 1,\n  \"Sou"},
        {"a value of the wrong type", "{\"Music\": 1.5, \"Startgame\": \"1\"}"},
    };
    for (const auto& [what, text] : damage) {
        SCOPED_TRACE(what);
        const fs::path data = dir / "data";
        fs::remove_all(data);
        fs::copy(played, data);
        std::ofstream(data / "prefs.json", std::ios::trunc) << text;
        // Load game must be there to click, and it continues the saved game.
        ASSERT_EQ(Play(data, "wait 7\nclick LoadGameClick\nwait 8\n" + DumpLine()), 0);
        const nlohmann::json d = Dump();
        EXPECT_EQ(d["screen"], "game");
        EXPECT_EQ(d["money"], 200);
    }
}

TEST_F(DataDirectoryTest, DirectoriesWhereFilesShouldBeAreSaidAndPutAside) {
    const fs::path data = dir / "data";
    for (const char* name :
         {"prefs.json", "game-services.json", "PlayerInfo.dat", "PlayerInfo.dat.bak"}) {
        fs::create_directories(data / name / "inside");
    }
    // The save and its backup read as damaged: the player is told and
    // offered a new game, which plays and saves.
    ASSERT_EQ(Play(data,
                   "wait 7\nclick LoadGameClick\nwait 3\nclick GeneralPopUpBack\nwait 1\n"
                   "click NewGameClick\nwait 6\n" +
                       DumpLine()),
              0);
    EXPECT_EQ(Dump()["screen"], "game");
    for (const char* name :
         {"prefs.json", "game-services.json", "PlayerInfo.dat", "PlayerInfo.dat.bak"}) {
        EXPECT_TRUE(fs::is_directory(data / (std::string(name) + ".bad-1"))) << name;
    }
    EXPECT_TRUE(fs::is_regular_file(data / "PlayerInfo.dat"));
    EXPECT_TRUE(fs::is_regular_file(data / "prefs.json"));
}

TEST_F(DataDirectoryTest, ASecondGameOnTheSameDirectoryIsRefused) {
    const fs::path data = dir / "data";
    fs::create_directories(data);
    std::string error;
    auto running = engine::storage::DirectoryLock::Take(data, &error);
    ASSERT_TRUE(running) << error;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Play(data, "quit\n"), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("another game is running on the data directory"), std::string::npos)
        << said;
    EXPECT_FALSE(fs::exists(data / "prefs.json")) << "nothing of the first game was touched";
}

TEST_F(DataDirectoryTest, AScriptComesFromAPipeWithOrWithoutAByteOrderMark) {
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const std::string script = mark + "wait 0.5\n" + DumpLine();
        ASSERT_EQ(::write(ends[1], script.data(), script.size()),
                  static_cast<ssize_t>(script.size()));
        ::close(ends[1]);
        const int status = app::Run(Headless(dir / "data", "/dev/fd/" + std::to_string(ends[0])));
        ::close(ends[0]);
        EXPECT_EQ(status, 0) << (mark.empty() ? "plain" : "with a mark");
        EXPECT_TRUE(Dump().contains("frame"));
        fs::remove(dir / "state.json");
    }
    // A directory given as the script is said, not read.
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::Run(Headless(dir / "data", dir)), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Is a directory"), std::string::npos) << said;
}
