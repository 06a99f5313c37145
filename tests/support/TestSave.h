#pragma once
// The save of a test's own scene: a SaveAndLoadData that writes
// "PlayerInfo.dat" into a directory made afresh for the running test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "persistence/SaveAndLoadData.h"

namespace testsupport {

/// Adds the save to `scene`; `dir` receives its directory (`label`, the
/// process and the test name it), which the fixture removes at its end.
inline SaveAndLoadData& AddTestSave(engine::Scene& scene, const std::string& label,
                                    std::filesystem::path& dir) {
    dir = std::filesystem::path(::testing::TempDir()) /
          (label + "-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto& save = scene.CreateObject("SaveAndLoadData").AddComponent<SaveAndLoadData>();
    save.saveFile = dir / "PlayerInfo.dat";
    return save;
}

/// The same, holding a one-tile game in progress.
inline SaveAndLoadData& AddOneTileTestSave(engine::Scene& scene, const std::string& label,
                                           std::filesystem::path& dir) {
    SaveAndLoadData& save = AddTestSave(scene, label, dir);
    save.gridIndex.Add(0, 0);
    save.gridColor.Add(0, 1);
    return save;
}

}  // namespace testsupport
