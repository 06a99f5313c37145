/*
 * Drives tweens through a real scene, stepping it by hand and reading the moved object, the
 * callback values and the live tween count afterwards. The factory functions queue a tween in the
 * scene's tween set, and the chained setters adjust it before the first step moves it. Time passes
 * only through RunFrames, so each expected value follows from a frame count. The easing functions
 * are checked separately, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
  protected:
    // The scene has to be declared before the object reference, because members are initialised in
    // declaration order and CreateObject needs a constructed scene.
    Scene scene;
    GameObject& obj = scene.CreateObject("panel");
    // With the default step a frame is a tenth of a second, so RunFrames(5) is half a second.
    void RunFrames(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) scene.Step(dt);
    }
};

}  // namespace

TEST(Ease, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : {Ease::Linear, Ease::Spring, Ease::OutBack, Ease::InBack, Ease::OutQuad,
                   Ease::InQuad, Ease::InOutQuad, Ease::OutCubic, Ease::InOutSine}) {
        EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-6) << static_cast<int>(e);
        EXPECT_FLOAT_EQ(ApplyEase(e, 1), 1) << static_cast<int>(e);
    }
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.f);  // overshoots
    EXPECT_LT(ApplyEase(Ease::InBack, 0.2f), 0.f);   // pulls back first
}

TEST_F(TweenTest, MoveEndsExactlyAndCompletesOnce) {
    int completed = 0;
    MoveLocal(scene.tweens(), obj.transform(), {3, 4, 0}, 0.35f)
        .SetEase(Ease::OutBack)
        .OnComplete([&] { ++completed; });
    // Two frames reach 0.2 s of 0.35 and the next five reach 0.7 s. The frames beyond the end show
    // that the completion callback does not fire again.
    RunFrames(2);
    EXPECT_NE(obj.transform().localPosition(), (Vec3{3, 4, 0}));
    RunFrames(5);
    EXPECT_EQ(obj.transform().localPosition(), (Vec3{3, 4, 0}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(scene.tweens().liveCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    MoveLocalX(scene.tweens(), obj.transform(), 10, 1.f).SetDelay(0.5f);
    RunFrames(2);
    obj.transform().setLocalPosition({5, 0, 0});  // moved by someone else during the delay
    RunFrames(4);  // delay over at 0.5 s, then 0.1 s into the tween from 5
    // A tenth of the way from 5 to 10 is 5.5. Had the start been read when the tween was made, x
    // would be near 1 instead.
    EXPECT_NEAR(obj.transform().localPosition().x, 5.5f, 0.05f);
}

TEST_F(TweenTest, PingPongComesBackToItsStart) {
    int completed = 0;
    Scale(scene.tweens(), obj.transform(), {2, 2, 1}, 0.5f)
        .SetLoops(2, LoopType::PingPong)
        .OnComplete([&] { ++completed; });
    RunFrames(5);  // the top of the first swing
    EXPECT_NEAR(obj.transform().localScale().x, 2, 1e-4);
    RunFrames(5);
    EXPECT_NEAR(obj.transform().localScale().x, 1, 1e-4);
    EXPECT_EQ(completed, 0);
    // A loop here is a full swing there and back, 2 × 0.5 s, so two loops need 20 frames and
    // completion is still pending after the first 10.
    RunFrames(10);
    EXPECT_EQ(obj.transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EndlessLoopRestartsUntilKilledByTarget) {
    RotateZ(scene.tweens(), obj.transform(), 360, 1.f).SetLoops(-1);
    // 2.5 s at one turn a second leaves the third turn half done, at 180 degrees.
    RunFrames(25);
    EXPECT_NEAR(obj.transform().localEulerAngles().z, 180, 0.5f);
    EXPECT_TRUE(scene.tweens().IsTweening(obj.id()));
    scene.tweens().KillTarget(obj.id());
    RunFrames(3);
    EXPECT_NEAR(obj.transform().localEulerAngles().z, 180, 0.5f);
    EXPECT_FALSE(scene.tweens().IsTweening(obj.id()));
}

TEST_F(TweenTest, PausedTweenStaysAndResumes) {
    const int id = MoveLocalY(scene.tweens(), obj.transform(), 1, 1.f).id();
    RunFrames(3);
    scene.tweens().Pause(id);
    const float held = obj.transform().localPosition().y;
    RunFrames(20);
    EXPECT_EQ(obj.transform().localPosition().y, held);
    scene.tweens().Resume(id);
    // 2 s is more than the 0.7 s or so left over, so y lands on exactly 1.
    RunFrames(20);
    EXPECT_EQ(obj.transform().localPosition().y, 1);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    float scaled = 0, real = 0;
    Value(scene.tweens(), obj.id(), 0, 1, 1.f, [&](float v) { scaled = v; });
    Value(scene.tweens(), obj.id(), 0, 1, 1.f, [&](float v) { real = v; }).SetIgnoreTimeScale();
    scene.clock().timeScale = 0;
    RunFrames(5);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(real, 0.5f, 1e-4);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEnd) {
    Color c{1, 1, 1, 0};
    int completed = 0;
    ColorTo(
        scene.tweens(), obj.id(), [&] { return c; }, {1, 0, 0, 1}, 0, [&](Color v) { c = v; })
        .OnComplete([&] { ++completed; });
    RunFrames(1);
    EXPECT_EQ(c, (Color{1, 0, 0, 1}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweensDieWithTheirObject) {
    MoveLocal(scene.tweens(), obj.transform(), {1, 1, 0}, 1.f);
    scene.Destroy(obj);
    RunFrames(3);  // would touch freed memory under the sanitizer if it lived on
    EXPECT_EQ(scene.tweens().liveCount(), 0u);
}

TEST_F(TweenTest, ThreeThousandLiveTweens) {
    std::vector<float> values(3000, 0);
    for (int i = 0; i < 3000; ++i) {
        // The index is captured by value because the callback runs after the loop has ended.
        Value(scene.tweens(), obj.id(), 0, 1, 1.f, [&values, i](float v) { values[i] = v; });
    }
    EXPECT_EQ(scene.tweens().liveCount(), 3000u);
    // One frame more than the 1 s duration, so the result does not hang on ten steps of 0.1
    // summing to exactly 1.
    RunFrames(11);
    EXPECT_EQ(scene.tweens().liveCount(), 0u);
    for (float v : values) ASSERT_EQ(v, 1);
}
