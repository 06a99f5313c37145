#pragma once
// A data directory of a test's own under the test temp directory: unique to
// the process and the test, empty at the start, removed with everything in it
// at the end.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace testsupport {

class TempDataDir {
  public:
    /// `label` names the folder so a kept one (a crashed test) says whose it was.
    explicit TempDataDir(const std::string& label = "data")
        : path_(std::filesystem::path(::testing::TempDir()) /
                ("moltrax-" + label + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(next_++))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    static inline std::atomic<int> next_{0};
    std::filesystem::path path_;
};

}  // namespace testsupport
