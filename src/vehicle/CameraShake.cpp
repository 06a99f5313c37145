/*
 * Shakes the game camera around its resting place for a set time, then puts it back. ShakingCamera
 * notes the resting place and starts the routine, which moves the camera once a frame; isShaking
 * tells other code that it runs.
 */
#include "vehicle/CameraShake.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"

CameraShake* CameraShake::_instance = nullptr;
bool CameraShake::isShaking = false;

void CameraShake::Awake() { engine::ClaimInstance(_instance, this); }

void CameraShake::OnDestroy() {
    if (!engine::ReleaseInstance(_instance, this)) return;
    // A shake cut short does not reach the line that clears the flag.
    isShaking = false;
}

void CameraShake::ShakingCamera() {
    engine::GameObject* camera = scene().Find(mainCameraObj);
    if (!camera) {
        engine::log::Error("CameraShake: no game camera; the blast shakes nothing");
        return;
    }
    // During a shake the camera is off its place, so a restart keeps the first rest_; reading the
    // position again would make the camera drift.
    if (IsRoutineRunning("Shake")) {
        StopRoutine("Shake");
    } else {
        rest_ = camera->transform().position();
    }
    isShaking = true;
    StartRoutine("Shake", Shake());
}

engine::Routine CameraShake::Shake() {
    const engine::ObjectId id = mainCameraObj;
    const engine::Vec3 rest = rest_;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += time().deltaTime;
        const float p = elapsed / duration;
        // Full strength for the first three quarters, then fading: p 0.75 gives 1, 0.875 gives
        // 0.5, and 1 or more gives 0.
        const float damper = 1.f - std::clamp(4.f * p - 3.f, 0.f, 1.f);
        engine::Random& random = scene().random();
        const float rx = random.Range(-1.f, 1.f), ry = random.Range(-1.f, 1.f);
        // Looked up anew each frame, as the camera may have gone while the routine waited.
        if (engine::GameObject* cam = scene().Find(id)) {
            cam->transform().setPosition(
                rest + engine::Vec3{rx * magnitude * damper, ry * magnitude * damper, 0});
        }
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* cam = scene().Find(id)) cam->transform().setPosition(rest);
    isShaking = false;
}
