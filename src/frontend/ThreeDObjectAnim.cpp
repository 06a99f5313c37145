/*
 * Rocks a shown model by running one looping tween from enable to disable, and puts back the
 * angles recorded at creation when it ends.
 */
#include "frontend/ThreeDObjectAnim.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tween.h"

void ThreeDObjectAnim::Awake() { startRotate = transform().localEulerAngles(); }

void ThreeDObjectAnim::OnEnable() {
    engine::Transform* t = &transform();
    const engine::Vec3 to = toRotateValue;
    // The start angles live in a shared value that both callbacks hold, since they run after this
    // method has returned; it is filled when the tween begins.
    auto from = std::make_shared<engine::Vec3>();
    Pid = scene()
              .tweens()
              .To(gameObject().id(), kSwingSeconds,
                  [t, from, to](float k) { t->setLocalEulerAngles(engine::Lerp(*from, to, k)); })
              .OnBegin([t, from] { *from = t->localEulerAngles(); })
              .SetEase(engine::Ease::Linear)
              .SetLoops(-1, engine::LoopType::PingPong)
              .id();
}

void ThreeDObjectAnim::OnDisable() {
    // Ended rather than paused, so that hiding and showing never piles up tweens.
    scene().tweens().Kill(Pid);
    Pid = 0;
    transform().setLocalEulerAngles(startRotate);
}
