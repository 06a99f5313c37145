#pragma once
// Keeps what the game logs during a test out of the test run's output: each
// test runs inside a log capture, and the captured lines are printed only
// when the test fails, after its failures. A passing run prints no log lines.
// A test that checks a line takes its own engine::log::Capture.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/Log.h"

namespace testsupport {

class LogCaptureListener : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        capture_ = std::make_unique<engine::log::Capture>();
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (test.result()->Failed() && !capture_->text().empty()) {
            std::fprintf(stderr, "The log of %s.%s:\n%s", test.test_suite_name(), test.name(),
                         capture_->text().c_str());
        }
        capture_.reset();
    }

  private:
    std::unique_ptr<engine::log::Capture> capture_;
};

}  // namespace testsupport
