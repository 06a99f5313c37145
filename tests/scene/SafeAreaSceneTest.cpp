// The playing screen of the shipped game on a screen with a notch: every
// gauge, counter and button stays inside the safe area, the pause menu's shade
// still dims the whole screen, and the notch's strip follows the device's turn.
// The main menu keeps all of itself on a narrower (4:3) screen.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/ScreenshotHost.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"

namespace {

using engine::Rect;
using engine::ScreenOrientation;
using testsupport::ShippedGameTest;

constexpr engine::Vec2 kScreen{1280, 720};
// 80 pixels clear on either side, 30 at the top and 40 at the bottom (y up).
constexpr Rect kSafe{80, 40, 1120, 650};
// The same rectangle in screen pixels, y down.
constexpr Rect kSafePixels{80, 30, 1120, 650};

bool Inside(Rect r, Rect outer) {
    constexpr float kSlack = 0.5f;
    return r.x >= outer.x - kSlack && r.y >= outer.y - kSlack &&
           r.xMax() <= outer.xMax() + kSlack && r.yMax() <= outer.yMax() + kSlack;
}

// Every shown picture and text below `g`, with its place on screen.
void Shown(engine::GameObject& g, std::vector<std::pair<std::string, Rect>>& out) {
    if (!g.activeInHierarchy()) return;
    if (g.GetComponent<engine::ui::Graphic>())
        out.emplace_back(g.name(), engine::ui::RectOf(g)->ScreenRect());
    for (engine::Transform* child : g.transform().children()) Shown(child->gameObject(), out);
}

class SafeAreaSceneTest : public ShippedGameTest {
  protected:
    Rect OnScreen(const char* name) {
        engine::GameObject* g = game.scene().FindByName(name);
        return g ? engine::ui::RectOf(*g)->ScreenRect() : Rect{};
    }
};

TEST_F(SafeAreaSceneTest, ThePlayingScreenStaysInsideANotchedScreensSafeArea) {
    ASSERT_TRUE(game.NewGame());
    ASSERT_TRUE(game.CloseMessages());
    // The window lays out the screen before each frame is drawn; the notch's
    // strip is placed at the end of the frame.
    game.ui().SetScreen(kScreen, kSafe);
    game.ui().Layout();
    game.RunFrames(1);

    std::vector<std::pair<std::string, Rect>> shown;
    Shown(*game.scene().FindByName("playPanel"), shown);
    ASSERT_GT(shown.size(), 10u);
    for (const auto& [name, rect] : shown)
        EXPECT_TRUE(Inside(rect, kSafePixels))
            << name << " at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    EXPECT_EQ(OnScreen("notchRect"), (Rect{0, 0, 80, 720})) << "landscape: the notch on the left";
    {
        std::string error;
        auto host =
            OpenScreenshotHost([this](engine::DrawContext& d) { game.ui().Draw(d); }, error, true);
        if (host) {
            EXPECT_TRUE(host->Screenshot(game.scene(), ShotDir() / "safe-area-notch.png", error))
                << error;
            host->SetUiDrawHook(nullptr);
        }
    }

    // The pause menu's buttons inside, its shade over everything.
    ASSERT_TRUE(game.Click("PauseClick"));
    game.ui().Layout();
    EXPECT_EQ(OnScreen("pausePopUp"), (Rect{0, 0, 1280, 720}));
    EXPECT_TRUE(Inside(OnScreen("resumeButton"), kSafePixels));
    ASSERT_TRUE(game.Click("ResumeClick"));

    // Turned the other way round: the same rectangle, the notch now on the right.
    game.ui().SetScreen(kScreen, kSafe, ScreenOrientation::LandscapeRight);
    game.ui().Layout();
    game.RunFrames(1);
    EXPECT_EQ(OnScreen("notchRect"), (Rect{1200, 0, 80, 720}));

    // No notch: the screen is all safe again.
    game.ui().SetScreen(kScreen);
    game.ui().Layout();
    game.RunFrames(1);
    EXPECT_EQ(OnScreen("safeArea"), (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(OnScreen("notchRect").width, 0);
}

TEST(MainMenuSceneTest, KeepsEveryButtonOnA43Screen) {
    constexpr Rect kSmall{0, 0, 800, 600};
    testsupport::ShippedGame game({.screenWidth = 800, .screenHeight = 600});
    ASSERT_TRUE(game.Start());
    game.ui().Layout();  // as the window does before it draws
    std::vector<std::pair<std::string, Rect>> shown;
    // The login banner rests above the screen until it slides in.
    for (engine::Transform* part : game.scene().FindByName("MainMenu")->transform().children())
        if (part->gameObject().name() != "loginMessageObj") Shown(part->gameObject(), shown);
    int buttons = 0;
    for (const auto& [name, rect] : shown) {
        engine::GameObject* g = game.scene().FindByName(name);
        if (!g || !g->GetComponent<engine::ui::Button>()) continue;
        ++buttons;
        EXPECT_TRUE(Inside(rect, kSmall))
            << name << " at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    }
    EXPECT_GE(buttons, 12) << "the menu's game, settings, language and link buttons";
}

}  // namespace

// The menu's sky lies over the whole screen, behind the band: it goes with the
// menu when a game starts (else it hides the mine and the playing screen) and
// comes back with it, over the game left by the mission board, whose visit
// button and the pad no press on the menu reaches.
TEST(MainMenuSceneTest, LeavesTheScreenToTheGameAndComesBack) {
    testsupport::ShippedGame game;
    ASSERT_TRUE(game.NewGame());
    std::vector<std::pair<std::string, Rect>> shown;
    Shown(*game.scene().FindByName("MenuCanvas"), shown);
    for (const auto& [name, rect] : shown) ADD_FAILURE() << name << " of the menu over the game";

    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("SkipTutorial"); }, 10));
    ASSERT_TRUE(game.Click("SkipTutorial"));
    game.RunSeconds(1);
    ASSERT_TRUE(game.CloseMessages());
    // Along the surface to the mission board, nine columns left of the start.
    PlayerMovement& vehicle = *PlayerMovement::instance;
    const float board =
        vehicle.mineGrid->TilePosition(0, vehicle.mineGrid->GridCollumns() / 2 - 9).x;
    ASSERT_TRUE(game.DriveUntil(
        engine::Action::Left,
        [&] { return vehicle.isMove == 1 && std::abs(vehicle.targetPosition.x - board) < 0.01f; },
        30));
    game.RunSeconds(2);
    ASSERT_TRUE(game.CloseMessages());  // the board's first-visit message
    ASSERT_TRUE(game.Shows("MissionClick"));
    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("QuitAskClick"));
    ASSERT_TRUE(game.Click("LeaveWithoutSavingClick"));
    game.RunSeconds(1);
    ASSERT_EQ(game.Dump()["screen"], "menu");
    EXPECT_TRUE(game.scene().FindByName("Sky")->activeInHierarchy());
    EXPECT_TRUE(game.Shows("NewGameClick"));
    for (const char* behind : {"MissionClick", "LeftClick", "UpClick", "PauseClick"})
        EXPECT_FALSE(game.Shows(behind)) << behind << " answers through the menu";
}
