#include "frontend/ButtonShakeAnim.h"

#include "engine/Scene.h"
#include "engine/Tween.h"

void ButtonShakeAnim::OnEnable() {
    if (isFlyOut) transform().setLocalScale({0.65f, 0.65f, 0.65f});
    ShakeBtn();
}

void ButtonShakeAnim::ShakeBtn() {
    const engine::Vec3 target = isFlyOut    ? engine::Vec3{0.58f, 0.58f, 1.f}
                                : isfreeBtn ? engine::Vec3{0.7f, 0.7f, 0.7f}
                                            : engine::Vec3{1.1f, 1.1f, 1.1f};
    Pid = engine::Scale(scene().tweens(), transform(), target, kPulseSeconds)
              .SetEase(engine::Ease::Linear)
              .SetLoops(-1, engine::LoopType::PingPong)
              .id();
}

void ButtonShakeAnim::OnDisable() {
    // Ended rather than paused: a paused endless pulse would be kept for ever,
    // one more at every showing.
    scene().tweens().Kill(Pid);
    Pid = 0;
    transform().setLocalScale({1, 1, 1});
}
