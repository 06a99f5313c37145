// The account through the real program: --server, the menu's account pages
// driven by a play script, against the real server on a loopback port.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../account/ServerProcess.h"
#include "app/Application.h"
#include "scene/GameScene.h"
#include "scene/GameStatics.h"

namespace fs = std::filesystem;

namespace {

// Both tests run the whole program inside the test process: Play writes the script and returns the
// exit code of app::Run, and Dump reads back a JSON file the script wrote.
class AccountScriptTest : public ::testing::Test {
  protected:
    // The process id keeps test programs running at the same time apart. Tests within one process
    // share this path, so SetUp empties it before each.
    fs::path dir = fs::path(::testing::TempDir()) / ("account-play-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        GameStatics::Reset();  // a run leaves the last game's holders as they were
        fs::remove_all(dir);
    }

    int Play(const std::string& server, const std::string& script) {
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before app::Run opens it.
        std::ofstream(dir / "play.txt") << script;
        app::Options options;
        options.headless = true;
        options.dataDir = dir / "data";
        options.assets = MOLTRAX_ASSET_DIR;
        options.script = dir / "play.txt";
        options.server = server;
        return app::Run(options);
    }
    nlohmann::json Dump(const std::string& name) {
        std::ifstream in(dir / name);
        // A dump that was never written makes parse throw, which fails the test.
        return nlohmann::json::parse(in);
    }
};

TEST_F(AccountScriptTest, APlayerRegistersFromTheMenuAndIsLoggedIn) {
    ServerProcess server;
    const std::string d = dir.string() + "/";
    // Replies take real time; the waits leave them seconds of it.
    ASSERT_EQ(Play(server.url(),
                   "wait 7\nclick AccountClick\nclick OpenRegisterClick\n"
                   "type register_firstName Ada\ntype register_lastName Miner\n"
                   "type register_userName ada\ntype register_email ada@example.org\n"
                   "type register_password pickaxe1\nclick RegisterClick\nwait 10\n"
                   "dump " +
                       d +
                       "registered.json\n"
                       "click LogOutClick\nwait 0.5\ndump " +
                       d + "out.json\nquit\n"),
              0);
    // This dump was taken before LogOutClick and out.json half a second after it, so the two files
    // show the account on both sides of the logout.
    const auto registered = Dump("registered.json");
    EXPECT_EQ(registered["online"], true);
    EXPECT_EQ(registered["loggedIn"], true);
    EXPECT_EQ(registered["accountName"], "ada");
    EXPECT_EQ(registered["accountPage"], "account");
    EXPECT_EQ(Dump("out.json")["loggedIn"], false);
}

TEST_F(AccountScriptTest, AServerAddressInTheClearOffThisMachineIsRefusedAtStart) {
    ::testing::internal::CaptureStderr();
    // The script only quits, so the exit code 1 has to come from the refused address.
    EXPECT_EQ(Play("http://accounts.example.org/", "quit\n"), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "moltrax: cannot start: --server: expected an https address"),
              std::string::npos);
}

}  // namespace
