// The missions in the whole game's scene on the real configuration, played
// through the menu and the surface: the calendar's first day, the mission
// board at its station and the achievements screen it opens.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../support/ScreenshotHost.h"
#include "economy/DailyRewardmanage.h"
#include "economy/MoneyManage.h"
#include "engine/GameObject.h"
#include "engine/LocalGameServices.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/Storage.h"
#include "engine/WallClock.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frontend/GamePlayManage.h"
#include "missions/AchievementsScreen.h"
#include "missions/MissionManage.h"
#include "scene/GameScene.h"
#include "scene/GameStatics.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"

namespace fs = std::filesystem;

namespace {

class MissionsSceneTest : public ::testing::Test {
  protected:
    MissionsSceneTest() {
        fs::remove_all(dir_);
        engine::storage::SetDataDirectory(dir_);
        std::string error;
        EXPECT_TRUE(texts_.LoadDirectory(fs::path(MOLTRAX_ASSET_DIR) / "i18n", &error)) << error;
        auto assets = GameScene::LoadAssets(MOLTRAX_ASSET_DIR, &error);
        EXPECT_TRUE(assets) << error;
        GameScene::Build(scene_, *assets);
        ui_.SetScreen({1280, 720});
    }
    ~MissionsSceneTest() override {
        GameStatics::Reset();
        services_.FinishWriting();  // its writer may still be putting a file there
        fs::remove_all(dir_);
    }

    /// Frames of 1/30 s for `seconds` of real time (the pause menu stops game time).
    void RunFor(double seconds) {
        const double end = scene_.clock().unscaledTime + seconds;
        while (scene_.clock().unscaledTime < end) scene_.Step(1.0 / 30);
    }
    bool Visible(const char* handler) {
        std::string why;
        return ui_.LocateControl(handler, why).has_value();
    }
    void Click(const char* handler) {
        std::string why;
        const auto at = ui_.LocateControl(handler, why);
        ASSERT_TRUE(at) << handler << ": " << why;
        ui_.PointerDown(0, *at);
        ui_.PointerUp(0, *at);
    }
    /// Reads past the welcome, the tutorial and first-visit messages.
    void DismissMessages() {
        for (int i = 0; i < 20; ++i) {
            if (Visible("GeneralPopUpBack")) {
                Click("GeneralPopUpBack");
            } else if (Visible("NextTutorial")) {
                Click("NextTutorial");
            } else {
                return;
            }
            RunFor(1.5);
        }
    }
    bool Active(engine::ObjectId id) {
        const engine::GameObject* g = scene_.Find(id);
        return g && g->activeInHierarchy();
    }
    std::string Shown(engine::ObjectId id) {
        return scene_.Find(id)->GetComponent<engine::ui::Text>()->text;
    }
    void Screenshot(const char* name) {
        std::string error;
        auto host =
            OpenScreenshotHost([this](engine::DrawContext& d) { ui_.Draw(d); }, error, true);
        if (!host) GTEST_SKIP() << error;
        EXPECT_TRUE(host->Screenshot(scene_, ShotDir() / name, error)) << error;
        host->SetUiDrawHook(nullptr);
    }

    fs::path dir_ = fs::path(::testing::TempDir()) / ("missions-" + std::to_string(::getpid()));
    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> installedPrefs_{prefs_};
    engine::Localization texts_;
    engine::ScopedCurrent<engine::Localization> installedTexts_{texts_};
    engine::LocalGameServices services_{dir_ / "game-services.json"};
    engine::ScopedCurrent<engine::GameServices> installedServices_{services_};
    engine::FixedWallClock date_{{2026, 12, 24, 10, 0, 0}};
    engine::ScopedCurrent<engine::WallClock> installedDate_{date_};
    engine::Scene scene_{3};
    engine::ui::UiSystem ui_{scene_};
};

TEST_F(MissionsSceneTest, TheBoardAtItsStationListsTheMissionsAndOpensTheAchievements) {
    RunFor(7);
    Click("NewGameClick");
    RunFor(8);
    ASSERT_TRUE(GamePlayManage::isPlayGame);

    // A first game: day 1 of the calendar waits on screen.
    ASSERT_TRUE(DailyRewardmanage::instance);
    EXPECT_EQ(DailyRewardmanage::instance->rewardDay, 1);
    DismissMessages();
    Screenshot("moltrax-daily-reward.png");
    Click("GetReward");
    RunFor(1);
    EXPECT_EQ(MoneyManage::totalMoney(), 300);
    EXPECT_FALSE(Visible("GetReward"));

    // Along the surface past the station bay to the mission board, reading
    // each station's first-visit message (which lets go of the key: it is
    // pressed again after it).
    for (int i = 0; i < 300 && !Visible("MissionClick"); ++i) {
        DismissMessages();
        if (!PlayerMovement::isLeft) PlayerMovement::instance->LeftClick(true);
        RunFor(0.1);
    }
    PlayerMovement::instance->LeftClick(false);
    Click("MissionClick");
    RunFor(0.5);
    DismissMessages();  // the board's first-visit message came up with its button
    MissionManage& missions = *MissionManage::instance;
    ASSERT_EQ(missions.missionObjList.size(), missions.missionObj.size());
    EXPECT_EQ(missions.missionObj.size(), 91u);
    EXPECT_EQ(Shown(missions.msnTitle), texts_.Get(missions.missionObj[0].missionName));
    EXPECT_EQ(Shown(missions.msnPogress), "0/" + std::to_string(missions.missionObj[0].total));
    Screenshot("moltrax-mission-board.png");

    Click("AchievementsClick");
    RunFor(0.2);
    const AchievementsScreen& screen = *AchievementsScreen::instance;
    EXPECT_TRUE(Active(screen.panel));
    EXPECT_EQ(services_.achievementsShown(), 1);
    EXPECT_EQ(Shown(screen.countTxt), "Unlocked 0/91");
    EXPECT_EQ(Shown(screen.scoreTxt), "$ 300");
    Screenshot("moltrax-achievements.png");
    Click("CloseAchievementsClick");
    RunFor(0.2);
    EXPECT_FALSE(Active(screen.panel));
    Click("CloseStationPanel");
    RunFor(0.5);
    EXPECT_FALSE(Visible("AchievementsClick"));

    // Saved, quit, and loaded again the next day: day 2 of the calendar.
    Click("PauseClick");
    RunFor(0.3);
    Click("SaveVisitClick");
    RunFor(2);
    Click("PauseClick");
    RunFor(0.3);
    Click("QuitAskClick");
    Click("LeaveWithoutSavingClick");
    RunFor(2);
    date_.Advance(25 * 3600);
    Click("LoadGameClick");
    RunFor(8);
    ASSERT_TRUE(GamePlayManage::isPlayGame);
    EXPECT_EQ(DailyRewardmanage::instance->rewardDay, 2);
    EXPECT_EQ(DailyRewardmanage::instance->isGetreward, 1);
    EXPECT_EQ(prefs_.GetString("PlayDate"), "2026-12-25 11:00:00");
    DismissMessages();
    Click("GetReward");
    RunFor(1);
    EXPECT_EQ(MoneyManage::totalMoney(), 300 + 150);
}

}  // namespace

namespace {

// An unlocked achievement stands out from the locked ones: a tick and gold,
// the locked ones dimmed, name and all.
TEST(AchievementsLookTest, AnUnlockedAchievementLooksUnlikeALockedOne) {
    testsupport::ShippedGame game;
    ASSERT_TRUE(game.NewGameWithoutTutorial());
    AchievementsScreen& screen = *AchievementsScreen::instance;
    ASSERT_GE(screen.rows.size(), 2u);
    game.services().ReportProgress(screen.rows[0].achievementId, 100, [](bool) {});
    screen.AchievementsClick();
    const auto text = [&](engine::ObjectId id) {
        return game.scene().Find(id)->GetComponent<engine::ui::Text>();
    };
    const engine::ui::Text& unlocked = *text(screen.rows[0].statusTxt);
    const engine::ui::Text& locked = *text(screen.rows[1].statusTxt);
    EXPECT_TRUE(unlocked.text.starts_with("\u2714")) << unlocked.text;
    EXPECT_FALSE(locked.text.starts_with("\u2714")) << locked.text;
    EXPECT_NE(unlocked.color, locked.color);
    EXPECT_NE(text(screen.rows[0].titleTxt)->color, text(screen.rows[1].titleTxt)->color);

    // For a person to look at.
    game.RunSeconds(0.2);
    std::string error;
    auto host = OpenScreenshotHost([&](engine::DrawContext& d) { game.ui().Draw(d); }, error, true);
    if (!host) GTEST_SKIP() << error;
    EXPECT_TRUE(
        host->Screenshot(game.scene(), ShotDir() / "moltrax-achievements-unlocked.png", error))
        << error;
    host->SetUiDrawHook(nullptr);
}

}  // namespace
