// The launch as a player sees it, drawn by the headless window's renderer:
// the pictures are still being drawn on the workers when the first frame
// comes, which shows the loading screen; the menu comes out with every
// picture in place.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Host.h"
#include "engine/Image.h"
#include "scene/GameScene.h"
#include "support/ShippedGame.h"

namespace {

using testsupport::ShippedGame;

struct Rgb {
    int r, g, b;
};

Rgb At(const engine::Image& im, engine::Vec2 p) {
    const std::uint8_t* px = im.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    return {px[0], px[1], px[2]};
}

bool Gold(Rgb c) { return c.r > 200 && c.g > 140 && c.g < 220 && c.b < 110; }

TEST(LaunchScreen, TheFirstFrameShowsTheLoadingScreenAndTheMenuComesWithItsPictures) {
    // The host first: the game's own screen and input then stand in for its.
    engine::HostSettings settings;
    settings.headless = true;
    std::string error;
    std::unique_ptr<engine::Host> host = engine::Host::Open(settings, error);
    if (!host) GTEST_SKIP() << error;
    // As at launch: the art is handed to the workers, the scene built at once.
    GameScene::RegisterArt();
    ShippedGame game;
    host->SetUiDrawHook([&](engine::DrawContext& draw) { game.ui().Draw(draw); },
                        [&] { return game.ui().CoversScreen(); });
    ASSERT_TRUE(game.Build());
    game.RunFrames(1);

    engine::Image first;
    ASSERT_TRUE(host->Capture(game.scene(), first));
    // The loading screen's dark panel to the corners and its gold title, and
    // nothing of the menu or the surface behind it.
    for (engine::Vec2 corner : {engine::Vec2{4, 4}, {1275, 4}, {4, 715}, {1275, 715}}) {
        const Rgb c = At(first, corner);
        EXPECT_TRUE(c.r < 30 && c.g < 30 && c.b < 30) << corner.x << "," << corner.y;
    }
    int gold = 0;
    for (int x = 380; x < 900; ++x) gold += Gold(At(first, {static_cast<float>(x), 240}));
    EXPECT_GT(gold, 40) << "the title";

    ASSERT_TRUE(game.Start());  // the mine built: the loading screen goes
    game.RunSeconds(1);
    engine::Image menu;
    ASSERT_TRUE(host->Capture(game.scene(), menu));
    std::string why;
    const std::optional<engine::Vec2> button = game.ui().LocateControl("NewGameClick", why);
    ASSERT_TRUE(button) << why;
    // The button's own picture, not the sky behind it nor a block of its tint.
    const Rgb face = At(menu, {button->x - 120, button->y + 10});
    EXPECT_TRUE(face.r > 200 && face.g > 120 && face.g < 200 && face.b < 90)
        << face.r << "," << face.g << "," << face.b;
    host->SetUiDrawHook(nullptr);
}

}  // namespace
