#pragma once
// Fails any test that ends with game state left in the process: an entry of
// the game's registry of statics (GameStatics) away from its value at program
// start, such as a single instance (`X::instance`) still set, a static holder
// changed or a listener still on the vehicle's event hub. The next test would
// otherwise start in a game the last one left. After reporting it puts
// everything back, so that one leak fails one test. Registered for every test executable by the
// tests' main.

#include <gtest/gtest.h>

#include "scene/GameStatics.h"

namespace testsupport {

class LeftStateListener : public ::testing::EmptyTestEventListener {
  public:
    void OnTestProgramStart(const ::testing::UnitTest&) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

  private:
    GameStatics::State atStart_;
};

}  // namespace testsupport
