/*
 * Turns the drill with one endless tween that adds to the angle read when it is shown; hiding
 * pauses that tween and the next showing replaces it.
 */
#include "vehicle/DrillAnimation.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tween.h"

void DrillAnimation::OnEnable() {
    engine::TweenSystem& tweens = scene().tweens();
    // The paused turn of the last showing is done with: a new one replaces it.
    tweens.Kill(d_id);
    engine::Transform& t = transform();
    const engine::Vec3 start = t.localEulerAngles();
    const bool other = isOtherDrill;
    d_id = engine::Value(tweens, gameObject().id(), 0, kDegreesPerSecond, 1,
                         [&t, start, other](float turned) {
                             // The angles are rebuilt from the captured start on every call, so no
                             // rounding error piles up.
                             engine::Vec3 e = start;
                             (other ? e.y : e.z) += turned;
                             t.setLocalEulerAngles(e);
                         })
               .SetLoops(-1)
               .id();
}

void DrillAnimation::OnDisable() { scene().tweens().Pause(d_id); }
