/*
 * Checks a GameServices that keeps unlocked achievements and best scores in a local file. A report
 * answers through its callback before the call returns, while the file is written later, so a test
 * calls FinishWriting or destroys the object before a second one reads the same path. The tests
 * also cover damaged files, failed writes, the counted screen requests and the installing of a
 * current service. The fixture gives each test a folder of its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "engine/LocalGameServices.h"
#include "engine/Log.h"
#include "engine/ScopedCurrent.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class LocalGameServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep tests that run side by side out of each other's
        // folder. Emptying it first also clears what a killed run left behind.
        dir_ = fs::path(::testing::TempDir()) /
               ("services-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path file() const { return dir_ / LocalGameServices::kFileName; }

    // The answer of one report; nullopt if none came.
    static std::optional<bool> Answer(const auto& report) {
        // The callback holds a reference to this local, so Answer suits just those reports that
        // call back before returning. The optional tells "answered false" from "never answered".
        std::optional<bool> answer;
        report([&](bool ok) { answer = ok; });
        return answer;
    }

    fs::path dir_;
};

TEST_F(LocalGameServicesTest, UnlocksAndBestScoresSurviveARestart) {
    {
        LocalGameServices services(file());
        const auto unlock = [&](const std::string& id, double percent) {
            return Answer([&](auto done) { services.ReportProgress(id, percent, done); });
        };
        const auto score = [&](const std::string& id, std::int64_t value) {
            return Answer([&](auto done) { services.ReportScore(id, value, done); });
        };
        EXPECT_EQ(unlock("CgkIcoalminer00001", 100.0), true);
        EXPECT_EQ(unlock("CgkIcoalminer00001", 100.0), true) << "reporting again is fine";
        // Accepted, but 40 percent is no unlock: the id is absent from the set expected after the
        // restart.
        EXPECT_EQ(unlock("CgkIirononethird01", 40.0), true);
        EXPECT_EQ(unlock("", 100.0), false);
        // NaN compares false with every bound, so a check such as percent < 0 alone would let it
        // through.
        EXPECT_EQ(unlock("CgkIbad00000000001", std::numeric_limits<double>::quiet_NaN()), false);
        EXPECT_EQ(unlock("CgkIbad00000000001", -1.0), false);

        EXPECT_EQ(score("CgkIrichest0000001", 250), true);
        EXPECT_EQ(score("CgkIrichest0000001", 90), true) << "a lower score is accepted, not kept";
        // Five billion does not fit in 32 bits, so a score narrowed on its way to the file or back
        // would show here.
        EXPECT_EQ(score("CgkIrichest0000001", 5'000'000'000LL), true);
        EXPECT_EQ(score("", 700), false) << "a leaderboard id is needed";

        services.ReportProgress("CgkIdeeper00000001", 100.0, nullptr);  // nobody listens
    }
    // Nothing called FinishWriting above, so this read relies on the destructor having finished
    // the writes.
    LocalGameServices again(file());
    EXPECT_EQ(again.UnlockedAchievements(),
              (std::set<std::string>{"CgkIcoalminer00001", "CgkIdeeper00000001"}));
    EXPECT_EQ(again.BestScore("CgkIrichest0000001"), 5'000'000'000LL);
    EXPECT_EQ(again.BestScore("CgkIother00000001"), std::nullopt);
    // The refused report with the empty id must leave no leaderboard behind.
    EXPECT_EQ(again.BestScores().size(), 1u);
}

TEST_F(LocalGameServicesTest, SignsInAndCountsScreenRequests) {
    LocalGameServices services(file(), "Ada");
    bool ok = false;
    std::string name;
    // Both locals are read right after this call, so the answer must come before Authenticate
    // returns.
    services.Authenticate([&](bool answer, const std::string& user) { ok = answer, name = user; });
    EXPECT_TRUE(ok);
    EXPECT_EQ(name, "Ada");

    log::Capture capture;
    services.ShowAchievementsUI();
    services.ShowAchievementsUI();
    services.ShowLeaderboardUI();
    EXPECT_EQ(services.achievementsShown(), 2);
    EXPECT_EQ(services.leaderboardShown(), 1);
    EXPECT_TRUE(capture.Contains("the achievements screen was asked for"));
    EXPECT_FALSE(fs::exists(file())) << "showing a screen writes nothing";
}

TEST_F(LocalGameServicesTest, AnUnreadableFileIsKeptAside) {
    // The first text is cut short and is not JSON at all. The others parse but have the wrong
    // shape: a number as an achievement id, a score given as a string, and no achievements list.
    for (const char* text :
         {"{\"achievements\": [\"a\"", "{\"achievements\": [1], \"leaderboards\": {}}",
          "{\"achievements\": [], \"leaderboards\": {\"x\": \"12\"}}", "{\"leaderboards\": {}}"}) {
        SCOPED_TRACE(text);
        // A fresh folder for each text makes the name kept aside end in .bad-1 every time.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(file()) << text;
        log::Capture capture;
        LocalGameServices services(file());
        EXPECT_TRUE(services.UnlockedAchievements().empty());
        EXPECT_TRUE(capture.Contains("warning: the achievements file")) << capture.text();
        EXPECT_TRUE(fs::exists(file().string() + ".bad-1"));
        // Reporting makes the service write a new file under the usual name; the copy aside must
        // still hold the old text.
        services.ReportProgress("CgkIcoalminer00001", 100, nullptr);
        std::ifstream aside(file().string() + ".bad-1");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
    }
}

// The file is written after the report has answered: a write that fails
// loses nothing of the game, and the next report writes the file again, even
// one that changes nothing.
TEST_F(LocalGameServicesTest, AFailedWriteIsLoggedAndMadeAgainAtTheNextReport) {
    // The folder "gone" does not exist yet, so writes fail until it is made further down.
    const fs::path kept = dir_ / "gone" / LocalGameServices::kFileName;
    LocalGameServices services(kept);
    log::Capture capture;
    EXPECT_EQ(Answer([&](auto done) { services.ReportProgress("CgkIa", 100, done); }), true);
    EXPECT_EQ(Answer([&](auto done) { services.ReportScore("CgkIb", 10, done); }), true);
    services.FinishWriting();
    EXPECT_TRUE(capture.Contains("cannot keep achievements and scores")) << capture.text();
    EXPECT_EQ(services.UnlockedAchievements(), (std::set<std::string>{"CgkIa"}));
    EXPECT_EQ(services.BestScore("CgkIb"), 10);

    fs::create_directories(dir_ / "gone");
    // 3 is below the best score of 10, so this report changes nothing, yet it must bring both the
    // earlier unlock and the 10 to disk.
    EXPECT_EQ(Answer([&](auto done) { services.ReportScore("CgkIb", 3, done); }), true);
    services.FinishWriting();
    const LocalGameServices again(kept);
    EXPECT_EQ(again.UnlockedAchievements(), (std::set<std::string>{"CgkIa"}));
    EXPECT_EQ(again.BestScore("CgkIb"), 10);
}

TEST_F(LocalGameServicesTest, TheCurrentServicesAreTheInstalledOnes) {
    LocalGameServices services(file());
    {
        ScopedCurrent<GameServices> installed(services);
        gameServices().ReportScore("CgkIrichest0000001", 3, nullptr);
    }
    EXPECT_EQ(services.BestScore("CgkIrichest0000001"), 3);

    // A run without game services refuses every request.
    NoGameServices none;
    ScopedCurrent<GameServices> installed(none);
    // Expecting false rather than nullopt checks that the refusal is really answered, so a caller
    // is not left waiting.
    EXPECT_EQ(Answer([&](auto done) { gameServices().ReportScore("x", 1, done); }), false);
}

}  // namespace
}  // namespace engine
