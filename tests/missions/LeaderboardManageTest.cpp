/*
 * Exercises LeaderboardManage first against a strict mock installed as the current
 * engine::GameServices, then against the desktop LocalGameServices, which keeps its results in a
 * file. Where the service answers through a callback, the mock test stores the callback and fires
 * it later with the answer it wants, so late, failed and repeated answers can be staged. The last
 * test loads the game's own configuration and reads the results back through a second service
 * object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/AnalyticsHandle.h"
#include "engine/LocalGameServices.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/Storage.h"
#include "missions/GameServicesConfig.h"
#include "missions/LeaderboardManage.h"
#include "missions/playservice.h"
#include "support/TempDataDir.h"

namespace {

using ::testing::_;
using ::testing::DoubleEq;
using ::testing::Eq;
using ::testing::InSequence;

class MockGameServices : public engine::GameServices {
  public:
    MOCK_METHOD(void, Authenticate, (SignedIn done), (override));
    MOCK_METHOD(void, ReportProgress, (const std::string& id, double percent, Done done),
                (override));
    MOCK_METHOD(void, ReportScore, (const std::string& id, std::int64_t score, Done done),
                (override));
    MOCK_METHOD(void, ShowAchievementsUI, (), (override));
    MOCK_METHOD(void, ShowLeaderboardUI, (), (override));
};

// A scene with the adapter on one object, talking to a mock service.
class LeaderboardManageTest : public ::testing::Test {
  protected:
    // Members are built in declaration order: the mock, its installation as the current service,
    // the scene, then the component. Teardown runs backwards, so the scene goes before the mock is
    // uninstalled. Keep that order when adding members.
    LeaderboardManageTest()
        : installed_(services_),
          manage_(scene_.CreateObject("LeaderboardManage").AddComponent<LeaderboardManage>()) {
        // The two ids differ so that a test can tell which one initialize() picked; the tests here
        // expect the Google Play one.
        manage_.googlePlayLeaderboardID = "mtx-lbd-0000000001";
        manage_.gameCenterLeaderboardID = "mtx-gcl-0000000001";
    }

    ::testing::StrictMock<MockGameServices> services_;
    engine::ScopedCurrent<engine::GameServices> installed_;
    engine::Scene scene_;
    LeaderboardManage& manage_;
};

TEST_F(LeaderboardManageTest, ClaimsTheInstanceUntilDestroyed) {
    EXPECT_EQ(LeaderboardManage::instance, &manage_);

    // A second one takes the slot; the first going away must not clear it.
    auto& other = scene_.CreateObject("Other").AddComponent<LeaderboardManage>();
    EXPECT_EQ(LeaderboardManage::instance, &other);
    // A Step follows Destroy before the slot is checked, so the test does not depend on the
    // component going away inside Destroy itself.
    scene_.Destroy(manage_.gameObject());
    scene_.Step(0.1);
    EXPECT_EQ(LeaderboardManage::instance, &other);
    scene_.Destroy(other.gameObject());
    scene_.Step(0.1);
    EXPECT_EQ(LeaderboardManage::instance, nullptr);
}

TEST_F(LeaderboardManageTest, ScoresGoToTheConfiguredLeaderboardOnceInitialized) {
    InSequence order;
    EXPECT_CALL(services_, ReportScore(Eq(""), 50, _));
    // 5,000,000,000 is beyond the 32-bit maximum of 2,147,483,647, so a score narrowed to 32 bits
    // on its way would not match.
    EXPECT_CALL(services_, ReportScore(Eq("mtx-lbd-0000000001"), 5'000'000'000LL, _));

    manage_.ReportScore(50);  // before initialize the id is empty; the answer is ignored
    EXPECT_EQ(manage_.leaderboardIdToUse, "");
    manage_.initialize();
    EXPECT_EQ(manage_.leaderboardIdToUse, "mtx-lbd-0000000001");
    manage_.ReportScore(5'000'000'000LL);
}

TEST_F(LeaderboardManageTest, AchievementsAreReportedAtFullProgressAndTheAnswerLogged) {
    // The callbacks are kept, not run, so both reports are under way before the first is answered.
    std::vector<engine::GameServices::Done> answers;
    EXPECT_CALL(services_, ReportProgress(Eq("mtx-ach-0000000001"), DoubleEq(100.0), _))
        .Times(2)
        .WillRepeatedly([&](const std::string&, double, engine::GameServices::Done done) {
            answers.push_back(std::move(done));
        });

    manage_.ReportAchievement("mtx-ach-0000000001");
    manage_.ReportAchievement("mtx-ach-0000000001");  // a report again goes out again
    ASSERT_EQ(answers.size(), 2u);

    engine::log::Capture capture;
    answers[0](true);
    answers[1](false);
    EXPECT_TRUE(capture.Contains("info: Reported achievement mtx-ach-0000000001"))
        << capture.text();
    EXPECT_TRUE(capture.Contains("warning: Failed to report achievement mtx-ach-0000000001"));
}

TEST_F(LeaderboardManageTest, SignInSetsTheFlagAndNamesThePlayer) {
    std::vector<engine::GameServices::SignedIn> answers;
    EXPECT_CALL(services_, Authenticate(_))
        .Times(3)
        .WillRepeatedly(
            [&](engine::GameServices::SignedIn done) { answers.push_back(std::move(done)); });
    // The names reach the analytics' log.
    testsupport::TempDataDir data("leaderboard");
    engine::storage::SetDataDirectory(data.path());
    scene_.CreateObject("AnalyticsHandle").AddComponent<AnalyticsHandle>();
    // Reads the analytics file afresh at each call, so it returns the lines written up to that
    // moment.
    const auto named = [&] {
        std::vector<std::string> lines;
        std::ifstream in(data.path() / AnalyticsHandle::kFileName);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    };

    manage_.signIn();
    answers.back()(true, "DeepDigger");
    EXPECT_TRUE(manage_.isLogged);
    EXPECT_EQ(named(), std::vector<std::string>{R"({"Name":"DeepDigger","event":"Player Name"})"});

    manage_.signIn();
    // A refused sign-in has to clear the flag the first one set, and must add no line to the file.
    answers.back()(false, "");
    EXPECT_FALSE(manage_.isLogged);
    EXPECT_EQ(named().size(), 1u);

    // The answer arrives after the scene let the component go.
    manage_.signIn();
    scene_.Destroy(manage_.gameObject());
    scene_.Step(0.1);
    // manage_ refers to a destroyed component by now, so the check looks at the file instead. The
    // callback has to cope with its component being gone: the count stays at 1.
    answers.back()(true, "Late");
    EXPECT_EQ(named().size(), 1u);
}

TEST_F(LeaderboardManageTest, OnlyTheAchievementsScreenIsOpened) {
    EXPECT_CALL(services_, ShowAchievementsUI());
    manage_.ShowAchievements();
    manage_.ShowLeaderboard();  // the strict mock fails on any call to the service
}

// With the desktop services and the game's configuration: a mission's
// achievement ends up unlocked on disk and the balance on the leaderboard.
TEST(LeaderboardManageLocalTest, UnlocksAchievementsAndKeepsTheRichestBalance) {
    std::string error;
    const auto config = GameServicesConfig::Load(
        std::filesystem::path(MOLTRAX_ASSET_DIR) / "config" / "gameservices.json", &error);
    ASSERT_TRUE(config) << error;

    // The process id in the name keeps simultaneous test runs apart; leftovers under the same name
    // are removed first.
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("leaderboard-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / engine::LocalGameServices::kFileName;
    {
        // The inner block ends the first service's life before a second one opens the same file,
        // so the checks below rest on what was stored on disk.
        engine::LocalGameServices services(file);
        engine::ScopedCurrent<engine::GameServices> installed(services);
        engine::Scene scene;
        auto& manage = scene.CreateObject("LeaderboardManage").AddComponent<LeaderboardManage>();
        manage.googlePlayLeaderboardID = config->googlePlayLeaderboardID;
        manage.initialize();
        manage.signIn();
        // Nothing runs in between, so the desktop service must have answered by the time signIn()
        // returns.
        EXPECT_TRUE(manage.isLogged);

        manage.ReportAchievement(config->Id(playservice::achievement_coal_miner_1));
        manage.ReportAchievement(config->Id(playservice::achievement_osmium_miner));
        manage.ReportScore(120);
        manage.ReportScore(80);  // spent money is never posted, but a lower score would not count
    }
    engine::LocalGameServices again(file);
    EXPECT_EQ(again.UnlockedAchievements(),
              (std::set<std::string>{config->Id(playservice::achievement_coal_miner_1),
                                     config->Id(playservice::achievement_osmium_miner)}));
    // The score was posted under googlePlayLeaderboardID and is looked up by the key's id, so this
    // also checks that the configuration gives both the same id.
    EXPECT_EQ(again.BestScore(config->Id(playservice::leaderboard_richest_moltrax)), 120);
    std::filesystem::remove_all(dir);
}

}  // namespace
