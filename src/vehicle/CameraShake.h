#pragma once
// Shakes the game camera after a blast. While it shakes (`isShaking`) the
// vehicle starts no new move; a move under way finishes. A single instance,
// reached through `_instance`; `duration` and `magnitude` are scene settings.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "engine/Routine.h"

class CameraShake : public engine::Component {
  public:
    static CameraShake* _instance;
    static bool isShaking;

    float duration = 0.5f;   // seconds of scaled time
    float magnitude = 0.2f;  // largest offset, world units along x and y
    engine::ObjectId mainCameraObj;

    void Awake() override;
    void OnDestroy() override;

    /// Starts a shake (the nukes). A second call while one runs starts it
    /// afresh around the same resting place, so the camera never drifts.
    void ShakingCamera();

  private:
    /// Each frame until `duration` has passed, the camera jumps around the
    /// place it had at the start, at full strength for the first three
    /// quarters and fading out over the last; then it is put back.
    engine::Routine Shake();

    engine::Vec3 rest_;  // where the camera was when the running shake began
};
