/*
 * Starts looping tweens that make each smoke puff drift, scale and fade at once, all over the same
 * duration so the three stay in step.
 */
#include "vehicle/SmokeParicleEffect.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Where each puff drifts to, how big it grows: locally, from the pipe.
struct Puff {
    engine::Vec3 to, scale;
};
constexpr Puff kPuffs[] = {
    {{2, 0.5f, 0}, {2, 2, 0}},
    {{2, 0, 0}, {1.5f, 1.5f, 0}},
    {{2.5f, 1, 0}, {1, 1, 0}},
};

}  // namespace

void SmokeParicleEffect::Start() {
    engine::TweenSystem& tweens = scene().tweens();
    for (std::size_t i = 0; i < smokes.size(); ++i) {
        engine::GameObject* puff = scene().Find(smokes[i]);
        // A puff that isn't found is skipped; the others keep their own row, since smokes and
        // kPuffs share the index.
        if (!puff) continue;
        engine::Transform& t = puff->transform();
        engine::MoveLocal(tweens, t, kPuffs[i].to, kCycleSeconds).SetLoops(-1);
        engine::Scale(tweens, t, kPuffs[i].scale, kCycleSeconds).SetLoops(-1);
        if (auto* sprite = puff->GetComponent<engine::SpriteRenderer>()) {
            // The fade starts from the sprite's own opacity: one set to 0.5 goes from 0.5 to 0.
            const float alpha = sprite->color.a;
            engine::Value(tweens, puff->id(), alpha, 0, kCycleSeconds, [sprite](float a) {
                sprite->color.a = a;
            }).SetLoops(-1);
        }
    }
}
