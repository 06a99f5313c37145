/*
 * Plays a run of numbered sprite frames once and then gives the object back to the Spawner.
 * Enabling the object restarts the clock at frame 0, which is what lets a pooled copy play again.
 * Update picks the frame from the share of the duration that has passed, so the speed does not
 * depend on the frame rate.
 */
#include "world/TileEffect.h"

#include <algorithm>

#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "world/Spawner.h"

namespace {
// Over the tiles, under the pickup buttons.
constexpr int kEffectSortingOrder = 10;
}  // namespace

void TileEffect::Awake() { sprite_ = gameObject().GetComponent<engine::SpriteRenderer>(); }

void TileEffect::OnEnable() {
    elapsed_ = 0;
    ShowFrame(0);
}

void TileEffect::ShowFrame(int frame) {
    if (sprite_ && !kind.empty()) sprite_->sprite = kind + "_" + std::to_string(frame);
}

void TileEffect::Update() {
    elapsed_ += time().deltaTime;
    if (elapsed_ >= duration) {
        Spawner::Destroy(gameObject());
        return;
    }
    // Half the duration with 8 frames, for example, gives 0.5 * 8 = frame 4; the min keeps a
    // product rounded up to `frames` on the last frame.
    const int frame = std::min(frames - 1, static_cast<int>(elapsed_ / duration * frames));
    ShowFrame(frame);
}

void TileEffect::Register(engine::Prefabs& prefabs, float tileSize) {
    for (std::string_view k : kKinds) {
        const std::string name(k);
        prefabs.Register(name,
                         [name, tileSize](engine::Scene& scene,
                                          engine::Transform* parent) -> engine::GameObject& {
                             engine::GameObject& effect = scene.CreateObject(name, parent);
                             auto& sprite = effect.AddComponent<engine::SpriteRenderer>();
                             sprite.size = {tileSize, tileSize};
                             sprite.sortingOrder = kEffectSortingOrder;
                             auto& player = effect.AddComponent<TileEffect>();
                             player.kind = name;
                             player.frames = art::kEffectFrames;
                             // Has to follow the assignment of kind, since ShowFrame does nothing
                             // while kind is empty.
                             player.ShowFrame(0);
                             return effect;
                         });
    }
}
