#include "engine/Storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace engine;

namespace {

class StorageTest : public ::testing::Test {
protected:
    fs::path dir = fs::path(::testing::TempDir()) / ("storage-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(StorageTest, ReplaceThenReadGivesTheSameBytes) {
    std::string big(300000, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    std::string error;
    ASSERT_TRUE(storage::ReplaceFile(dir / "PlayerInfo.dat", big, &error)) << error;
    ASSERT_TRUE(storage::ReplaceFile(dir / "PlayerInfo.dat", big, &error)) << error;  // over an old one
    const auto read = storage::ReadFile(dir / "PlayerInfo.dat", &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(std::string(read->begin(), read->end()), big);
    EXPECT_FALSE(fs::exists(dir / "PlayerInfo.dat.tmp"));

    ASSERT_TRUE(storage::ReplaceFile(dir / "empty", std::string(), &error));
    EXPECT_TRUE(storage::ReadFile(dir / "empty")->empty());
}

TEST_F(StorageTest, FailuresNameTheFileAndLeaveNothingBehind) {
    std::string error;
    EXPECT_FALSE(storage::ReadFile(dir / "missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_FALSE(storage::ReplaceFile(dir / "no-such-dir" / "file", std::string("x"), &error));
    EXPECT_NE(error.find("no-such-dir"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(StorageTest, AnUnreadableFileIsKeptAsideUnderAFreeName) {
    std::ofstream(dir / "prefs.json") << "first";
    EXPECT_EQ(storage::KeepAside(dir / "prefs.json"), dir / "prefs.json.bad-1");
    std::ofstream(dir / "prefs.json") << "second";
    EXPECT_EQ(storage::KeepAside(dir / "prefs.json"), dir / "prefs.json.bad-2");
    EXPECT_FALSE(fs::exists(dir / "prefs.json"));
    std::ifstream first(dir / "prefs.json.bad-1");
    std::string text;
    first >> text;
    EXPECT_EQ(text, "first");
}
