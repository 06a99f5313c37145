// The SDL backend drawing headless: the same renderer as the window, on an
// off-screen surface, read back pixel by pixel.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <future>

#include "engine/Host.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"
#include "engine/sdl/SdlDrawContext.h"

namespace engine {
namespace {

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};
std::ostream& operator<<(std::ostream& o, Rgb c) {
    return o << "(" << c.r << "," << c.g << "," << c.b << ")";
}

Rgb At(const Image& im, int x, int y) {
    const std::uint8_t* p = im.pixel(x, y);
    return {p[0], p[1], p[2]};
}

// Within the renderer's rounding of a blend.
::testing::AssertionResult Near(Rgb got, Rgb want) {
    if (std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 &&
        std::abs(got.b - want.b) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " is not " << want;
}

Image Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image im(w, h);
    for (int i = 0; i < w * h; ++i) {
        im.rgba[i * 4] = r, im.rgba[i * 4 + 1] = g, im.rgba[i * 4 + 2] = b,
                    im.rgba[i * 4 + 3] = 255;
    }
    return im;
}

class SdlRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HostSettings s;
        s.headless = true;
        s.width = 160;
        s.height = 90;
        std::string error;
        host = Host::Open(s, error);
        ASSERT_TRUE(host) << error;
        GameObject& cam = scene.CreateObject("Main Camera");
        cam.transform().setLocalPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
        camera->orthographicSize = 4.5f;  // 10 pixels per unit on 90 pixels
        camera->backgroundColor = {0, 0, 1, 1};
    }
    Image Picture() {
        Image im;
        EXPECT_TRUE(host->Capture(scene, im));
        return im;
    }
    SpriteRenderer& Sprite(Vec3 at, Vec2 size) {
        GameObject& g = scene.CreateObject("sprite");
        g.transform().setLocalPosition(at);
        SpriteRenderer& s = g.AddComponent<SpriteRenderer>();
        s.size = size;
        return s;
    }

    Scene scene;
    std::unique_ptr<Host> host;
    Camera* camera = nullptr;
};

TEST_F(SdlRenderTest, AScreenshotOfATinySceneHasItsColoursWhereTheyBelong) {
    EXPECT_EQ(host->screen().width, 160);
    SpriteRenderer& s = Sprite({2, 1, 0}, {2, 2});
    s.color = {1, 0, 0, 1};  // a plain red quad: no texture
    Image im = Picture();
    EXPECT_EQ(At(im, 100, 35), (Rgb{255, 0, 0}));  // world (2, 1) is pixel (100, 35)
    EXPECT_EQ(At(im, 10, 80), (Rgb{0, 0, 255}));   // the camera's background

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "moltrax-shot-test.png";
    std::string error;
    ASSERT_TRUE(host->Screenshot(scene, file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + 35 * rgba->pitch + 100 * 4;
    EXPECT_EQ((Rgb{px[0], px[1], px[2]}), (Rgb{255, 0, 0}));
    EXPECT_EQ(rgba->w, 160);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(file);
}

TEST_F(SdlRenderTest, TilingRepeatsTheTextureAndTintMultiplies) {
    Image two(2, 1);  // left half red, right half green
    two.rgba = {255, 0, 0, 255, 0, 255, 0, 255};
    textures().Add("test/two", two);
    SpriteRenderer& s = Sprite({0, 0, 0}, {8, 2});  // 80 pixels wide, from x 40 to 120
    s.material = std::make_shared<Material>();
    s.material->texture = "test/two";
    s.material->mainTextureScale = {2, 1};  // red green red green, 20 pixels each
    Image im = Picture();
    EXPECT_EQ(At(im, 45, 45), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(im, 65, 45), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(im, 85, 45), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(im, 105, 45), (Rgb{0, 255, 0}));

    s.material->mainTextureOffset = {0.5f, 0};  // scrolled by half a repeat
    s.color = {0.5f, 1, 1, 1};
    im = Picture();
    EXPECT_EQ(At(im, 45, 45), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(im, 65, 45), (Rgb{128, 0, 0}));
}

// A picture repeated far beyond the screen (the background of a deep mine)
// shows the right repeat at every pixel in sight, mirrored or not.
TEST_F(SdlRenderTest, ARepeatFarLargerThanTheScreenShowsWhereItIsInSight) {
    Image two(2, 1);  // left half red, right half green
    two.rgba = {255, 0, 0, 255, 0, 255, 0, 255};
    textures().Add("test/two", two);
    struct Case {
        const char* what;
        Rect uv;
        Rgb at2, at7;  // 2 and 7 pixels into a repeat of 10
    };
    const Case cases[] = {
        {"as it is", {0, 0, 1000, 1}, {255, 0, 0}, {0, 255, 0}},
        {"mirrored", {1000, 0, -1000, 1}, {0, 255, 0}, {255, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 10,000 pixels wide, starting 4,920 to the left of the screen.
        host->SetUiDrawHook([&c](DrawContext& d) {
            d.DrawImage("test/two", c.uv, {-4920, 10, 10000, 20}, {1, 1, 1, 1});
        });
        const Image im = Picture();
        for (int x : {2, 72, 152}) {
            EXPECT_EQ(At(im, x, 20), c.at2) << x;
            EXPECT_EQ(At(im, x + 5, 20), c.at7) << x;
        }
    }
    host->SetUiDrawHook(nullptr);
}

TEST_F(SdlRenderTest, ACameraDrawsIntoARenderTextureTheUiShows) {
    textures().Add("test/white", Solid(4, 4, 255, 255, 255));
    GameObject& mapCam = scene.CreateObject("Map Camera");
    mapCam.transform().setLocalPosition({100, 0, -10});
    Camera& map = mapCam.AddComponent<Camera>();
    map.targetTexture = "test/minimap";
    map.backgroundColor = {0, 1, 0, 1};
    map.depth = -1;
    Sprite({100, 0, 0}, {2, 2}).sprite = "test/white";  // only the map camera sees it
    host->SetUiDrawHook([](DrawContext& draw) {
        draw.DrawImage("test/minimap", {0, 0, 1, 1}, {0, 0, 32, 18}, {1, 1, 1, 1});
    });
    Image im = Picture();
    EXPECT_EQ(At(im, 2, 2), (Rgb{0, 255, 0}));       // the map's background, shrunk to 32 x 18
    EXPECT_EQ(At(im, 16, 9), (Rgb{255, 255, 255}));  // the sprite at the map's centre
    EXPECT_EQ(At(im, 100, 60), (Rgb{0, 0, 255}));    // the game camera's view behind
    host->SetUiDrawHook(nullptr);
}

// The software renderer draws a scaled, mirrored or tinted picture from a copy
// made at its size on screen: the copy must follow the draw (its mirroring,
// its tint, its size) and the picture (a new one under the same name).
TEST_F(SdlRenderTest, APictureScaledMirroredOrTintedShowsAsDrawnFrameAfterFrame) {
    Image quarters(2, 2);  // red, green / blue, white
    quarters.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    textures().Add("test/quarters", quarters);
    struct Case {
        const char* what;
        Rect uv;
        Color tint;
        Rgb topLeft, bottomRight;
    };
    const Case cases[] = {
        {"scaled", {0, 0, 1, 1}, {1, 1, 1, 1}, {255, 0, 0}, {255, 255, 255}},
        {"mirrored", {1, 0, -1, 1}, {1, 1, 1, 1}, {0, 255, 0}, {0, 0, 255}},
        {"upside down", {0, 1, 1, -1}, {1, 1, 1, 1}, {0, 0, 255}, {0, 255, 0}},
        {"tinted", {0, 0, 1, 1}, {0.5f, 1, 1, 1}, {128, 0, 0}, {128, 255, 255}},
        {"half seen", {0, 0, 1, 1}, {1, 1, 1, 0.5f}, {128, 0, 0}, {128, 128, 128}},
    };
    camera->backgroundColor = {0, 0, 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->SetUiDrawHook([&c](DrawContext& d) {
            d.DrawImage("test/quarters", c.uv, {20, 10, 40, 40}, c.tint);
        });
        for (int frame = 0; frame < 3; ++frame) {
            const Image im = Picture();
            EXPECT_TRUE(Near(At(im, 25, 15), c.topLeft));
            EXPECT_TRUE(Near(At(im, 55, 45), c.bottomRight));
            EXPECT_EQ(At(im, 65, 30), (Rgb{0, 0, 0}));  // nothing beside it
        }
    }
    EXPECT_GT(dynamic_cast<sdl::SdlDrawContext&>(host->draw()).fittedPictures(), 0u);
    // Another size of the same draw, and a new picture under the same name.
    host->SetUiDrawHook([](DrawContext& d) {
        d.DrawImage("test/quarters", {0, 0, 1, 1}, {20, 10, 80, 40}, {1, 1, 1, 1});
    });
    EXPECT_EQ(At(Picture(), 95, 45), (Rgb{255, 255, 255}));
    textures().Add("test/quarters", Solid(2, 2, 0, 255, 0));
    EXPECT_EQ(At(Picture(), 25, 15), (Rgb{0, 255, 0}));
    host->SetUiDrawHook(nullptr);
}

TEST_F(SdlRenderTest, AnOpaqueFillCoversAndASeeThroughOneBlends) {
    camera->backgroundColor = {0, 0, 1, 1};
    host->SetUiDrawHook([](DrawContext& d) {
        d.FillRect({0, 0, 40, 40}, {1, 0, 0, 1});
        d.FillRect({50, 0, 40, 40}, {1, 0, 0, 0.5f});
    });
    for (int frame = 0; frame < 3; ++frame) {  // a fill that stays is blended from a picture of it
        const Image im = Picture();
        EXPECT_EQ(At(im, 20, 20), (Rgb{255, 0, 0}));
        EXPECT_TRUE(Near(At(im, 70, 20), {128, 0, 128}));
        EXPECT_EQ(At(im, 95, 20), (Rgb{0, 0, 255}));  // nothing beside it
    }
    host->SetUiDrawHook(nullptr);
}

TEST_F(SdlRenderTest, ALineOfTextShowsInEachColourItIsDrawnIn) {
    camera->backgroundColor = {0, 0, 0, 1};
    for (const Color c : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}}) {
        host->SetUiDrawHook([c](DrawContext& d) { d.DrawText("HHHH", {10, 10}, 40, true, c); });
        const Image im = Picture();
        int red = 0, green = 0;
        for (int y = 10; y < 50; ++y) {
            for (int x = 10; x < 120; ++x) {
                red += At(im, x, y).r > 200;
                green += At(im, x, y).g > 200;
            }
        }
        EXPECT_EQ(red > 50, c.r == 1);
        EXPECT_EQ(green > 50, c.g == 1);
    }
    host->SetUiDrawHook(nullptr);
}

// A picture the workers are still drawing is left out of the frame (what lies
// beneath shows, not a block of its tint) and shows once it has arrived.
TEST_F(SdlRenderTest, APictureStillBeingDrawnShowsOnceItArrives) {
    std::promise<Image> drawing;
    textures().AddLater("test/arriving", drawing.get_future());
    host->SetUiDrawHook([](DrawContext& d) {
        d.DrawImage("test/arriving", {0, 0, 1, 1}, {20, 10, 40, 40}, {1, 1, 1, 1});
    });
    EXPECT_EQ(At(Picture(), 30, 20), (Rgb{0, 0, 255}));  // the camera's background
    drawing.set_value(Solid(4, 4, 255, 0, 0));
    EXPECT_EQ(At(Picture(), 30, 20), (Rgb{255, 0, 0}));
    host->SetUiDrawHook(nullptr);
}

// What a screen cover hides leaves nothing on the picture (the UI paints the
// cover over it); the first frame without the cover shows all of it.
TEST_F(SdlRenderTest, WhatTheUiCoversIsDrawnAgainOnceTheCoverGoes) {
    textures().Add("test/white", Solid(4, 4, 255, 255, 255));
    Sprite({0, 0, 0}, {2, 2}).sprite = "test/white";
    bool covered = true;
    host->SetUiDrawHook(
        [&](DrawContext& d) {
            d.SetCovered(covered);
            d.DrawText("covered", {80, 60}, 20, false, {1, 1, 1, 1});
            d.SetCovered(false);
        },
        [&] { return covered; });
    const auto lit = [](const Image& im) {
        int n = 0;
        for (int y = 0; y < im.height; ++y)
            for (int x = 0; x < im.width; ++x) n += At(im, x, y).r > 128;
        return n;
    };
    EXPECT_EQ(lit(Picture()), 0);
    covered = false;
    const Image im = Picture();
    EXPECT_EQ(At(im, 80, 45), (Rgb{255, 255, 255}));  // the world's sprite
    EXPECT_GT(lit(im), 400 + 20);                     // and the text beside it
    host->SetUiDrawHook(nullptr);
}

TEST_F(SdlRenderTest, TextWithAccentsRendersInDejaVu) {
    DrawContext& draw = host->draw();
    const Vec2 n = draw.MeasureText("Mina", 20, false);
    const Vec2 accented = draw.MeasureText("Miña", 20, false);
    EXPECT_GT(n.x, 20);
    EXPECT_NEAR(accented.x, n.x, 3);  // ñ is a glyph of its own, not a missing-glyph box
    EXPECT_GT(draw.MeasureText("Mina", 20, true).x, n.x);  // bold is wider

    camera->backgroundColor = {0, 0, 0, 1};
    int lit[2] = {0, 0};
    const char* words[2] = {"n", "ñ"};
    for (int w = 0; w < 2; ++w) {
        host->SetUiDrawHook([&, w](DrawContext& d) {
            d.DrawText(words[w], {10, 10}, 40, false, {1, 1, 1, 1});
        });
        Image im = Picture();
        for (int y = 0; y < 25; ++y) {  // above the x-height: only the tilde
            for (int x = 0; x < 60; ++x) lit[w] += At(im, x, y).r > 128;
        }
    }
    host->SetUiDrawHook(nullptr);
    EXPECT_EQ(lit[0], 0);
    EXPECT_GT(lit[1], 5);
}

}  // namespace
}  // namespace engine
