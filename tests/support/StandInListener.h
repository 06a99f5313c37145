#pragma once
// Fresh stand-ins of every engine service for each test: a test installs what
// it needs over them, and what it leaves in them goes with it.

#include <gtest/gtest.h>

#include <optional>

#include "engine/StandInServices.h"

namespace testsupport {

class StandInListener : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override { services_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo&) override { services_.reset(); }

  private:
    std::optional<engine::StandInServices> services_;
};

}  // namespace testsupport
