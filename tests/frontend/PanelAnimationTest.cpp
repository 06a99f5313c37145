// The panel switchers and the small self-running animations: where they end,
// how they stop when hidden, and how they start again when shown.

#include <set>

#include "FrontendFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "frontend/ButtonShakeAnim.h"
#include "frontend/FullScreenAnim.h"
#include "frontend/LoadingTips.h"
#include "frontend/PanelManager.h"
#include "frontend/PanelManagerWithAnim.h"
#include "frontend/ThreeDObjectAnim.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Compares each axis within 1e-4, because values reached over many small steps carry float
// rounding.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class PanelManagerTest : public FrontendTest {
  protected:
    /// A switcher over seven panels showing panel `initial`.
    PanelManager& Make(int initial) {
        GameObject& holder = scene().CreateObject("Panels");
        // The holder stays inactive until the panels exist and the initial index is set, so the
        // switcher first wakes with both in place. The test never fills `panels` itself.
        holder.SetActive(false);
        for (int i = 0; i < 7; ++i)
            scene().CreateObject("Panel" + std::to_string(i), &holder.transform());
        auto& p = holder.AddComponent<PanelManager>();
        p.initialPanelShowIndex = initial;
        holder.SetActive(true);
        return p;
    }
    // Looks at each panel's own active flag, so the set holds the switcher's choices whatever the
    // state of the holder.
    std::set<int> ShownPanels(const PanelManager& p) const {
        std::set<int> out;
        for (int i = 0; i < static_cast<int>(p.panels.size()); ++i)
            if (scene_->Find(p.panels[static_cast<std::size_t>(i)])->activeSelf()) out.insert(i);
        return out;
    }
};

TEST_F(PanelManagerTest, ShowsOnePanelAtATimeAndCanGoBackToTheLastOne) {
    PanelManager& p = Make(0);
    EXPECT_EQ(PanelManager::instance, &p);
    EXPECT_EQ(ShownPanels(p), std::set<int>{0});
    EXPECT_EQ(p.currentPanelIndex, 0);

    p.BringIn(2);
    p.BringIn(2);  // already current: the last panel stays 0
    EXPECT_EQ(p.lastPanelIndex, 0);
    // Panels 0, 2 and 5 have now been shown in turn, so the last one is 2 and BringInLast returns
    // to it.
    p.BringIn(5);
    p.BringInLast();
    EXPECT_EQ(ShownPanels(p), std::set<int>{2});
    EXPECT_EQ(p.currentPanelIndex, 2);
    p.BringInLast();  // the last panel is still 2, so it hides itself
    EXPECT_TRUE(ShownPanels(p).empty());

    p.BringIn(3);
    p.DismissAll();
    EXPECT_TRUE(ShownPanels(p).empty());
    EXPECT_EQ(p.currentPanelIndex, -1);
    p.DismissAll();  // nothing current: nothing happens
    p.BringIn(4);
    p.Dismiss(4);
    EXPECT_EQ(p.currentPanelIndex, -1);
    EXPECT_EQ(p.lastPanelIndex, -1);
}

// The times 2.99 s and 3.01 s bracket the delay. The last index tells whether the switch has
// happened: it stays -1 while waiting and then becomes 1, although panel 1 was already current.
// BringIn on the current panel leaves that index alone.
TEST_F(PanelManagerTest, LoadSceneSwitchesThreeSecondsLaterEvenToTheCurrentPanel) {
    PanelManager& p = Make(1);
    p.LoadScene(1);
    RunFor(2.99);
    EXPECT_EQ(p.lastPanelIndex, -1);
    RunFor(0.02);
    EXPECT_EQ(ShownPanels(p), std::set<int>{1});
    EXPECT_EQ(p.lastPanelIndex, 1);
    p.LoadScene(6);
    RunFor(3.01);
    EXPECT_EQ(ShownPanels(p), std::set<int>{6});
}

TEST_F(PanelManagerTest, DeleteExtraObjectKeepsOnlyTheFirstChild) {
    PanelManager& p = Make(0);
    GameObject& list = *scene_->Find(p.panels[0]);
    for (int i = 0; i < 4; ++i) scene().CreateObject("row", &list.transform());
    // Taken before the deletion and compared by address afterwards, so the row that survives must
    // be the original first one and not merely one of the same name.
    GameObject& first = list.transform().GetChild(0)->gameObject();
    p.DeleteExtraObject(list);
    Step();
    ASSERT_EQ(list.transform().childCount(), 1);
    EXPECT_EQ(&list.transform().GetChild(0)->gameObject(), &first);
}

class SlidingPanelsTest : public FrontendTest {
  protected:
    PanelManagerWithAnim& Make() {
        engine::ui::Canvas& canvas = engine::ui::CreateCanvas(scene(), "Canvas", {1280, 720});
        GameObject& holder =
            engine::ui::CreateUiObject(scene(), "Slides", &canvas.transform(), {1280, 720});
        for (int i = 0; i < 3; ++i)
            engine::ui::CreateUiObject(scene(), "Slide" + std::to_string(i), &holder.transform(),
                                       {1280, 720});
        auto& s = holder.AddComponent<PanelManagerWithAnim>();
        // Set before the first frame, because Start needs the canvas to place the later panels one
        // width, 1280, to the right.
        s.canvas = engine::ui::RectOf(canvas.gameObject());
        Step();  // Start: the later panels wait off the right edge
        return s;
    }
    float X(const PanelManagerWithAnim& s, int i) const {
        return scene_->Find(s.panels[static_cast<std::size_t>(i)])->transform().localPosition().x;
    }
};

TEST_F(SlidingPanelsTest, PanelsSlideByTheCanvasWidthInAQuarterSecond) {
    PanelManagerWithAnim& s = Make();
    EXPECT_EQ(PanelManagerWithAnim::_instance, &s);
    EXPECT_FLOAT_EQ(X(s, 0), 0);
    EXPECT_FLOAT_EQ(X(s, 1), 1280);
    EXPECT_FLOAT_EQ(X(s, 2), 1280);

    s.ForwardMovement(1);
    RunFor(0.125);
    // At 0.01 s a frame a panel moves 1280 * 0.01 / 0.25 = 51.2, so the margin of 60 allows for
    // just over one frame.
    EXPECT_NEAR(X(s, 1), 640, 60);  // linear: half way at half time
    RunFor(0.13);
    EXPECT_FLOAT_EQ(X(s, 1), 0);
    EXPECT_EQ(s.PanelsOrder, std::vector<int>{1});
    EXPECT_EQ(s.currentPanelIndex, 1);

    s.BackwardMovement(2);  // never brought forward: it still slides right
    s.BackwardMovement(1);
    RunFor(0.26);
    // Panel 2 was already waiting at 1280 and moved one more width to the right, while panel 1
    // went from 0 back to 1280.
    EXPECT_FLOAT_EQ(X(s, 2), 2560);
    EXPECT_FLOAT_EQ(X(s, 1), 1280);
    EXPECT_TRUE(s.PanelsOrder.empty());
}

TEST_F(SlidingPanelsTest, ClearingPutsThePanelsBackAtOnceOrAfterAWait) {
    PanelManagerWithAnim& s = Make();
    s.ForwardMovement(1);
    s.ForwardMovement(2);
    RunFor(0.1);
    // The wait of 0.5 s starts now, while both slides are still under way. Both panels are still
    // in the order at 0.49 s, and at 0.51 s the order is empty and the panels are back at 1280.
    s.WaitingforReser(0.5f);
    RunFor(0.49);
    EXPECT_EQ(s.PanelsOrder.size(), 2u);
    RunFor(0.02);
    EXPECT_TRUE(s.PanelsOrder.empty());
    EXPECT_EQ(s.currentPanelIndex, 0);
    EXPECT_FLOAT_EQ(X(s, 1), 1280);
    EXPECT_FLOAT_EQ(X(s, 2), 1280);
    RunFor(0.3);  // no slide left running carries them off again
    EXPECT_FLOAT_EQ(X(s, 1), 1280);
}

class AnimationTest : public FrontendTest {};

TEST_F(AnimationTest, APulsingButtonHiddenMidPulseReturnsToItsSizeAndPulsesAgainFromThere) {
    struct Case {
        bool isFlyOut, isfreeBtn;
        Vec3 start, target;
    };
    // One pulse for each look. The fly-out starts below full size, and its z grows from 0.65 to 1
    // while x and y shrink to 0.58.
    for (const Case& c : {Case{false, false, {1, 1, 1}, {1.1f, 1.1f, 1.1f}},
                          Case{false, true, {1, 1, 1}, {0.7f, 0.7f, 0.7f}},
                          Case{true, false, {0.65f, 0.65f, 0.65f}, {0.58f, 0.58f, 1}}}) {
        SCOPED_TRACE(c.isFlyOut ? "fly-out" : c.isfreeBtn ? "free" : "plain");
        GameObject& g = scene().CreateObject("Button");
        // Inactive while the flags are set, since they decide which pulse begins when the button
        // is shown.
        g.SetActive(false);
        auto& b = g.AddComponent<ButtonShakeAnim>();
        b.isFlyOut = c.isFlyOut;
        b.isfreeBtn = c.isfreeBtn;
        g.SetActive(true);
        EXPECT_NE(b.Pid, 0);
        RunFor(1.5);
        ExpectNear(g.transform().localScale(), c.target);
        RunFor(1.5);  // and back
        ExpectNear(g.transform().localScale(), c.start);
        // Leaves the button part way through a 1.5 s swing, so hiding it has something to undo.
        RunFor(0.7);
        g.SetActive(false);
        // Hiding restores full size for the fly-out too, though its pulse starts at 0.65; showing
        // it again puts it back at 0.65.
        ExpectNear(g.transform().localScale(), {1, 1, 1});
        // Time passes while hidden, so a tween still running would move the scale away from 1.
        RunFor(0.5);
        ExpectNear(g.transform().localScale(), {1, 1, 1});
        g.SetActive(true);
        ExpectNear(g.transform().localScale(), c.start);
        RunFor(1.5);
        ExpectNear(g.transform().localScale(), c.target);
        scene().Destroy(g);
        Step();
    }
    // The buttons were destroyed while shown and pulsing, so this also checks that destroying one
    // ends its tween.
    EXPECT_EQ(scene().tweens().liveCount(), 0u);
}

TEST_F(AnimationTest, AnUpgradeModelRocksToItsTargetAndRestsWhenHidden) {
    GameObject& g = scene().CreateObject("Model");
    // Set before the model is shown, because this is the rotation it takes as its start and
    // returns to when hidden.
    g.transform().setLocalEulerAngles({10, 20, 0});
    g.SetActive(false);
    auto& m = g.AddComponent<ThreeDObjectAnim>();
    m.toRotateValue = {10, 60, 15};
    m.animType = ThreeDAnimType::ItemAnimType::drill;
    g.SetActive(true);
    ExpectNear(m.startRotate, {10, 20, 0});
    RunFor(1.5);
    ExpectNear(g.transform().localEulerAngles(), {10, 60, 15});
    RunFor(0.75);
    // Half way through the swing back from (10, 60, 15) to (10, 20, 0): y is 60 - 20 = 40 and z is
    // 7.5.
    ExpectNear(g.transform().localEulerAngles(), {10, 40, 7.5f});
    g.SetActive(false);
    ExpectNear(g.transform().localEulerAngles(), {10, 20, 0});
    RunFor(1);
    ExpectNear(g.transform().localEulerAngles(), {10, 20, 0});
}

TEST_F(AnimationTest, FullScreenHintsFadeInRealTimeAndComeBackWhenHidden) {
    engine::ui::Canvas& canvas = engine::ui::CreateCanvas(scene(), "Canvas", {1280, 720});
    GameObject& g =
        engine::ui::CreateUiObject(scene(), "FullScreenHints", &canvas.transform(), {1280, 720});
    g.SetActive(false);
    auto& anim = g.AddComponent<FullScreenAnim>();
    for (int i = 0; i < 4; ++i) {
        auto& picture = engine::ui::CreateImage(g.transform(), "Hint" + std::to_string(i), {64, 64},
                                                {1, 1, 1, 0.55f});
        anim.pictures[static_cast<std::size_t>(i)] = picture;
    }
    // One picture starts disabled to show that the animation enables it when it is shown.
    anim.pictures[0]->setEnabled(false);

    scene().clock().timeScale = 0;  // the game is paused
    g.SetActive(true);
    EXPECT_TRUE(anim.pictures[0]->enabled());
    RunFor(0);
    // Frames are counted here because RunFor waits for the scene's clock, which stands still at a
    // time scale of 0. The 160 frames make 1.6 s of real time, enough for the whole fade.
    for (int i = 0; i < 160; ++i) scene().Step(0.01);
    for (const auto& p : anim.pictures) EXPECT_FLOAT_EQ(p->color.a, 0);
    scene().clock().timeScale = 1;

    // Hidden half way through a second fade: back to white at 0.55 for good.
    g.SetActive(false);
    g.SetActive(true);
    RunFor(0.75);
    g.SetActive(false);
    // Longer than a full fade, so one that was still running would have changed the colours by
    // now.
    RunFor(2);
    for (const auto& p : anim.pictures) {
        EXPECT_FLOAT_EQ(p->color.a, 0.55f);
        EXPECT_FLOAT_EQ(p->color.r, 1);
    }
}

// No frame is stepped, so the tip has to be chosen and its text filled in during SetActive itself.
// If the four tips are equally likely, 60 showings miss one of them with a chance of about 4 *
// 0.75^60, roughly one in eight million.
TEST_F(AnimationTest, ALoadingScreenShowsOneOfTheFourTipsEachTime) {
    GameObject& g = scene().CreateObject("Loading");
    g.SetActive(false);
    auto& tips = g.AddComponent<LoadingTips>();
    GameObject& text = engine::ui::CreateUiObject(scene(), "Tip", &g.transform(), {400, 80});
    text.AddComponent<engine::ui::Text>();
    tips.tipTxt = text.AddComponent<engine::ui::LocalizedText>();
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        g.SetActive(true);
        seen.insert(tips.tipTxt->term());
        EXPECT_FALSE(text.GetComponent<engine::ui::Text>()->text.empty());
        g.SetActive(false);
    }
    // Comparing the whole set also fails on a term outside these four.
    EXPECT_EQ(seen, (std::set<std::string>{"tip1", "tip2", "tip3", "tip4"}));
}

}  // namespace
