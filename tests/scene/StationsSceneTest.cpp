// The stations on the surface of the shipped game, driven past tile by tile
// at a wide, a 4:3 and a notched screen: each station's visit button shows while the
// vehicle stands at that station's picture, and only there, and it stands
// over that picture on the screen, wherever the camera has let the vehicle go.
// And in the station bay the part on show reads as the one picked.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../support/ScreenshotHost.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"

namespace {

using engine::Action;
using testsupport::GameOptions;
using testsupport::ShippedGame;

struct Station {
    const char* picture;
    const char* visit;  // the visit button's handler
};
const Station kStations[] = {{"station/mission", "MissionClick"},
                             {"station/upgrade", "UpgradeClick"},
                             {"station/teleport", "GotoTeleportPoint"},
                             {"station/sell", "SellVisitClick"},
                             {"station/bazar", "BazarVisitClick"}};

// The screen pixel (top-left origin) where the screen camera shows a world point.
engine::Vec2 OnScreen(engine::Scene& scene, engine::Vec2 world, engine::Vec2 screen) {
    const engine::Camera* camera = engine::WorldRenderer::ScreenCamera(scene);
    const engine::Rect view = engine::WorldRenderer::ViewOf(*camera, screen);
    return {(world.x - view.x) / view.width * screen.x,
            (view.yMax() - world.y) / view.height * screen.y};
}

// One tile `way`, as a player taps a direction, and the station's
// introduction read if it pops up.
void Step(ShippedGame& game, Action way) {
    PlayerMovement& vehicle = *PlayerMovement::instance;
    game.Hold(way);
    ASSERT_TRUE(game.RunUntil([&] { return vehicle.isMove == 1; }, 3));
    game.Release(way);
    ASSERT_TRUE(game.RunUntil([&] { return vehicle.isMove != 1; }, 5));
    game.RunSeconds(0.6);
    ASSERT_TRUE(game.CloseMessages());
}

// The screen as the window draws it, into the screenshot folder.
void Screenshot(ShippedGame& game, const std::string& name, int width, int height) {
    std::string error;
    auto host = OpenScreenshotHost([&game](engine::DrawContext& d) { game.ui().Draw(d); }, error,
                                   true, width, height);
    ASSERT_TRUE(host) << error;
    const std::string file =
        name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    EXPECT_TRUE(host->Screenshot(game.scene(), ShotDir() / file, error)) << error;
    host->SetUiDrawHook(nullptr);
}

// A new game, past the welcome.
// A screen, and the part of it a phone's notch and home bar leave safe
// (pixels, lower-left origin); none: all of it.
struct Screen {
    const char* name;
    GameOptions options;
    engine::Rect safe{};
};
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class StationsSceneTest : public ::testing::TestWithParam<Screen> {
  protected:
    // Which visit buttons show at the vehicle's place, and where.
    void Look() {
        const float x = PlayerMovement::instance->transform().position().x;
        const GameOptions& o = GetParam().options;
        const engine::Vec2 screen{static_cast<float>(o.screenWidth),
                                  static_cast<float>(o.screenHeight)};
        for (const Station& s : kStations) {
            const engine::GameObject& picture = *game.scene().FindByName(s.picture);
            const engine::Vec3 at = picture.transform().position();
            const auto& sprite = *picture.GetComponent<engine::SpriteRenderer>();
            // The vehicle's middle in front of the picture.
            const bool there = std::abs(at.x - x) < sprite.size.x / 2;
            ASSERT_EQ(game.Shows(s.visit), there)
                << s.visit << " with the vehicle at x " << x << ", the picture at x " << at.x;
            if (!there) continue;
            seen.insert(s.visit);
            // Over the picture, its foot at the picture's top.
            const engine::Vec2 top = OnScreen(game.scene(), {at.x, at.y + sprite.size.y}, screen);
            const engine::Vec2 foot = OnScreen(game.scene(), {at.x, at.y}, screen);
            engine::GameObject& button = *game.scene().FindByName(std::string(s.visit) + "Button");
            game.ui().Layout();  // as before the screen is drawn
            const engine::Rect r = engine::ui::RectOf(button)->ScreenRect();
            // Centred on it, unless that covers the gauges: then just right of them,
            // still over a part of the picture.
            const engine::Rect gauges =
                engine::ui::RectOf(*game.scene().FindByName("GaugePlate"))->ScreenRect();
            EXPECT_FALSE(Overlap(r, gauges)) << s.visit << " covers the gauges";
            const engine::Rect centred{top.x - r.width / 2, r.y, r.width, r.height};
            if (Overlap(centred, gauges)) {
                EXPECT_NEAR(r.x, gauges.xMax() + 8, 2) << s.visit;
                const float pictureRight =
                    OnScreen(game.scene(), {at.x + sprite.size.x / 2, at.y}, screen).x;
                EXPECT_LT(r.x, pictureRight) << s.visit;
            } else {
                EXPECT_NEAR(r.x + r.width / 2, top.x, 2) << s.visit;
            }
            EXPECT_NEAR(r.yMax(), top.y, 2) << s.visit;
            EXPECT_LT(r.width, (foot.y - top.y) * 1.5f) << s.visit << " is wider than its station";
            Screenshot(game, std::string("station_") + s.visit + "_" + GetParam().name,
                       o.screenWidth, o.screenHeight);
        }
    }

    ShippedGame game{GetParam().options};
    std::set<std::string> seen;
};

TEST_P(StationsSceneTest, EachVisitButtonShowsOverItsStationWhileTheVehicleStandsThere) {
    ASSERT_TRUE(game.NewGameWithoutTutorial());
    if (GetParam().safe.width > 0) {
        const GameOptions& o = GetParam().options;
        game.ui().SetScreen({static_cast<float>(o.screenWidth), static_cast<float>(o.screenHeight)},
                            GetParam().safe);
    }
    // From the start to the mission board at the far left, then past the start
    // to the resource shop at the far right: every tile on the way.
    for (int i = 0; i < 9; ++i) {
        ASSERT_NO_FATAL_FAILURE(Step(game, Action::Left));
        ASSERT_NO_FATAL_FAILURE(Look());
    }
    for (int i = 0; i < 21; ++i) {
        ASSERT_NO_FATAL_FAILURE(Step(game, Action::Right));
        ASSERT_NO_FATAL_FAILURE(Look());
    }
    EXPECT_EQ(seen.size(), std::size(kStations));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StationsSceneTest,
    ::testing::Values(
        Screen{"wide", {.screenWidth = 1280, .screenHeight = 720}},
        Screen{"fourByThree", {.screenWidth = 800, .screenHeight = 600}},
        Screen{"notched", {.screenWidth = 1280, .screenHeight = 720}, {80, 40, 1120, 680}}),
    [](const auto& info) { return std::string(info.param.name); });

// In the station bay the part on show is the bright one: it cannot be pressed
// again, and must not look switched off for it; the others are quieter, still
// whole buttons.
TEST(StationBayTest, ThePartOnShowIsTheBrightOneAndTheOthersStayPlainlyPressable) {
    ShippedGame game;
    ASSERT_TRUE(game.NewGameWithoutTutorial());
    for (int i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(Step(game, Action::Left));
    ASSERT_TRUE(game.Click("UpgradeClick"));
    game.RunSeconds(0.6);
    ASSERT_TRUE(game.Click("UpgradeItemClick2"));  // the drill
    game.RunSeconds(0.6);
    Screenshot(game, "station_bay_drill", 1280, 720);  // the looks are put on as it is drawn
    const auto tint = [&](int part) {
        const engine::GameObject& b = *game.scene().FindByName("upgradeBtn" + std::to_string(part));
        return b.GetComponent<engine::ui::Image>()->tint();
    };
    EXPECT_FALSE(game.Shows("UpgradeItemClick2"));
    EXPECT_EQ(tint(2).r, 1.f);
    EXPECT_EQ(tint(2).a, 1.f);
    for (int part : {0, 1, 3, 4, 5}) {
        EXPECT_TRUE(game.Shows("UpgradeItemClick" + std::to_string(part)));
        EXPECT_LT(tint(part).r, 0.9f) << part;
        EXPECT_GT(tint(part).r, 0.7f) << part;
        EXPECT_EQ(tint(part).a, 1.f) << part;
    }
}

}  // namespace

// The level boxes light the picked level of the part on show only: a part
// left behind keeps no level lit.
TEST(StationBayTest, OnlyThePartOnShowHasALevelLit) {
    ShippedGame game;
    ASSERT_TRUE(game.NewGameWithoutTutorial());
    for (int i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(Step(game, Action::Left));
    ASSERT_TRUE(game.Click("UpgradeClick"));
    game.RunSeconds(0.6);
    const auto lit = [&] {
        std::vector<std::string> on;
        for (int part = 0; part < 6; ++part) {
            const std::string row = "itemLevelTglGrp" + std::to_string(part);
            for (engine::Transform* box : game.scene().FindByName(row)->transform().children()) {
                const auto* t = box->gameObject().GetComponent<engine::ui::Toggle>();
                if (t && t->isOn()) on.push_back(row + "/" + box->gameObject().name());
            }
        }
        return on;
    };
    EXPECT_EQ(lit(), std::vector<std::string>{"itemLevelTglGrp0/level1"}) << "the fuel tank";
    ASSERT_TRUE(game.Click("UpgradeItemClick2"));  // the drill, its second level
    game.RunSeconds(0.6);
    ASSERT_TRUE(game.Click("DrillClick2"));
    game.RunSeconds(0.3);
    EXPECT_EQ(lit(), std::vector<std::string>{"itemLevelTglGrp2/level2"});
    ASSERT_TRUE(game.Click("UpgradeItemClick4"));  // the hull
    game.RunSeconds(0.6);
    EXPECT_EQ(lit(), std::vector<std::string>{"itemLevelTglGrp4/level1"});
    Screenshot(game, "station_bay_hull", 1280, 720);
}
