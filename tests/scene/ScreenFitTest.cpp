// The playing screen and every panel of the shipped game on screens of other
// shapes than the phone's 16:9: a 4:3 monitor, an old 1024 x 768 one and an
// ultra-wide 21:9. Every button of the stations' panels, the achievements, the
// pause menu and the drawers lies inside the screen and can be pressed, and
// the playing screen's gauges and counters stay at their corners and edges.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/SaveMaker.h"
#include "support/ScreenshotHost.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"

namespace {

using engine::Action;
using engine::Rect;

struct Screen {
    int width, height;
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }

bool Inside(Rect r, Rect outer) {
    constexpr float kSlack = 0.5f;
    return r.x >= outer.x - kSlack && r.y >= outer.y - kSlack &&
           r.xMax() <= outer.xMax() + kSlack && r.yMax() <= outer.yMax() + kSlack;
}

bool Overlap(Rect a, Rect b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

std::string Describe(const std::string& name, Rect r) {
    return name + " at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
           std::to_string(r.width) + "x" + std::to_string(r.height);
}

class ScreenFitTest : public ::testing::TestWithParam<Screen> {
  protected:
    testsupport::ShippedGame game{
        {.screenWidth = GetParam().width, .screenHeight = GetParam().height}};

    Rect screen() const {
        return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }

    Rect OnScreen(const char* name) {
        engine::GameObject* g = game.scene().FindByName(name);
        return g ? engine::ui::RectOf(*g)->ScreenRect() : Rect{};
    }

    // Every shown button under `g` inside the screen; how many there were.
    int ButtonsInside(engine::GameObject& g) {
        if (!g.activeInHierarchy()) return 0;
        int buttons = 0;
        if (g.GetComponent<engine::ui::Button>()) {
            ++buttons;
            const Rect r = engine::ui::RectOf(g)->ScreenRect();
            EXPECT_TRUE(Inside(r, screen())) << Describe(g.name(), r);
        }
        for (engine::Transform* child : g.transform().children())
            buttons += ButtonsInside(child->gameObject());
        return buttons;
    }

    // The panel now open under `root`: its buttons inside, its close button
    // the front-most control at its place.
    void CheckPanel(const char* root, const char* close, int atLeast) {
        SCOPED_TRACE(root);
        game.ui().Layout();
        EXPECT_GE(ButtonsInside(*game.scene().FindByName(root)), atLeast);
        EXPECT_TRUE(game.Shows(close)) << close;
    }

    void Screenshot(const std::string& name) {
        std::string error;
        auto host = OpenScreenshotHost([this](engine::DrawContext& d) { game.ui().Draw(d); }, error,
                                       true, GetParam().width, GetParam().height);
        if (!host) return;
        const std::string file = name + "-" + std::to_string(GetParam().width) + "x" +
                                 std::to_string(GetParam().height) + ".png";
        EXPECT_TRUE(host->Screenshot(game.scene(), ShotDir() / file, error)) << error;
        host->SetUiDrawHook(nullptr);
    }
};

TEST_P(ScreenFitTest, EveryPanelFitsTheScreen) {
    ASSERT_TRUE(game.LoadGame(testsupport::SaveMaker().Money(5000)));
    ASSERT_TRUE(game.CloseMessages());
    game.ui().Layout();

    // The playing screen: the gauges at the upper-left corner, the pause
    // button at the upper-right one, the drawer tabs at the right edge.
    const Rect gauges = OnScreen("GaugePlate"), pause = OnScreen("pauseButton");
    EXPECT_TRUE(Inside(gauges, screen())) << Describe("GaugePlate", gauges);
    EXPECT_LT(gauges.x, 40);
    EXPECT_LT(gauges.y, 40);
    EXPECT_GT(pause.xMax(), screen().width - 40);
    EXPECT_LT(pause.y, 40);
    EXPECT_GT(OnScreen("minimapBtn").xMax(), screen().width - 40);

    ASSERT_TRUE(game.Click("PauseClick"));
    game.RunSeconds(0.6);
    CheckPanel("pausePopUp", "ResumeClick", 4);
    ASSERT_TRUE(game.Click("ResumeClick"));
    game.RunSeconds(0.6);

    ASSERT_TRUE(game.Click("InventoryClick"));
    game.RunSeconds(1);
    CheckPanel("playPanel", "InventoryClick", 7);
    ASSERT_TRUE(game.Click("InventoryClick"));
    game.RunSeconds(1);

    struct Station {
        int columnFromStart;
        const char* visit;
        const char* close;
    };
    // Left to the mission board, then right along the surface.
    const Station stations[] = {
        {-9, "MissionClick", "CloseStationPanel"},
        {-5, "UpgradeClick", "CloseUpgradePanel"},
        {8, "SellVisitClick", "CloseStationPanel"},
        {12, "BazarVisitClick", "CloseStationPanel"},
    };
    const int start = PlayerMovement::instance->mineGrid->GridCollumns() / 2;
    for (const Station& s : stations) {
        SCOPED_TRACE(s.visit);
        ASSERT_TRUE(game.DriveAlongTheSurfaceTo(start + s.columnFromStart));
        if (s.visit == std::string_view("SellVisitClick")) {
            // With the minimap out, the visit button stays clear of it.
            ASSERT_TRUE(game.Click("MinimapClick"));
            game.RunSeconds(1);
            game.ui().Layout();
            const Rect map = OnScreen("minimapObj"), visit = OnScreen("SellVisitClickButton");
            EXPECT_FALSE(Overlap(map, visit))
                << Describe("minimapObj", map) << " over " << Describe("visit", visit);
            EXPECT_TRUE(Inside(visit, screen())) << Describe("visit", visit);
            Screenshot("fit-minimap");
        }
        ASSERT_TRUE(game.Click(s.visit));
        game.RunSeconds(0.6);
        CheckPanel("playerPanel", s.close, 2);
        Screenshot(std::string("fit-") + s.visit);
        if (s.visit == std::string_view("MissionClick")) {
            ASSERT_TRUE(game.Click("AchievementsClick"));
            game.RunSeconds(0.6);
            CheckPanel("achievementsPanel", "CloseAchievementsClick", 1);
            // One cross on screen: the board's own is under the achievements.
            EXPECT_FALSE(game.Shows("CloseStationPanel"));
            ASSERT_TRUE(game.Click("CloseAchievementsClick"));
            game.RunSeconds(0.6);
        }
        ASSERT_TRUE(game.Click(s.close));
        game.RunSeconds(0.6);
        if (s.visit == std::string_view("SellVisitClick")) {
            ASSERT_TRUE(game.Click("MinimapClick"));
            game.RunSeconds(1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest,
                         ::testing::Values(Screen{800, 600}, Screen{1024, 768}, Screen{1920, 1080},
                                           Screen{2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
