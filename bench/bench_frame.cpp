// Frames of a scene holding a mine's worth of resting tile objects, each with
// a trigger zone, and one moving zone driving through them. The cost per
// frame must not depend on how many tiles rest.

#include <benchmark/benchmark.h>

#include "engine/Scene.h"
#include "engine/StandInServices.h"

// The services a benchmark does not install itself.
engine::StandInServices standIns;

namespace {

struct Tile : engine::Component {
    int entered = 0;
    void OnTriggerEnter2D(engine::TriggerZone&) override { ++entered; }
};

struct Driver : engine::Component {
    float speed = 2.f;
    void Update() override {
        engine::Vec3 p = transform().localPosition();
        p.x += speed * time().deltaTime;
        if (p.x > 120 || p.x < 0) speed = -speed;
        transform().setLocalPosition(p);
    }
};

void BuildMine(engine::Scene& scene, int rows, int columns) {
    constexpr float kSpacing = 1.28f;
    for (int r = 0; r < rows; ++r) {
        engine::GameObject& row = scene.CreateObject("Row_" + std::to_string(r));
        row.transform().setLocalPosition({0, -r * kSpacing, 0});
        for (int c = 0; c < columns; ++c) {
            engine::GameObject& tile = scene.CreateObject("tile", &row.transform());
            tile.transform().setLocalPosition({c * kSpacing, 0, 0});
            tile.AddComponent<Tile>();
            auto& zone = tile.AddComponent<engine::TriggerZone>();
            zone.resting = true;
            zone.size = {kSpacing, kSpacing};
        }
    }
    engine::GameObject& vehicle = scene.CreateObject("vehicle");
    vehicle.transform().setLocalPosition({0, -5 * kSpacing, 0});
    vehicle.AddComponent<Driver>();
    vehicle.AddComponent<engine::TriggerZone>().size = {0.4f, 0.4f};
}

void BM_FrameWithRestingTiles(benchmark::State& state) {
    engine::Scene scene;
    BuildMine(scene, static_cast<int>(state.range(0)), 100);
    scene.Step(1.0 / 30);
    for (auto _ : state) scene.Step(1.0 / 30);
    state.counters["tiles"] = static_cast<double>(state.range(0) * 100);
}

}  // namespace

BENCHMARK(BM_FrameWithRestingTiles)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
