// A blast's worth of effects in one frame: 40 explosions taken and given back,
// from the pool and as plain copies (the pool only makes copies when a cache
// runs out, so after the first frame it makes none).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StandInServices.h"
#include "world/Spawner.h"
#include "world/TileEffect.h"

// The services a benchmark does not install itself.
engine::StandInServices standIns;

namespace {

constexpr int kEffectsPerBlast = 40;

void Blast(benchmark::State& state, bool pooled) {
    engine::Scene scene;
    TileEffect::Register(scene.prefabs(), 1);
    if (pooled) {
        auto& pool = scene.CreateObject("Spawner").AddComponent<Spawner>();
        pool.caches.push_back({"fx/explosion", 16, {}, 0});
    }
    scene.Step(0);
    std::vector<engine::GameObject*> shown;
    for (auto _ : state) {
        shown.clear();
        for (int i = 0; i < kEffectsPerBlast; ++i) {
            shown.push_back(Spawner::Spawn(scene, "fx/explosion", {float(i), 0, 0}, {}));
        }
        for (engine::GameObject* effect : shown) Spawner::Destroy(*effect);
        scene.Step(1.0 / 30);
    }
    state.SetItemsProcessed(state.iterations() * kEffectsPerBlast);
}

void BM_BlastFromThePool(benchmark::State& state) { Blast(state, true); }
void BM_BlastAsPlainCopies(benchmark::State& state) { Blast(state, false); }

}  // namespace

BENCHMARK(BM_BlastFromThePool);
BENCHMARK(BM_BlastAsPlainCopies);
