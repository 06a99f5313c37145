// The safe-area rectangle on a canvas of its own: the margins it takes from
// the platform's safe rectangle and its switches, when it refits, and the two
// elements that follow it.

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "frontend/NotchRect.h"
#include "frontend/SafeAreaBackground.h"
#include "frontend/UISafeArea.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::ScreenOrientation;
using engine::Vec2;
using engine::ui::RectOf;

// An iPhone X turned on its side, on a canvas half its size (2 pixels a unit).
constexpr Vec2 kPhone{2436, 1125};
constexpr Rect kPhoneSafe{132, 63, 2172, 1062};  // y up: 63 clear at the bottom

// Holds one canvas with two children: the safe area, which has the shade inside it, and the notch
// strip beside it. The strip hangs on the canvas because it has to lie in the margin that the safe
// area leaves free.
class UISafeAreaTest : public ::testing::Test {
  protected:
    UISafeAreaTest() {
        engine::ui::Canvas& canvas = engine::ui::CreateCanvas(scene, "Canvas", {1218, 562.5f}, 0);
        canvasObject = &canvas.gameObject();
        GameObject& s = engine::ui::CreateUiObject(scene, "safeArea", &canvas.transform(), {0, 0});
        RectOf(s)->StretchToParent();
        safe = &s.AddComponent<UISafeArea>();
        // Counts each refit the component reports. The callback captures the fixture, which owns
        // the scene and so outlives the component.
        safe->OnSafeAreaChanged.push_back([this] { ++refits; });
        GameObject& shade = engine::ui::CreateGroup(s.transform(), "shade", {0, 0});
        shade.AddComponent<SafeAreaBackground>();
        shade.SetActive(false);  // hidden elements follow too
        background = &shade;
        notch = &engine::ui::CreateGroup(canvas.transform(), "notch", {0, 0});
        RectOf(*notch)->StretchToParent();
        notch->AddComponent<NotchRect>();
    }

    // Gives the UI a new screen and lays it out, with no scene step. The safe area refits within
    // this call, so tests can read its margins and the counter straight afterwards.
    void Show(Vec2 screen, Rect safeRect, ScreenOrientation o) {
        ui.SetScreen(screen, safeRect, o);
        ui.Layout();
    }
    Rect OnScreen(GameObject& g) { return RectOf(g)->ScreenRect(); }

    // Must stay declared before ui, which is built from it and has to be destroyed first.
    engine::Scene scene{1};
    engine::ui::UiSystem ui{scene};
    GameObject* canvasObject = nullptr;
    UISafeArea* safe = nullptr;
    GameObject* background = nullptr;
    GameObject* notch = nullptr;
    int refits = 0;
};

TEST_F(UISafeAreaTest, MarginsFollowTheSafeRectangleAndTheSwitches) {
    struct Case {
        const char* what;
        Vec2 screen;
        Rect safeRect;
        ScreenOrientation orientation;
        // The first switch drops the margin opposite the notch: the left one in LandscapeRight,
        // the right one in LandscapeLeft, the bottom one in Portrait. The second zeroes the top
        // margin only. The third puts the phone's margins on a screen whose safe rectangle is the
        // whole window.
        bool ignoreOpposite, ignoreTop, simulate;
        // Offsets run from the parent's corners with y up, so an inset is positive at the left and
        // bottom and negative at the right and top: 66 units in from both sides reads 66 and -66.
        float left, right, top, bottom;  // canvas units, as corner offsets
        // The vertical axis flips against safeRect. A safe rectangle at y 0, 1062 high on a 1125
        // screen, starts 1125 - 0 - 1062 = 63 pixels from the top.
        Rect pixels;                     // the rectangle on screen, y down
    } const cases[] = {
        {"no notch",
         kPhone,
         {0, 0, 2436, 1125},
         ScreenOrientation::LandscapeLeft,
         false,
         false,
         false,
         0,
         0,
         0,
         0,
         {0, 0, 2436, 1125}},
        {"notch left, home bar below",
         kPhone,
         kPhoneSafe,
         ScreenOrientation::LandscapeLeft,
         false,
         false,
         false,
         66,
         -66,
         0,
         31.5f,
         {132, 0, 2172, 1062}},
        {"clear above, not below",
         kPhone,
         {132, 0, 2172, 1062},
         ScreenOrientation::LandscapeLeft,
         false,
         false,
         false,
         66,
         -66,
         -31.5f,
         0,
         {132, 63, 2172, 1062}},
        {"turned right: the left margin goes",
         kPhone,
         kPhoneSafe,
         ScreenOrientation::LandscapeRight,
         true,
         false,
         false,
         0,
         -66,
         0,
         31.5f,
         {0, 0, 2304, 1062}},
        {"turned left: the right margin goes",
         kPhone,
         kPhoneSafe,
         ScreenOrientation::LandscapeLeft,
         true,
         false,
         false,
         66,
         0,
         0,
         31.5f,
         {132, 0, 2304, 1062}},
        {"portrait: the bottom margin goes",
         {1125, 2436},
         {0, 102, 1125, 2202},
         ScreenOrientation::Portrait,
         true,
         false,
         false,
         0,
         0,
         -132 / (1125 / 1218.f),
         0,
         {0, 132, 1125, 2304}},
        {"top switched off",
         kPhone,
         {132, 0, 2172, 1062},
         ScreenOrientation::LandscapeLeft,
         false,
         true,
         false,
         66,
         -66,
         0,
         0,
         {132, 0, 2172, 1125}},
        {"an iPhone X simulated on a desktop window",
         {1218, 562.5f},
         {0, 0, 1218, 562.5f},
         ScreenOrientation::LandscapeLeft,
         false,
         false,
         true,
         66,
         -66,
         0,
         31.5f,
         {66, 0, 1086, 531}},
    };
    // All rows share one component, so each row sets all three switches and nothing carries over
    // from the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        safe->ignoreOpositeNotchMargin = c.ignoreOpposite;
        safe->ignoreTopMargin = c.ignoreTop;
        safe->simulateiPhoneX = c.simulate;
        Show(c.screen, c.safeRect, c.orientation);
        // The switches were written as plain fields, so the refit is asked for outright instead of
        // relying on Show to notice them.
        safe->UpdateSafeArea();
        // The refit comes after the layout in Show, so a second layout brings the screen rectangle
        // up to date before it is read.
        ui.Layout();
        EXPECT_FLOAT_EQ(safe->leftMarginRectSize, c.left);
        EXPECT_FLOAT_EQ(safe->rightMarginRectSize, c.right);
        // The portrait row needs a tolerance: its 132 pixels are divided by a scale of 1125 /
        // 1218, giving about -142.912 units, which is not exact in floats.
        EXPECT_NEAR(safe->topMarginRectSize, c.top, 1e-3);
        EXPECT_FLOAT_EQ(safe->bottomMarginRectSize, c.bottom);
        const Rect r = OnScreen(safe->gameObject());
        EXPECT_NEAR(r.x, c.pixels.x, 0.5f);
        EXPECT_NEAR(r.y, c.pixels.y, 0.5f);
        EXPECT_NEAR(r.width, c.pixels.width, 0.5f);
        EXPECT_NEAR(r.height, c.pixels.height, 0.5f);
    }
}

TEST_F(UISafeAreaTest, RefitsOnlyWhenTheRectangleTheTurnOrASwitchChanges) {
    Show(kPhone, kPhoneSafe, ScreenOrientation::LandscapeLeft);
    // The first layout counts as a change, so one refit happens without any call to
    // UpdateSafeArea.
    EXPECT_EQ(refits, 1);
    Show(kPhone, kPhoneSafe, ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(refits, 1) << "nothing changed";
    Show(kPhone, kPhoneSafe, ScreenOrientation::LandscapeRight);
    EXPECT_EQ(refits, 2) << "the device turned, the rectangle stayed";
    EXPECT_EQ(safe->currentOrientation, ScreenOrientation::LandscapeRight);
    // The reverse of the step before: the orientation stays and only the rectangle grows to the
    // full screen.
    Show(kPhone, {0, 0, 2436, 1125}, ScreenOrientation::LandscapeRight);
    EXPECT_EQ(refits, 3);

    safe->IgnoreLeftMargin(false);
    EXPECT_EQ(refits, 3) << "the same value";
    // The setter refits by itself when the value differs; no Show or layout runs between this call
    // and the check.
    safe->IgnoreLeftMargin(true);
    EXPECT_EQ(refits, 4);
    EXPECT_TRUE(safe->IgnoreLeftMargin());
}

TEST_F(UISafeAreaTest, TheBackgroundCoversTheScreenAndTheNotchStripFollowsTheTurn) {
    Show(kPhone, kPhoneSafe, ScreenOrientation::LandscapeLeft);
    // The shade's parent is inset by 132 pixels on each side, yet the shade spans the full 2436,
    // so it has to reach out beyond its parent.
    EXPECT_EQ(OnScreen(*background), (Rect{0, 0, 2436, 1125}));
    // The strip is placed at the end of the frame.
    scene.Step(1.0 / 30);
    EXPECT_EQ(OnScreen(*notch), (Rect{0, 0, 132, 1125})) << "the notch on the left";

    Show(kPhone, {132, 63, 2172, 1062}, ScreenOrientation::LandscapeRight);
    scene.Step(1.0 / 30);
    // The strip begins where the safe rectangle ends, at 132 + 2172 = 2304, and takes the
    // remaining 132 pixels at full height.
    EXPECT_EQ(OnScreen(*notch), (Rect{2304, 0, 132, 1125})) << "the notch on the right";

    Show({1125, 2436}, {0, 102, 1125, 2202}, ScreenOrientation::Portrait);
    scene.Step(1.0 / 30);
    EXPECT_EQ(OnScreen(*background), (Rect{0, 0, 1125, 2436}));
    // Above the safe rectangle 2436 - 102 - 2202 = 132 pixels are left. The 102 below it play no
    // part in the strip.
    EXPECT_NEAR(OnScreen(*notch).height, 132, 0.5f) << "the notch at the top";
    EXPECT_NEAR(OnScreen(*notch).y, 0, 0.5f);
}

// Puts a second safe area inside the first, so its direct parent is not the object with the canvas
// scaler.
TEST_F(UISafeAreaTest, WithoutACanvasScalerTheLayoutStaysAndTheLogSaysWhy) {
    GameObject& plain = engine::ui::CreateGroup(safe->transform(), "inner", {0, 0});
    RectOf(plain)->StretchToParent();
    auto& misplaced = plain.AddComponent<UISafeArea>();
    // A mark that a refit would overwrite: this screen's margins would make the lower left offset
    // 66 and 31.5.
    RectOf(plain)->setOffsetMin({5, 5});
    // Has to exist before Show, since the message is expected from the refit that Show sets off.
    engine::log::Capture log;
    Show(kPhone, kPhoneSafe, ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(log.Contains("must be a child of the canvas scaler"));
    EXPECT_EQ(RectOf(plain)->offsetMin(), (Vec2{5, 5}));
    EXPECT_EQ(misplaced.leftMarginRectSize, 0);
}

}  // namespace
