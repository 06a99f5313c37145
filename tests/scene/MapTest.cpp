// The maps of the shipped game, through their buttons: the minimap and item
// drawers at the right edge (one out at a time, sliding 0.25 s), the
// minimap's zoom within its four steps, and the whole map of the mine that
// opens 0.3 s after its button, pans under a drag within its limits and
// zooms between sizes 30 and 10. Screenshots of both maps at 1280 x 720 and
// 800 x 600.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/TileArt.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderTextures.h"
#include "engine/render/WorldRenderer.h"
#include "hud/GuiManage.h"
#include "support/SaveMaker.h"
#include "support/ScreenshotHost.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"
#include "world/Minerals.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"

using testsupport::GameOptions;
using testsupport::SaveMaker;
using testsupport::ShippedGame;
using testsupport::ShippedGameTest;

namespace {

constexpr double kSlide = 0.25;

// A returning player's game (past the welcome), on the playing screen.
::testing::AssertionResult Play(ShippedGame& game, const SaveMaker& save = SaveMaker()) {
    if (auto loaded = game.LoadGame(save); !loaded) return loaded;
    return game.CloseMessages();
}

int Clicks(ShippedGame& game) {
    int n = 0;
    for (const engine::PlayRecord& r : game.audio().played()) n += r.clip == "menuClick";
    return n;
}

bool OverlayShown(ShippedGame& game) {
    const engine::GameObject* g =
        game.scene().Find(NewGridSpawner::instance->loadObjectForMessageGame);
    return g && g->activeInHierarchy();
}

// The minimap drawer out, then the whole map open.
::testing::AssertionResult OpenWholeMap(ShippedGame& game) {
    if (auto c = game.Click("MinimapClick"); !c) return c;
    game.RunSeconds(kSlide);
    if (auto c = game.Click("WholeMapShow"); !c) return c;
    game.RunSeconds(0.35);
    if (game.Dump()["wholeMap"]["shown"] != true)
        return ::testing::AssertionFailure() << "not shown";
    return ::testing::AssertionSuccess();
}

nlohmann::json Limits(float minX, float maxX, float minY, float maxY) {
    return {{"minX", minX}, {"maxX", maxX}, {"minY", minY}, {"maxY", maxY}};
}

// What the cameras of the world draw, by target: a fresh renderer draws every
// camera, the map pictures included.
struct MapDraw : engine::DrawContext {
    struct Call {
        std::string target, what;  // what: a picture's name, or "fill" for a plain square
        engine::Rect dst;
        engine::Color tint;
    };
    std::vector<Call> calls;
    std::string target;
    engine::Vec2 screen{1280, 720};

    engine::Vec2 targetSize() const override {
        const auto size = engine::renderTextures().Find(target);
        return size
                   ? engine::Vec2{static_cast<float>(size->width), static_cast<float>(size->height)}
                   : screen;
    }
    void DrawImage(const std::string& texture, engine::Rect, engine::Rect dst, engine::Color tint,
                   float, engine::Vec2) override {
        // A picture without a name is a plain square of its tint, as a fill.
        calls.push_back({target, texture.empty() ? "fill" : texture, dst, tint});
    }
    void DrawPolygon(const std::string&, std::span<const engine::Vec2>,
                     std::span<const engine::Vec2>, engine::Color) override {}
    void FillRect(engine::Rect dst, engine::Color c) override {
        calls.push_back({target, "fill", dst, c});
    }
    engine::Vec2 MeasureText(std::string_view, int, bool) override { return {}; }
    void DrawText(std::string_view, engine::Vec2, int, bool, engine::Color) override {}
    void PushClip(engine::Rect) override {}
    void PopClip() override {}
    bool SetRenderTarget(const std::string& name) override {
        target = name;
        return true;
    }
    void Clear(engine::Color) override {}

    /// The colour the last fill of `on` over `pixel` left there; clear if none did.
    engine::Color FillAt(const std::string& on, engine::Vec2 pixel) const {
        engine::Color seen{0, 0, 0, 0};
        for (const Call& c : calls) {
            if (c.target == on && c.what == "fill" && pixel.x >= c.dst.x &&
                pixel.x < c.dst.xMax() && pixel.y >= c.dst.y && pixel.y < c.dst.yMax())
                seen = c.tint;
        }
        return seen;
    }
    /// Where in the calls the last picture of `on` whose name starts with `prefix` is; -1: none.
    int LastIndexOf(const std::string& on, const std::string& prefix) const {
        int found = -1;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].target == on && calls[i].what.starts_with(prefix))
                found = static_cast<int>(i);
        }
        return found;
    }
};

// The minimap from a saved game with a shaft dug under the base: the tunnel
// and what was seen beside it in their colours, a hidden gem as rock not yet
// seen, the vehicle's marker at the centre over the dots, and the stations
// above the grass; the mine map shows the same dots.
TEST_F(ShippedGameTest, TheMinimapShowsTheMineAsSeenTheVehicleAndTheStations) {
    SaveMaker save;
    const int c = save.startColumn();
    for (int r = 0; r <= 3; ++r) save.Tile(r, c, 0, 2);
    save.Tile(2, c - 1, Minerals::Gold, 1).Tile(3, c + 1, Minerals::Coal, 1);
    save.Tile(2, c + 1, Minerals::Diamond, 0);
    ASSERT_TRUE(Play(game, save));
    ASSERT_TRUE(game.Click("MinimapClick"));
    game.RunSeconds(kSlide);

    MapDraw draw;
    engine::WorldRenderer().Render(game.scene(), draw);
    const GuiManage& gui = *GuiManage::instance;
    const auto& cam = *game.scene().Find(gui.minimap_Cam)->GetComponent<engine::Camera>();
    const engine::Vec2 picture = [&] {
        draw.target = "minimap";
        return draw.targetSize();
    }();
    const engine::Rect view = engine::WorldRenderer::ViewOf(cam, picture);
    const float ppu = picture.x / view.width;
    const NewGridRowContainer& mine = *NewGridSpawner::instance->container();
    // The colour a picture of `seen` at `scale` pixels a unit shows at a tile's centre.
    auto dot = [&](const MapDraw& drawn, const std::string& on, engine::Rect seen, float scale,
                   int row, int colom) {
        const engine::Vec3 at = mine.TilePosition(row, colom);
        return drawn.FillAt(on, {(at.x - seen.x) * scale, (seen.yMax() - at.y) * scale});
    };

    const struct {
        int row, colom;
        engine::Color color;
        const char* what;
    } dots[] = {{1, c, art::MinimapTint(2), "the shaft"},
                {3, c, art::MinimapTint(2), "the shaft's foot"},
                {2, c - 1, art::MinimapColor(Minerals::Gold), "gold seen beside it"},
                {3, c + 1, art::MinimapColor(Minerals::Coal), "coal seen beside it"},
                {2, c + 1, art::MinimapTint(0), "a diamond not seen yet"},
                {8, c + 6, art::MinimapTint(0), "rock not seen yet"}};
    for (const auto& d : dots)
        EXPECT_EQ(dot(draw, "minimap", view, ppu, d.row, d.colom), d.color) << d.what;

    const int marker = draw.LastIndexOf("minimap", "map/vehicle");
    ASSERT_GE(marker, 0) << "the vehicle's marker";
    const engine::Rect m = draw.calls[static_cast<std::size_t>(marker)].dst;
    EXPECT_NEAR(m.x + m.width / 2, picture.x / 2, 1) << "the minimap rides with the vehicle";
    EXPECT_GT(marker, draw.LastIndexOf("minimap", "fill")) << "drawn over the dots";
    std::set<std::string> stations;
    for (const MapDraw::Call& call : draw.calls) {
        if (call.target == "minimap" && call.what.starts_with("station/"))
            stations.insert(call.what);
    }
    EXPECT_FALSE(stations.empty()) << "the stations near the shaft show on the surface";

    // The mine map, opened: the same dots.
    ASSERT_TRUE(game.Click("WholeMapShow"));
    game.RunSeconds(0.35);
    MapDraw whole;
    engine::WorldRenderer().Render(game.scene(), whole);
    const auto& wholeCam = *game.scene().Find(gui.wholeCamera)->GetComponent<engine::Camera>();
    const engine::Rect wholeView = engine::WorldRenderer::ViewOf(wholeCam, whole.screen);
    const float wholePpu = whole.screen.x / wholeView.width;
    for (const auto& d : dots)
        EXPECT_EQ(dot(whole, "wholeMap", wholeView, wholePpu, d.row, d.colom), d.color) << d.what;
    EXPECT_GE(whole.LastIndexOf("wholeMap", "map/vehicle"), 0);
    EXPECT_GE(whole.LastIndexOf("wholeMap", "station/"), 0);
}

TEST_F(ShippedGameTest, TheDrawersSlideOutOneAtATime) {
    ASSERT_TRUE(Play(game));
    auto drawers = [&] { return game.Dump()["drawers"]; };
    EXPECT_EQ(drawers()["minimap"]["x"], 340);
    EXPECT_EQ(drawers()["items"]["x"], 340);
    EXPECT_FALSE(game.Shows("UseRepairItem")) << "the item bar starts put away";

    ASSERT_TRUE(game.Click("InventoryClick"));
    game.RunSeconds(kSlide);
    EXPECT_EQ(drawers()["items"], (nlohmann::json{{"x", -15}, {"out", true}}));
    EXPECT_TRUE(game.Shows("UseRepairItem"));

    // Item bar out, minimap pressed: the minimap comes out and the bar goes, both linearly.
    ASSERT_TRUE(game.Click("MinimapClick"));
    game.RunFrames(4);  // 4 of the slide's 7.5 frames
    const double part = 4 * game.frameTime() / kSlide;
    EXPECT_NEAR(drawers()["minimap"]["x"].get<double>(), 340 + (-42 - 340) * part, 0.5);
    EXPECT_NEAR(drawers()["items"]["x"].get<double>(), -15 + (340 + 15) * part, 0.5);
    game.RunSeconds(kSlide);
    EXPECT_EQ(drawers()["minimap"], (nlohmann::json{{"x", -42}, {"out", true}}));
    EXPECT_EQ(drawers()["items"], (nlohmann::json{{"x", 340}, {"out", false}}));
    EXPECT_FALSE(game.Shows("UseRepairItem"));

    // The item bar again: the minimap goes back.
    ASSERT_TRUE(game.Click("InventoryClick"));
    game.RunSeconds(kSlide);
    EXPECT_EQ(drawers()["minimap"], (nlohmann::json{{"x", 340}, {"out", false}}));
    EXPECT_EQ(drawers()["items"], (nlohmann::json{{"x", -15}, {"out", true}}));

    // Each drawer button puts its own drawer back.
    ASSERT_TRUE(game.Click("InventoryClick"));
    game.RunSeconds(kSlide);
    EXPECT_EQ(drawers()["items"], (nlohmann::json{{"x", 340}, {"out", false}}));
    ASSERT_TRUE(game.Click("MinimapClick"));
    game.RunSeconds(kSlide);
    ASSERT_TRUE(game.Click("MinimapClick"));
    game.RunSeconds(kSlide);
    EXPECT_EQ(drawers()["minimap"], (nlohmann::json{{"x", 340}, {"out", false}}));
    EXPECT_EQ(drawers()["items"]["x"], 340);
}

TEST_F(ShippedGameTest, TheMinimapZoomsWithinItsFourSteps) {
    ASSERT_TRUE(Play(game));
    ASSERT_TRUE(game.Click("MinimapClick"));
    game.RunSeconds(kSlide);
    EXPECT_EQ(game.Dump()["minimap"], (nlohmann::json{{"zoomIndex", 2}, {"size", 16}}));
    const struct {
        const char* button;
        int index;
        float size;
    } steps[] = {{"ZoomIn", 1, 12},  {"ZoomIn", 0, 8},
                 {"ZoomIn", 0, 8},  // closest: only the click
                 {"ZoomOut", 1, 12}, {"ZoomOut", 2, 16},
                 {"ZoomOut", 3, 20}, {"ZoomOut", 3, 20}};  // farthest: only the click
    for (const auto& step : steps) {
        const int clicks = Clicks(game);
        ASSERT_TRUE(game.Click(step.button));
        game.RunFrames(1);
        EXPECT_EQ(game.Dump()["minimap"],
                  (nlohmann::json{{"zoomIndex", step.index}, {"size", step.size}}))
            << step.button << " to " << step.index;
        EXPECT_EQ(Clicks(game), clicks + 1) << step.button;
    }
}

TEST_F(ShippedGameTest, TheWholeMapOpensLaterPansWithinItsLimitsAndZooms) {
    ASSERT_TRUE(Play(game));
    ASSERT_TRUE(game.Click("MinimapClick"));
    game.RunSeconds(kSlide);
    ASSERT_TRUE(game.Click("WholeMapShow"));
    game.RunSeconds(0.25);
    EXPECT_TRUE(OverlayShown(game)) << "the overlay covers the wait";
    EXPECT_EQ(game.Dump()["wholeMap"]["shown"], false);
    game.RunSeconds(0.1);
    nlohmann::json map = game.Dump()["wholeMap"];
    EXPECT_EQ(map["shown"], true);
    EXPECT_FALSE(OverlayShown(game)) << "the map's camera takes the overlay away";
    EXPECT_FLOAT_EQ(map["x"].get<float>(), 99 * 1.28f / 2) << "over the middle of the mine";
    EXPECT_EQ(map["y"], -15);
    EXPECT_EQ(map["size"], 30);
    EXPECT_EQ(map["limits"], Limits(50, 75, -612, -15)) << "a 16:9 screen";

    // Dragged far to the right and far up: the view stops at the mine's west and bottom.
    for (int i = 0; i < 6; ++i) game.Drag({100, 700}, {1200, 20}, 10);
    map = game.Dump()["wholeMap"];
    EXPECT_EQ(map["x"], 50);
    EXPECT_EQ(map["y"], -612);
    for (int i = 0; i < 6; ++i) game.Drag({1200, 20}, {100, 700}, 10);
    map = game.Dump()["wholeMap"];
    EXPECT_EQ(map["x"], 75);
    EXPECT_EQ(map["y"], -15);

    // Five zooms in reach size 10 with the limits at the ends of their ranges; a
    // sixth changes nothing.
    const float sizes[] = {26, 22, 18, 14, 10, 10};
    for (float size : sizes) {
        ASSERT_TRUE(game.Click("WholeMapZoomIn"));
        game.RunFrames(1);
        EXPECT_EQ(game.Dump()["wholeMap"]["size"], size);
    }
    map = game.Dump()["wholeMap"];
    EXPECT_EQ(map["limits"], Limits(15, 110, -632, 5));
    EXPECT_EQ(map["speed"], 4) << "slower at every zoom, down to 4";
    EXPECT_EQ(map["x"], 75) << "still where the player left it, inside the wider limits";

    // Closed and opened again: back at the start, whatever was zoomed.
    ASSERT_TRUE(game.Click("CloseWholeMap"));
    game.RunFrames(1);
    EXPECT_EQ(game.Dump()["wholeMap"]["shown"], false);
    EXPECT_TRUE(game.Shows("PauseClick")) << "the playing screen is back";
    ASSERT_TRUE(game.Click("WholeMapShow"));
    game.RunSeconds(0.35);
    map = game.Dump()["wholeMap"];
    EXPECT_EQ(map["limits"], Limits(50, 75, -612, -15));
    EXPECT_EQ(map["y"], -15);
}

// The whole map covers the mine: the keys drive nothing behind it, and
// Escape closes it rather than pausing the game.
TEST_F(ShippedGameTest, TheWholeMapHoldsTheKeysAndEscapeClosesIt) {
    SaveMaker save;
    save.Tile(0, save.startColumn(), 0, 2);
    save.Patch({{"inventoryItemData", {0, 0, 1, 0, 0, 0, 0}}});  // a fuel pack
    ASSERT_TRUE(Play(game, save));
    // One tile down, where the items work.
    ASSERT_TRUE(game.DriveUntil(
        engine::Action::Down, [&] { return game.Dump()["row"] == 0; }, 5));
    game.RunSeconds(1);
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(OpenWholeMap(game));
    const nlohmann::json before = game.Dump();
    game.Hold(engine::Action::Down);
    game.RunSeconds(1);
    game.Release(engine::Action::Down);
    EXPECT_EQ(game.Dump()["row"], before["row"]);
    EXPECT_EQ(game.Dump()["fuel"], before["fuel"]);
    const auto useFuelPack = [&] {
        game.Hold(engine::Action::Item3);
        game.RunFrames(1);
        game.Release(engine::Action::Item3);
        game.RunFrames(1);
    };
    useFuelPack();
    EXPECT_EQ(game.Dump()["items"][2], 1) << "no item is used behind the map";
    game.Hold(engine::Action::Back);
    game.RunFrames(1);
    game.Release(engine::Action::Back);
    game.RunFrames(1);
    EXPECT_EQ(game.Dump()["wholeMap"]["shown"], false);
    EXPECT_TRUE(game.Shows("PauseClick")) << "closed, not paused";
    useFuelPack();
    EXPECT_EQ(game.Dump()["items"][2], 0) << "with the map closed the key uses it";
}

// The day's calendar comes down over the playing screen: the drawers, which
// would slide out behind it, stay in until its coins are taken.
TEST_F(ShippedGameTest, TheDrawersStayInBehindTheDailyCalendar) {
    ASSERT_TRUE(game.NewGame());
    ASSERT_TRUE(game.RunUntil([&] { return game.Dump()["dailyReward"]["shown"] == true; }, 5));
    game.RunSeconds(1.5);
    if (game.Dump()["panel"] == "welcome") {
        ASSERT_TRUE(game.Click("SkipTutorial"));
        game.RunSeconds(1);
    }
    ASSERT_EQ(game.Dump()["dailyReward"]["shown"], true);
    for (const char* tab : {"MinimapClick", "InventoryClick"}) {
        ASSERT_TRUE(game.Click(tab)) << "the tabs are not covered by the calendar";
    }
    game.RunSeconds(kSlide);
    EXPECT_EQ(game.Dump()["drawers"]["minimap"]["out"], false);
    EXPECT_EQ(game.Dump()["drawers"]["items"]["out"], false);
    ASSERT_TRUE(game.CloseMessages());
    ASSERT_TRUE(game.Click("MinimapClick"));
    game.RunSeconds(kSlide);
    EXPECT_EQ(game.Dump()["drawers"]["minimap"]["out"], true);
}

TEST(WholeMapScreenTest, ANarrowScreenStartsWithWiderSideLimits) {
    ShippedGame game(GameOptions{.screenWidth = 800, .screenHeight = 600});
    ASSERT_TRUE(Play(game));
    ASSERT_TRUE(OpenWholeMap(game));
    EXPECT_EQ(game.Dump()["wholeMap"]["limits"], Limits(38, 90, -612, -15));
    ASSERT_TRUE(game.Click("WholeMapZoomIn"));
    game.RunFrames(1);
    EXPECT_EQ(game.Dump()["wholeMap"]["limits"], Limits(32.5f, 95, -616, -11));
}

// What a player sees after a first dig: the minimap in its drawer and the
// whole map, on a wide and on a narrow screen.
class MapScreenshotTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MapScreenshotTest, MinimapAndWholeMap) {
    const auto [width, height] = GetParam();
    ShippedGame game(GameOptions{.screenWidth = width, .screenHeight = height});
    // A mine explored here and there: a shaft under the base, two galleries
    // off it, and the minerals seen beside them.
    SaveMaker save;
    const int c = save.startColumn();
    std::set<std::pair<int, int>> tunnels;
    for (int r = 0; r <= 60; ++r) tunnels.insert({r, c});
    for (int col = c - 24; col <= c + 14; ++col) tunnels.insert({14, col});
    for (int col = c; col <= c + 30; ++col) tunnels.insert({42, col});
    for (int r = 14; r <= 30; ++r) tunnels.insert({r, c - 24});
    for (const auto& [row, column] : tunnels) {
        save.Tile(row, column, 0, 2);
        for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int r = row + dr, col = column + dc;
            if (r < 0 || tunnels.contains({r, col})) continue;
            save.Tile(r, col, (r * 7 + col * 3) % 5 == 0 ? 1 + (r + col) % 16 : 0, 1);
        }
    }
    ASSERT_TRUE(Play(game, save));
    game.Hold(engine::Action::Down);
    game.RunSeconds(3);
    game.Release(engine::Action::Down);
    game.RunSeconds(0.5);
    ASSERT_TRUE(game.CloseMessages());

    std::string error;
    auto host = OpenScreenshotHost([&game](engine::DrawContext& d) { game.ui().Draw(d); }, error,
                                   true, width, height);
    if (!host) GTEST_SKIP() << error;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    ASSERT_TRUE(game.Click("MinimapClick"));
    game.RunSeconds(kSlide);
    EXPECT_TRUE(
        host->Screenshot(game.scene(), ShotDir() / ("moltrax-minimap-" + size + ".png"), error))
        << error;
    ASSERT_TRUE(game.Click("WholeMapShow"));
    game.RunSeconds(0.35);
    EXPECT_TRUE(
        host->Screenshot(game.scene(), ShotDir() / ("moltrax-wholemap-" + size + ".png"), error))
        << error;
    host->SetUiDrawHook(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, MapScreenshotTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

}  // namespace
