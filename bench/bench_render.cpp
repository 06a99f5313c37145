// One frame of the game's view of a mine, drawn headless: about 18 x 10 tiles
// on screen out of a grid of resting tile sprites, the vehicle, and a HUD's
// worth of UI rectangles and texts. The time to cull must not depend on the
// size of the grid: compare 100 x 100 with 500 x 100. And the same frame with
// the game's maps drawing the mine's dots into their pictures: the minimap
// following the vehicle, the whole map over its widest view; each kept
// between redraws as the game keeps them, or redrawn every frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/Host.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/StandInServices.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderTextures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"
#include "engine/render/WorldRenderer.h"

// The services a benchmark does not install itself.
engine::StandInServices standIns;

namespace {

constexpr float kSpacing = 1.28f;

void AddTextures() {
    for (const char* name : {"bench/earth", "bench/stone", "bench/vehicle"}) {
        engine::Image im(64, 64);
        for (int i = 0; i < 64 * 64; ++i) {
            im.rgba[i * 4] = static_cast<std::uint8_t>(i * 7), im.rgba[i * 4 + 1] = 120;
            im.rgba[i * 4 + 2] = static_cast<std::uint8_t>(i), im.rgba[i * 4 + 3] = 255;
        }
        engine::textures().Add(name, im);
    }
}

struct Mine {
    engine::Scene scene;
    engine::Camera* camera = nullptr;

    Mine(int columns, int rows) {
        for (int r = 0; r < rows; ++r) {
            engine::GameObject& row = scene.CreateObject("Row_" + std::to_string(r));
            row.transform().setLocalPosition({0, -r * kSpacing, 0});
            for (int c = 0; c < columns; ++c) {
                engine::GameObject& tile = scene.CreateObject("tile", &row.transform());
                tile.transform().setLocalPosition({c * kSpacing, 0, 0});
                auto& s = tile.AddComponent<engine::SpriteRenderer>();
                s.sprite = (r + c) % 7 ? "bench/earth" : "bench/stone";
                s.size = {kSpacing, kSpacing};
                s.resting = true;
                s.Refresh();
            }
        }
        engine::GameObject& cam = scene.CreateObject("Main Camera");
        cam.transform().setLocalPosition({50 * kSpacing, -40 * kSpacing, -10});
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographicSize = 5 * kSpacing;  // ten rows on screen
        engine::GameObject& vehicle = scene.CreateObject("vehicle");
        vehicle.transform().setLocalPosition({50 * kSpacing, -40 * kSpacing, 0});
        auto& v = vehicle.AddComponent<engine::SpriteRenderer>();
        v.sprite = "bench/vehicle";
        v.sortingOrder = 5;
        scene.Step(1.0 / 30);
    }
    // The camera follows the vehicle to and fro.
    void Pan(int frame) {
        const float x = 50 * kSpacing + (frame % 60 < 30 ? frame % 30 : 30 - frame % 30) * 0.05f;
        camera->gameObject().transform().setLocalPosition({x, -40 * kSpacing, -10});
    }
};

void Hud(engine::DrawContext& d) {
    for (int i = 0; i < 16; ++i) d.FillRect({20.f + i * 70, 20, 60, 40}, {0.1f, 0.1f, 0.1f, 0.7f});
    for (int i = 0; i < 4; ++i) d.FillRect({20, 600.f + i * 25, 300, 20}, {0.8f, 0.3f, 0.1f, 1});
    d.DrawText("$ 15000", {1100, 20}, 28, true, {1, 1, 0.3f, 1});
    d.DrawText("125 m", {1100, 60}, 22, false, {1, 1, 1, 1});
}

void BM_DrawMineFrame(benchmark::State& state) {
    AddTextures();
    engine::HostSettings settings;
    settings.headless = true;
    std::string error;
    auto host = engine::Host::Open(settings, error);
    if (!host) {
        state.SkipWithError(error.c_str());
        return;
    }
    host->SetUiDrawHook(Hud);
    Mine mine(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine::WorldRenderer culling;
    std::vector<engine::SpriteRenderer*> seen;
    double cullSeconds = 0, frameSeconds = 0;
    int frame = 0;
    for (auto _ : state) {
        mine.Pan(frame++);
        const auto t0 = std::chrono::steady_clock::now();
        host->DrawFrame(mine.scene);
        const auto t1 = std::chrono::steady_clock::now();
        // The same culling once more, timed on its own, for its share of the frame.
        seen.clear();
        culling.Cull(mine.scene, *mine.camera, {1280, 720}, seen);
        const auto t2 = std::chrono::steady_clock::now();
        frameSeconds += std::chrono::duration<double>(t1 - t0).count();
        cullSeconds += std::chrono::duration<double>(t2 - t1).count();
        benchmark::DoNotOptimize(seen.data());
    }
    state.counters["sprites"] = static_cast<double>(state.range(0) * state.range(1));
    state.counters["drawn"] = static_cast<double>(host->world().stats().drawn);
    state.counters["examined"] = static_cast<double>(host->world().stats().examined);
    state.counters["cull_us"] =
        benchmark::Counter(cullSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["cull_share"] = frameSeconds > 0 ? cullSeconds / frameSeconds : 0;
}

void BM_CullMineView(benchmark::State& state) {
    Mine mine(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine::WorldRenderer culling;
    std::vector<engine::SpriteRenderer*> seen;
    int frame = 0;
    std::size_t examined = 0;
    for (auto _ : state) {
        mine.Pan(frame++);
        seen.clear();
        examined = culling.Cull(mine.scene, *mine.camera, {1280, 720}, seen);
        benchmark::DoNotOptimize(seen.data());
    }
    state.counters["sprites"] = static_cast<double>(state.range(0) * state.range(1));
    state.counters["seen"] = static_cast<double>(seen.size());
    state.counters["examined"] = static_cast<double>(examined);
}

// The mine's dots on a layer of their own, one per tile, as the maps see them.
constexpr int kDotLayer = 11;

void AddDots(Mine& mine, int columns, int rows) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            engine::GameObject& dot = mine.scene.CreateObject("dot");
            dot.layer = kDotLayer;
            dot.transform().setLocalPosition({c * kSpacing, -r * kSpacing, 0});
            auto& s = dot.AddComponent<engine::SpriteRenderer>();
            s.size = {kSpacing, kSpacing};
            s.color = (r + c) % 7 ? engine::Color{0.5f, 0.35f, 0.2f, 1}
                                  : engine::Color{0.1f, 0.1f, 0.1f, 1};
            s.resting = true;
            s.Refresh();
        }
    }
    mine.camera->cullingMask &= ~(1u << kDotLayer);
}

engine::Camera& MapCamera(Mine& mine, const char* texture, float size, engine::Vec3 at,
                          int redrawInterval, bool whenMoved) {
    engine::GameObject& g = mine.scene.CreateObject(texture);
    g.transform().setLocalPosition(at);
    auto& cam = g.AddComponent<engine::Camera>();
    cam.targetTexture = texture;
    cam.orthographicSize = size;
    cam.cullingMask = 1u << kDotLayer;
    cam.redrawInterval = redrawInterval;
    cam.redrawWhenMoved = whenMoved;
    return cam;
}

// range(0): 0 no map, 1 the minimap, 2 the minimap and the whole map;
// range(1): 1 the game's redraw intervals, 0 every picture every frame.
void BM_DrawFrameWithMaps(benchmark::State& state) {
    AddTextures();
    engine::HostSettings settings;
    settings.headless = true;
    std::string error;
    auto host = engine::Host::Open(settings, error);
    if (!host) {
        state.SkipWithError(error.c_str());
        return;
    }
    host->SetUiDrawHook(Hud);
    Mine mine(100, 500);
    AddDots(mine, 100, 500);
    const bool kept = state.range(1) == 1;
    engine::Camera* minimap = nullptr;
    if (state.range(0) >= 1) {
        engine::renderTextures().Declare("bench/minimap", 264, 198);
        minimap = &MapCamera(mine, "bench/minimap", 16, {50 * kSpacing, -40 * kSpacing, -10},
                             kept ? 3 : 1, false);
    }
    if (state.range(0) >= 2)
        MapCamera(mine, "bench/wholeMap", 30, {63.36f, -15, -10}, kept ? 15 : 1, true);
    mine.scene.Step(1.0 / 30);
    int frame = 0;
    for (auto _ : state) {
        mine.Pan(frame++);
        if (minimap)
            minimap->gameObject().transform().setLocalPosition(
                mine.camera->gameObject().transform().localPosition());
        host->DrawFrame(mine.scene);
    }
    state.counters["maps"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(BM_DrawFrameWithMaps)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({2, 1})
    ->Args({2, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawMineFrame)->Args({100, 100})->Args({500, 100})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CullMineView)->Args({100, 100})->Args({500, 100})->Unit(benchmark::kMicrosecond);
