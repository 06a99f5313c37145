// The vehicle's looks in the shipped game: it wears the look of the tier its
// owned parts reach, put on when the part that crosses a tier is bought in the
// station bay and when a game is loaded. The body and the tyres show the
// look's pictures, and the drill turns in the body's look.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SaveMaker.h"
#include "support/ScreenshotHost.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleGrid.h"
#include "vehicle/VehicleLook.h"

using testsupport::SaveMaker;
using testsupport::ShippedGameTest;

namespace {

struct Pictures {
    std::string body, drill;
    std::vector<std::string> tyres;
};

// What the vehicle's pictures draw now.
Pictures Drawn(engine::Scene& scene) {
    Pictures out;
    for (engine::Transform* child : PlayerMovement::instance->transform().children()) {
        const auto* view = child->gameObject().GetComponent<VehicleLook>();
        if (!view) continue;
        const auto drawn = [&scene](engine::ObjectId id) {
            const auto* s = scene.Find(id)->GetComponent<engine::SpriteRenderer>();
            return s->material ? s->material->texture : s->sprite;
        };
        out.body = drawn(view->gameObject().id());
        out.drill = drawn(view->drillPicture);
        for (engine::ObjectId tyre : view->tyrePictures) out.tyres.push_back(drawn(tyre));
    }
    return out;
}

void ExpectLook(engine::Scene& scene, int look) {
    const std::string l = std::to_string(look);
    EXPECT_EQ(PlayerMovement::playerUpgradeIndex, look);
    const Pictures p = Drawn(scene);
    EXPECT_EQ(p.body, "vehicle/body_" + l);
    EXPECT_EQ(p.drill.rfind("vehicle/drill_" + l + "_", 0), 0u) << p.drill;
    ASSERT_EQ(p.tyres.size(), 2u);
    for (const std::string& tyre : p.tyres) EXPECT_EQ(tyre, "vehicle/tyre_" + l);
}

void Screenshot(testsupport::ShippedGame& game, const std::string& name) {
    std::string error;
    auto host =
        OpenScreenshotHost([&game](engine::DrawContext& d) { game.ui().Draw(d); }, error, true);
    ASSERT_TRUE(host) << error;
    EXPECT_TRUE(host->Screenshot(game.scene(), ShotDir() / ("moltrax-" + name + ".png"), error))
        << error;
    host->SetUiDrawHook(nullptr);
}

struct Owned {
    int fuel, cargo, drill, speed, hull, cooler;
    int look;
};

class LoadedLookTest : public ShippedGameTest, public ::testing::WithParamInterface<Owned> {};

TEST_P(LoadedLookTest, ALoadedGameShowsTheLookOfItsParts) {
    const Owned o = GetParam();
    ASSERT_TRUE(game.LoadGame(
        SaveMaker().Upgrades(o.fuel, o.cargo, o.drill, o.speed, o.hull, o.cooler).Money(1000)));
    ASSERT_TRUE(game.CloseMessages());
    game.RunSeconds(0.5);
    ExpectLook(game.scene(), o.look);
    EXPECT_EQ(game.Dump()["look"]["body"], "vehicle/body_" + std::to_string(o.look));
    Screenshot(game, "vehicle-look-" + std::to_string(o.look));
}

INSTANTIATE_TEST_SUITE_P(ByTier, LoadedLookTest,
                         ::testing::Values(Owned{1, 1, 0, 1, 0, 1, 0},
                                           // One part short of the second look.
                                           Owned{4, 4, 2, 4, 2, 4, 1}, Owned{6, 6, 4, 6, 6, 6, 2}));

// The hull level that completes a tier, bought in the station bay.
struct Purchase {
    Owned before;
    const char* hullToggle;
};

class BoughtLookTest : public ShippedGameTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(BoughtLookTest, BuyingThePartThatCompletesATierPutsOnItsLook) {
    const Owned o = GetParam().before;
    ASSERT_TRUE(game.LoadGame(
        SaveMaker().Upgrades(o.fuel, o.cargo, o.drill, o.speed, o.hull, o.cooler).Money(999999)));
    ASSERT_TRUE(game.CloseMessages());
    ExpectLook(game.scene(), o.look - 1);
    PlayerMovement& vehicle = *PlayerMovement::instance;
    // Along the surface to the station bay, five columns left of the start: its greeting stops the
    // vehicle at the near edge of its zone.
    const float x = vehicle.mineGrid->TilePosition(0, vehicle.mineGrid->GridCollumns() / 2 - 4).x;
    game.Hold(engine::Action::Left);
    ASSERT_TRUE(game.RunUntil(
        [&] { return vehicle.isMove == 1 && std::abs(vehicle.targetPosition.x - x) < 0.01f; }, 30));
    game.Release(engine::Action::Left);
    game.RunSeconds(1.5);
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(game.Click("UpgradeClick"));
    game.RunSeconds(0.5);
    ASSERT_TRUE(game.Click("UpgradeItemClick4"));  // the hull
    ASSERT_TRUE(game.Click(GetParam().hullToggle));
    ASSERT_TRUE(game.Click("BuyItems"));
    game.RunSeconds(0.5);
    ExpectLook(game.scene(), o.look);
    game.RunSeconds(5);  // the interstitial that follows a purchase
    if (game.Shows("CloseAdClick")) {
        ASSERT_TRUE(game.Click("CloseAdClick"));
    }
    ASSERT_TRUE(game.Click("CloseUpgradePanel"));
    game.RunSeconds(1);
    ExpectLook(game.scene(), o.look);
    Screenshot(game, "vehicle-bought-look-" + std::to_string(o.look));
}

INSTANTIATE_TEST_SUITE_P(ByTier, BoughtLookTest,
                         ::testing::Values(Purchase{{2, 2, 1, 2, 0, 2, 1}, "HealthClick1"},
                                           Purchase{{4, 4, 2, 4, 2, 4, 2}, "HealthClick3"}));

}  // namespace
