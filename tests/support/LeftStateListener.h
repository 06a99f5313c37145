#pragma once
// Fails any test that ends with game state left in the process: a single
// instance (`X::instance`) still set, a static holder (GamePlayManage,
// MoneyManage, UpgradeItemIndex, InventoryManage, PlayerLoginData,
// playerTravelPosition, specialPowerManage, the vehicle's and the screens'
// statics) away from its value at program start, or a listener still on the
// vehicle's event hub. The next test would otherwise start in a game the last
// one left. After reporting it puts everything back, so that one leak fails
// one test. Registered for every test executable by the tests' main.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class LeftStateListener : public ::testing::EmptyTestEventListener {
  public:
    /// Each checked value by name, as text.
    using State = std::vector<std::pair<std::string, std::string>>;
    static State Read();

    void OnTestProgramStart(const ::testing::UnitTest&) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

  private:
    State atStart_;
};

}  // namespace testsupport
