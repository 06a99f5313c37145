#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "vehicle/DrillAnimation.h"

namespace {

void RunFor(engine::Scene& scene, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) scene.Step(1.0 / 30);
}

// A turn a second about the drill's own axis, held while hidden, and afresh
// from where it stands when shown again; a drill mounted the other way turns
// about its down axis.
TEST(DrillAnimation, TurnsWhileShownAndHoldsWhileHidden) {
    for (const bool other : {false, true}) {
        engine::Scene scene;
        engine::GameObject& drill = scene.CreateObject("drill");
        drill.SetActive(false);
        drill.AddComponent<DrillAnimation>().isOtherDrill = other;
        constexpr float kFrame = DrillAnimation::kDegreesPerSecond / 30;  // a frame's turn
        const auto turn = [&] {
            const engine::Vec3 e = drill.transform().localEulerAngles();
            return other ? e.y : e.z;
        };
        drill.SetActive(true);
        RunFor(scene, 0.5);
        EXPECT_NEAR(turn(), 179.5f, kFrame) << other;
        drill.SetActive(false);
        RunFor(scene, 0.5);
        EXPECT_NEAR(turn(), 179.5f, kFrame) << "hidden, it stands";
        drill.SetActive(true);
        RunFor(scene, 0.25);
        EXPECT_NEAR(turn(), 179.5f + 89.75f, kFrame) << "shown again, on from there";
    }
}

}  // namespace
