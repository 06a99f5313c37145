/*
 * Sends presses, moves and releases to a UiSystem and checks which control reacts, then draws into
 * a recording context to check order, tint and coverage. Buttons add their clicks to a list in the
 * fixture, while pointer handlers write to a log owned by the test. Input and drawing both respect
 * the sorting order of canvases, and among overlapping siblings the later one gets the press.
 * Positions given to a box are relative to its parent, so they equal screen pixels only when that
 * parent starts at the top left corner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {

using testing::UiFixture;

// Records presses and releases, as the game's direction buttons use them.
class PressRecorder : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    // Not owned. A test must set it before the first press, since both handlers write straight
    // through it.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData& e) override {
        log->push_back("down " + gameObject().name() + " " + std::to_string(e.pointerId));
    }
    void OnPointerUp(const PointerEventData&) override {
        log->push_back("up " + gameObject().name());
    }
};

// The leading colons matter: inside engine::ui, plain "testing" finds the test kit's namespace
// instead of GoogleTest's.
class UiSystemTest : public ::testing::Test, public UiFixture {
  protected:
    Button& MakeButton(const std::string& name, Rect r, Transform* parent = nullptr) {
        GameObject& g = Box(name, r, parent);
        auto& image = g.AddComponent<Image>();
        auto& b = g.AddComponent<Button>();
        b.targetGraphic = &image;
        // The key that LocateControl and FindControl search by, so "NewGame" is found as
        // "NewGameClick"; the click list holds the bare name.
        b.handler = name + "Click";
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(UiSystemTest, TheFrontMostControlGetsTheClick) {
    // Later siblings lie over earlier ones; a higher sorting order over a lower one.
    MakeButton("Back", {100, 100, 200, 100});
    MakeButton("Front", {150, 120, 200, 100});
    // This point lies in both buttons, the next one only in Back, which starts 50 pixels further
    // left.
    Click({160, 130});
    Click({110, 110});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Back"}));

    clicks.clear();
    Canvas& popups = MakeCanvas("Popups", 5);
    GameObject& cover = Box("Cover", {0, 0, 1280, 720}, &popups.transform());
    // The image makes the cover a target, so it swallows the press at {160, 130} although it has
    // no click handler of its own.
    cover.AddComponent<Image>();
    MakeButton("Ok", {600, 300, 80, 40}, &cover.transform());
    Click({160, 130});
    Click({620, 310});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));

    // Sorting order can change at any time; the next press already uses the new one.
    popups.sortingOrder = -1;  // now behind the main canvas
    Click({160, 130});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Front"}));
}

TEST_F(UiSystemTest, ADisabledControlTakesThePressAndIgnoresIt) {
    MakeButton("Behind", {100, 100, 300, 300});
    Button& buy = MakeButton("Buy", {150, 150, 100, 50});
    buy.interactable = false;
    Click({160, 160});
    EXPECT_TRUE(clicks.empty()) << "the click must not fall through to Behind";

    buy.interactable = true;
    GameObject& panel = Box("Panel", {120, 120, 200, 200});
    auto& group = panel.AddComponent<CanvasGroup>();
    group.interactable = false;
    // Placed from the panel's corner, so it covers 130 to 180 on screen both ways. The press at
    // {140, 140} is inside it and misses Buy, which starts at 150, but Behind lies underneath and
    // would log a click if the press fell through.
    MakeButton("InPanel", {10, 10, 50, 50}, &panel.transform());
    Click({140, 140});
    EXPECT_TRUE(clicks.empty());

    // Turned back on, the same press reaches it.
    group.interactable = true;
    Click({140, 140});
    EXPECT_EQ(clicks, (std::vector<std::string>{"InPanel"}));
}

// Three objects lie exactly over Behind, each out of reach for a different reason: its image is no
// raycast target, it is inactive, or its group lets rays pass. A press must get through all of
// them.
TEST_F(UiSystemTest, SkipsWhatCannotBeHit) {
    MakeButton("Behind", {100, 100, 300, 300});
    GameObject& glass = Box("Glass", {100, 100, 300, 300});
    glass.AddComponent<Image>().raycastTarget = false;
    Button& hidden = MakeButton("Hidden", {100, 100, 300, 300});
    hidden.gameObject().SetActive(false);
    GameObject& ghost = Box("Ghost", {100, 100, 300, 300});
    ghost.AddComponent<Image>();
    ghost.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Click({200, 200});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Behind"}));
    // No control lies here, and the canvas itself does not count as a hit.
    EXPECT_EQ(ui.Raycast({50, 50}), nullptr);
}

TEST_F(UiSystemTest, AClickNeedsTheReleaseOnTheSameControl) {
    MakeButton("A", {0, 0, 100, 100});
    MakeButton("B", {200, 0, 100, 100});
    ui.PointerDown(0, {50, 50});
    // Pressed on A and released on B, so neither is clicked.
    ui.PointerUp(0, {250, 50});
    ui.PointerDown(0, {250, 50});
    // Leaving the button does not cancel the press; only the place of the release decides.
    ui.PointerMove(0, {40, 50});
    ui.PointerMove(0, {250, 50});  // back over it before letting go
    ui.PointerUp(0, {250, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

TEST_F(UiSystemTest, PressAndReleaseReachAPointerHandler) {
    std::vector<std::string> log;
    GameObject& down = Box("Down", {0, 600, 100, 100});
    down.AddComponent<Image>();
    down.AddComponent<PressRecorder>().log = &log;
    GameObject& arrow = Box("Arrow", {10, 610, 40, 40}, &down.transform());
    arrow.AddComponent<Image>();  // a picture on the button: the press goes up to the handler

    ui.PointerDown(1, {20, 620});
    ui.PointerMove(1, {500, 300});  // slides off the button
    // The release goes to the handler that took the press, not to whatever is under the pointer
    // now. A held button thus learns that it was let go, where a click would be lost.
    ui.PointerUp(1, {500, 300});
    ui.PointerUp(1, {500, 300});  // a second release of the same pointer is nothing
    EXPECT_EQ(log, (std::vector<std::string>{"down Down 1", "up Down"}));
}

TEST_F(UiSystemTest, TwoPointersAreTrackedApart) {
    std::vector<std::string> log;
    for (auto [name, x] : {std::pair{"Left", 0.f}, std::pair{"Right", 200.f}}) {
        GameObject& g = Box(name, {x, 0, 100, 100});
        g.AddComponent<Image>();
        g.AddComponent<PressRecorder>().log = &log;
    }
    ui.PointerDown(1, {50, 50});
    ui.PointerDown(2, {250, 50});
    ui.PointerUp(1, {50, 50});
    ui.PointerUp(2, {250, 50});
    EXPECT_EQ(log,
              (std::vector<std::string>{"down Left 1", "down Right 2", "up Left", "up Right"}));

    // A lost release: the next press of that pointer lets go first; losing
    // the window's focus lets go of everything.
    log.clear();
    ui.PointerDown(1, {50, 50});
    // Pointer 1 is still held on Left, so Left must get its release before Right gets the press.
    ui.PointerDown(1, {250, 50});
    ui.ReleaseAllPointers();
    // ReleaseAllPointers has already let go of Right, so this late release must add no second "up
    // Right".
    ui.PointerUp(1, {250, 50});
    EXPECT_EQ(log,
              (std::vector<std::string>{"down Left 1", "up Left", "down Right 1", "up Right"}));
}

TEST_F(UiSystemTest, ScriptsFindControlsThatAPlayerCouldPress) {
    Button& start = MakeButton("NewGame", {500, 300, 200, 60});
    MakeButton("Load", {500, 400, 200, 60}).interactable = false;
    std::string why;
    auto at = ui.LocateControl("NewGameClick", why);
    ASSERT_TRUE(at) << why;
    // The centre of the button: 500 + 200 / 2 across and 300 + 60 / 2 down.
    EXPECT_FLOAT_EQ(at->x, 600);
    EXPECT_FLOAT_EQ(at->y, 330);
    EXPECT_TRUE(ui.IsFrontMostAt(start, *at));

    EXPECT_FALSE(ui.LocateControl("LoadClick", why));
    EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
    EXPECT_FALSE(ui.LocateControl("NoSuchClick", why));
    EXPECT_NE(why.find("no control"), std::string::npos) << why;

    // A pop-up over the button: it is found but a press would not reach it.
    GameObject& popup = Box("MessagePopUp", {400, 250, 400, 200});
    popup.AddComponent<Image>();
    // FindControl ignores what lies on top, whereas LocateControl also requires the control to be
    // front-most and names the object in the way.
    ASSERT_TRUE(ui.FindControl("NewGameClick"));
    EXPECT_FALSE(ui.IsFrontMostAt(start, *at));
    EXPECT_FALSE(ui.LocateControl("NewGameClick", why));
    EXPECT_NE(why.find("MessagePopUp"), std::string::npos) << why;

    // Slid off the screen, as the pop-ups rest when hidden.
    popup.SetActive(false);
    // Y grows upwards from the parent's top edge here, so 1050 puts the whole button above the
    // screen. The pop-up is hidden first so that the position alone explains the failure.
    RectOf(start.gameObject())->anchoredPosition.y = 1050;
    EXPECT_FALSE(ui.FindControl("NewGameClick"));
}

TEST_F(UiSystemTest, DrawsCanvasesInSortingOrderAndFadesGroups) {
    // Created before the main canvas gets its boxes, yet drawn last, because its order 3 is above
    // the main canvas's 0.
    Canvas& top = MakeCanvas("Top", 3);
    GameObject& over = Box("Over", {0, 0, 10, 10}, &top.transform());
    over.AddComponent<Image>().sprite = "over";
    GameObject& panel = Box("Panel", {0, 0, 100, 100});
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = Box("Inner", {0, 0, 50, 50}, &panel.transform());
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& image = inner.AddComponent<Image>();
    image.sprite = "under";
    image.color.a = 0.8f;
    GameObject& gone = Box("Gone", {0, 0, 10, 10});
    gone.AddComponent<Image>().sprite = "gone";
    gone.AddComponent<CanvasGroup>().alpha = 0;

    testing::FakeDrawContext dc;
    ui.Draw(dc);
    const auto images = dc.Of("image");
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].name, "under");
    // The alphas of the image and of both groups around it multiply: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(images[0].color.a, 0.2f);
    EXPECT_EQ(images[1].name, "over");
}

TEST_F(UiSystemTest, ButtonStatesTintItsGraphic) {
    Button& b = MakeButton("Buy", {0, 0, 100, 100});
    auto* image = b.gameObject().GetComponent<Image>();
    testing::FakeDrawContext dc;
    ui.PointerDown(0, {10, 10});
    ui.Draw(dc);
    // The context keeps the calls of each Draw, so back() picks the newest. The image's own colour
    // is white, which leaves the state's colour unchanged.
    EXPECT_EQ(dc.Of("image").back().color, b.colors.pressedColor);
    ui.PointerUp(0, {10, 10});
    b.interactable = false;
    ui.Draw(dc);
    EXPECT_EQ(dc.Of("image").back().color, b.colors.disabledColor);
    EXPECT_EQ(image->color, (Color{1, 1, 1, 1})) << "the tint leaves the colour the game set";
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

// A plain, opaque panel over the whole screen (a loading screen) covers what
// is drawn before it: that is drawn covered, the panel and what lies on it
// are not. A panel that lets anything of it through is no cover.
TEST_F(UiSystemTest, AnOpaquePanelOverTheScreenCoversWhatIsDrawnBeforeIt) {
    Box("Menu", {100, 100, 200, 50}).AddComponent<Image>().sprite = "menu";
    Canvas& loading = MakeCanvas("Loading", 5);
    GameObject& panel = Box("Panel", {0, 0, 1280, 720}, &loading.transform());
    auto& cover = panel.AddComponent<Image>();
    cover.color = {0.1f, 0.1f, 0.1f, 1};
    // Left at full strength for now; the "fading" case below lowers its alpha.
    auto& fade = panel.AddComponent<CanvasGroup>();
    Box("Bar", {400, 400, 400, 20}, &panel.transform()).AddComponent<Image>().sprite = "bar";

    EXPECT_TRUE(ui.CoversScreen());
    testing::FakeDrawContext dc;
    ui.Draw(dc);
    ASSERT_EQ(dc.calls.size(), 3u);
    EXPECT_EQ(dc.calls[0].name, "menu");
    EXPECT_TRUE(dc.calls[0].covered);
    EXPECT_EQ(dc.calls[1].name, "");  // the panel, a plain rectangle
    EXPECT_FALSE(dc.calls[1].covered);
    EXPECT_EQ(dc.calls[2].name, "bar");
    EXPECT_FALSE(dc.calls[2].covered);
    EXPECT_FALSE(dc.covered) << "the next drawing is seen";
    // With the frame's time for covered work spent, only the cover and what
    // lies on it are drawn.
    testing::FakeDrawContext late;
    // The fake reports the time as spent only while covered drawing is on, so the menu is dropped
    // and the panel and bar still appear.
    late.spent = true;
    ui.Draw(late);
    ASSERT_EQ(late.calls.size(), 2u);
    EXPECT_EQ(late.calls[0].name, "");
    EXPECT_EQ(late.calls[1].name, "bar");

    // Each case breaks one condition for being a cover, and undo restores it so that the next case
    // starts from a valid cover again.
    struct Case {
        const char* what;
        std::function<void()> make, undo;
    };
    const Case cases[] = {
        {"see-through", [&] { cover.color.a = 0.9f; }, [&] { cover.color.a = 1; }},
        {"fading", [&] { fade.alpha = 0.95f; }, [&] { fade.alpha = 1; }},
        {"a picture", [&] { cover.sprite = "backdrop"; }, [&] { cover.sprite.clear(); }},
        {"short of the screen",
         [&] {
             // Leaves a strip 20 pixels high at the bottom where the menu's canvas could show.
             Place(*panel.GetComponent<RectTransform>(), {0, 0, 1280, 700});
         },
         [&] {
             Place(*panel.GetComponent<RectTransform>(), {0, 0, 1280, 720});
         }},
        {"hidden", [&] { panel.SetActive(false); }, [&] { panel.SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_FALSE(ui.CoversScreen());
        testing::FakeDrawContext seen;
        ui.Draw(seen);
        for (const auto& call : seen.calls) EXPECT_FALSE(call.covered) << call.name;
        c.undo();
        // Proves that undo worked, so a failure in a later case is not left over from this one.
        EXPECT_TRUE(ui.CoversScreen());
    }
}

}  // namespace
}  // namespace engine::ui
