// The main of every test executable: GoogleTest with fresh stand-ins of every
// service for each test, and the listener that fails a test leaving game
// state behind.

#include <gtest/gtest.h>

#include <optional>

#include "engine/StandInServices.h"
#include "support/LeftStateListener.h"

namespace {

// A test installs what it needs over these; what it leaves in them goes with it.
class StandInListener : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override { services_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo&) override { services_.reset(); }

  private:
    std::optional<engine::StandInServices> services_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StandInListener);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::LeftStateListener);
    return RUN_ALL_TESTS();
}
