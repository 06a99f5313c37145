#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CellGridRenderer.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {

// Records what the world renderer asks for, on a 100 x 50 pixel target.
struct RecordingDraw : DrawContext {
    struct Call {
        std::string what;  // texture name, "target:<name>" or "clear"
        Rect uv, dst;
        Color tint;
        float degrees;
        Vec2 pivot;
    };
    std::vector<Call> calls;
    Vec2 targetSize() const override { return {100, 50}; }
    void DrawImage(const std::string& t, Rect uv, Rect dst, Color tint, float degrees,
                   Vec2 pivot) override {
        calls.push_back({t, uv, dst, tint, degrees, pivot});
    }
    void DrawPolygon(const std::string&, std::span<const Vec2>, std::span<const Vec2>,
                     Color) override {}
    void FillRect(Rect dst, Color c) override { calls.push_back({"fill", {}, dst, c, 0, {}}); }
    Vec2 MeasureText(std::string_view, int, bool) override { return {}; }
    void DrawText(std::string_view, Vec2, int, bool, Color) override {}
    void PushClip(Rect) override {}
    void PopClip() override {}
    bool SetRenderTarget(const std::string& name) override {
        calls.push_back({"target:" + name, {}, {}, {}, 0, {}});
        return true;
    }
    void Clear(Color c) override { calls.push_back({"clear", {}, {}, c, 0, {}}); }

    std::vector<std::string> Drawn() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.what);
        return out;
    }
    const Call& Find(const std::string& what) const {
        for (const Call& c : calls) {
            if (c.what == what) return c;
        }
        static Call none{"none", {}, {}, {}, 0, {}};
        return none;
    }
};

class WorldRendererTest : public ::testing::Test {
  protected:
    Scene scene;
    WorldRenderer renderer;
    RecordingDraw draw;

    // A camera 10 units tall and 20 wide (on the 2:1 target) centred on `at`.
    Camera& AddCamera(Vec3 at, int depth = 0) {
        GameObject& g = scene.CreateObject("camera");
        g.transform().setLocalPosition(at);
        Camera& c = g.AddComponent<Camera>();
        c.depth = depth;
        return c;
    }
    SpriteRenderer& AddSprite(const std::string& name, Vec3 at, bool resting = false) {
        GameObject& g = scene.CreateObject(name);
        g.transform().setLocalPosition(at);
        SpriteRenderer& s = g.AddComponent<SpriteRenderer>();
        s.sprite = name;
        s.resting = resting;
        s.Refresh();
        return s;
    }
    std::vector<std::string> Sprites() {
        std::vector<std::string> out;
        for (const auto& c : draw.calls) {
            if (c.what.rfind("target:", 0) != 0 && c.what != "clear") out.push_back(c.what);
        }
        return out;
    }
    void Render() {
        draw.calls.clear();
        renderer.Render(scene, draw);
    }
};

TEST_F(WorldRendererTest, OnlyWhatTheCameraSeesIsDrawnAndCounted) {
    AddCamera({0, 0, -10});
    AddSprite("near", {9, 4, 0});    // its box reaches into the view
    AddSprite("right", {11, 0, 0});  // just beyond the right edge (half a unit clear)
    AddSprite("below", {0, -5.6f, 0});
    AddSprite("restingFar", {40, 0, 0}, true);
    Render();
    EXPECT_EQ(Sprites(), std::vector<std::string>{"near"});
    EXPECT_EQ(renderer.stats().drawn, 1u);
    EXPECT_EQ(renderer.stats().cameras, 1);
}

TEST_F(WorldRendererTest, CullingLooksOnlyAtTheCellsInViewWhateverTheMineSize) {
    AddCamera({0, 0, -10});
    for (int r = 0; r < 200; ++r) {
        for (int c = 0; c < 200; ++c) AddSprite("tile", {c * 1.28f - 50, -r * 1.28f + 5, 0}, true);
    }
    Render();
    EXPECT_GT(renderer.stats().drawn, 100u);     // about 16 x 8 tiles in view
    EXPECT_LT(renderer.stats().examined, 600u);  // of 40,000
}

TEST_F(WorldRendererTest, ARestingSpriteThatMovesInViewIsDrawnWhereItIsNow) {
    AddCamera({0, 0, -10});
    SpriteRenderer& s = AddSprite("gem", {0, 0, 0}, true);
    Render();
    s.transform().setLocalPosition({-6, 0, 0});
    Render();
    ASSERT_EQ(Sprites(), std::vector<std::string>{"gem"});
    EXPECT_FLOAT_EQ(draw.Find("gem").dst.x, (-6 + 10 - 0.5f) * 5);  // 5 pixels per unit

    // Off screen and back while out of view: Refresh files it anew.
    s.transform().setLocalPosition({30, 0, 0});
    s.Refresh();
    Render();
    EXPECT_TRUE(Sprites().empty());
    s.transform().setLocalPosition({2, 0, 0});
    s.Refresh();
    Render();
    EXPECT_EQ(Sprites(), std::vector<std::string>{"gem"});
}

TEST_F(WorldRendererTest, SpritesDrawBySortingOrderThenByCreation) {
    AddCamera({0, 0, -10});
    AddSprite("b", {0, 0, 0}).sortingOrder = 2;
    AddSprite("c", {0, 0, 0}, true).sortingOrder = 1;
    AddSprite("a", {0, 0, 0}).sortingOrder = 1;
    AddSprite("hidden", {0, 0, 0}).gameObject().SetActive(false);
    Render();
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"c", "a", "b"}));
}

// A grid of tiles or map dots: the cells in view only, each where a sprite of
// the cell's size at the cell's centre is drawn (a plain square, or a picture
// tinted with the cell's colour), clear ones left out, and the grid sorted
// among the sprites as one of them.
TEST_F(WorldRendererTest, ACellGridDrawsTheCellsInViewWhereSpritesOfTheirSizeWouldBe) {
    AddCamera({0, 0, -10});  // sees x -10..10, y -5..5
    SpriteRenderer& marker = AddSprite("marker", {0, 0, 0});
    marker.sortingOrder = 5;  // made first, drawn over the cells
    GameObject& g = scene.CreateObject("dots");
    g.transform().setLocalPosition({-9, 4, 0});
    auto& grid = g.AddComponent<CellGridRenderer>();
    grid.Resize(8, 5, 3, 2, {0.2f, 0.4f, 0.6f, 1});  // centres x -9..12, y 4..-8
    grid.SetColor(1, 1, {0, 0, 0, 0});               // a clear cell is not drawn
    const Color gold = Color::FromRgba8(230, 180, 40);
    grid.SetColor(7, 3, gold);  // beyond the right edge
    grid.SetColor(6, 3, gold);  // half in view, at the lower right
    // Where sprites two units across sit on two of the cells.
    grid.SetPicture(1, 0, "ore");  // a picture tinted with the cell's colour
    AddSprite("atCell00", {-9, 4, 0}).size = {2, 2};
    AddSprite("atCell10", {-6, 4, 0}).size = {2, 2};
    AddSprite("atCell63", {9, -5, 0}).size = {2, 2};
    Render();

    std::vector<const RecordingDraw::Call*> fills;
    for (const auto& c : draw.calls) {
        if (c.what == "fill") fills.push_back(&c);
    }
    // Columns 0-6 of rows 0-3 reach into the view, less the clear and the pictured cell.
    ASSERT_EQ(fills.size(), 7u * 4 - 2);
    EXPECT_EQ(fills.front()->dst, draw.Find("atCell00").dst);
    EXPECT_EQ(fills.back()->dst, draw.Find("atCell63").dst);
    EXPECT_EQ(fills.back()->tint, gold);
    EXPECT_EQ(fills.front()->tint, (Color{0.2f, 0.4f, 0.6f, 1}));
    const RecordingDraw::Call& pictured = draw.Find("ore");
    EXPECT_EQ(pictured.dst, draw.Find("atCell10").dst);
    EXPECT_EQ(pictured.uv, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(pictured.tint, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(Sprites().back(), "marker");
}

TEST_F(WorldRendererTest, CamerasDrawByDepthAndIntoTheirRenderTextures) {
    Camera& map = AddCamera({0, 0, -10}, 1);
    map.targetTexture = "minimap";
    map.backgroundColor = {0, 0, 1, 1};
    Camera& game = AddCamera({100, 0, -10}, 0);
    game.cullingMask = ~(1u << 5);
    AddSprite("tile", {0, 0, 0});
    AddSprite("dot", {100, 0, 0}).gameObject().layer = 5;  // the game camera leaves out layer 5
    AddSprite("vehicle", {100, 1, 0});
    Render();
    EXPECT_EQ(draw.Drawn(),
              (std::vector<std::string>{"target:", "clear", "vehicle", "target:minimap", "clear",
                                        "tile", "target:"}));
    EXPECT_EQ(draw.calls[4].tint, (Color{0, 0, 1, 1}));
}

// A map picture is redrawn at its interval, at once when its camera moves
// (if it asks for that), and always by a renderer that has not drawn it yet.
TEST_F(WorldRendererTest, AMapCameraKeepsItsPictureBetweenRedraws) {
    Camera& map = AddCamera({0, 0, -10});
    map.targetTexture = "map";
    map.redrawInterval = 3;
    AddSprite("dot", {0, 0, 0});
    auto drawnNow = [&] {  // the next frame of the scene
        scene.Step(1.0 / 30);
        Render();
        return !Sprites().empty();
    };
    std::vector<bool> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(drawnNow());
    EXPECT_EQ(frames, (std::vector<bool>{true, false, false, true}));

    map.transform().setLocalPosition({0.5f, 0, -10});
    EXPECT_TRUE(drawnNow()) << "panned: drawn at once";
    EXPECT_FALSE(drawnNow());
    map.orthographicSize = 4;
    EXPECT_TRUE(drawnNow()) << "zoomed: drawn at once";

    map.redrawWhenMoved = false;
    map.transform().setLocalPosition({1, 0, -10});
    EXPECT_FALSE(drawnNow()) << "a minimap that follows the vehicle waits for its interval";
    EXPECT_FALSE(drawnNow());
    EXPECT_TRUE(drawnNow());

    Render();  // the same frame drawn again (a screenshot)
    EXPECT_TRUE(Sprites().empty()) << "kept";
    WorldRenderer other;  // another window: its texture is new
    draw.calls.clear();
    other.Render(scene, draw);
    EXPECT_FALSE(Sprites().empty());
}

TEST_F(WorldRendererTest, TintFlipTurnAndMaterialReachTheDrawCall) {
    AddCamera({0, 0, -10});
    SpriteRenderer& s = AddSprite("vehicle", {0, 0, 0});
    s.color = {1, 0.5f, 0.5f, 1};
    s.flipX = true;
    s.size = {2, 1};
    s.pivot = {0, 0};
    s.transform().setLocalEulerAngles({0, 0, 90});
    Render();
    const auto& v = draw.Find("vehicle");
    EXPECT_EQ(v.uv, (Rect{1, 0, -1, 1}));
    EXPECT_FLOAT_EQ(v.degrees, -90);          // a quarter turn counter-clockwise in the world
    EXPECT_EQ(v.dst, (Rect{50, 20, 10, 5}));  // lower-left corner on the position
    EXPECT_EQ(v.pivot, (Vec2{0, 5}));
    EXPECT_EQ(v.tint, (Color{1, 0.5f, 0.5f, 1}));

    auto bg = std::make_shared<Material>();
    bg->texture = "bg/layer1";
    bg->mainTextureOffset = {0.25f, 0};
    bg->mainTextureScale = {3, 1};
    bg->color = {0.5f, 1, 1, 1};
    SpriteRenderer& back = AddSprite("unused", {0, 0, 0});
    back.material = bg;
    back.color = {1, 1, 1, 0.5f};
    back.transform().setLocalScale({-1, 1, 1});  // a negative scale mirrors like a flip
    Render();
    const auto& b = draw.Find("bg/layer1");
    EXPECT_EQ(b.uv, (Rect{3.25f, 0, -3, 1}));
    EXPECT_EQ(b.tint, (Color{0.5f, 1, 1, 0.5f}));
}

TEST_F(WorldRendererTest, TheRenderWorldGoesWithItsLastSprite) {
    SpriteRenderer& s = AddSprite("one", {0, 0, 0});
    ASSERT_NE(RenderWorld::Find(scene), nullptr);
    EXPECT_EQ(RenderWorld::Find(scene)->spriteCount(), 1u);
    scene.Destroy(s.gameObject());
    scene.Step(1.0 / 30);
    EXPECT_EQ(RenderWorld::Find(scene), nullptr);
}

}  // namespace
}  // namespace engine
