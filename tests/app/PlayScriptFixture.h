#pragma once
// Whole runs of the shipped game, headless, each driven by a play script in a
// data directory of the test's own: the script is written, the game runs it
// to its end, and the dumps it wrote are read back.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Application.h"
#include "scene/GameScene.h"
#include "scene/GameStatics.h"
#include "support/TempDataDir.h"

/// The coins the completed missions of a dump have paid.
inline int RewardsPaid(const nlohmann::json& dump) {
    int coins = 0;
    for (const auto& m : dump["missions"]) {
        if (m["complete"].get<bool>()) coins += m["reward"].get<int>();
    }
    return coins;
}

class PlayScriptFixture : public ::testing::Test {
  protected:
    testsupport::TempDataDir dir{"play"};
    // A run leaves the last game's holders as they were.
    void TearDown() override { GameStatics::Reset(); }

    /// Runs `script` with seed 1 on the test's data directory (in `language`
    /// if given, as --lang does); the exit code.
    int Play(const std::string& script, const std::string& language = "") {
        std::ofstream(dir / "play.txt") << script;
        app::Options options;
        options.headless = true;
        options.seed = 1;
        options.seedGiven = true;
        options.dataDir = dir / "data";
        options.assets = MOLTRAX_ASSET_DIR;
        options.script = dir / "play.txt";
        options.language = language;
        return app::Run(options);
    }
    /// A dump the script wrote into the test's directory.
    nlohmann::json Dump(const std::string& name) {
        std::ifstream in(dir / name);
        return nlohmann::json::parse(in);
    }
    /// A file name in the test's directory, for the script.
    std::string File(const std::string& name) const { return (dir / name).string(); }
};
