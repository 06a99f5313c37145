/*
 * Checks moving a focus between controls with direction keys and pressing the focused one. The
 * fixture lays out buttons at known places, and the tests compare the name of the focused button
 * after each move with the expected neighbour. The focus is hidden at first, is shown by the first
 * key and is hidden again by the pointer. A scope can confine it to one panel for a while, and an
 * edited text field keeps the keys for itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/Selectable.h"

namespace engine::ui::testing {
namespace {

using Dir = KeyFocus::Direction;

// A panel of buttons, by their top-left pixel:
//
//   x close (corner, 20,20)
//   a (100,100)   b (400,100)   off (700,100, not interactable)
//   c (100,300)                  d (700,500)
class KeyFocusTest : public ::testing::Test, public UiFixture {
  protected:
    KeyFocusTest() {
        // Made first and nearest the corner, it would be the natural first choice; focusLast lets
        // "a" take the first focus instead.
        Make("close", {20, 20, 56, 56}).focusLast = true;
        for (const auto& [name, at] : {std::pair{"a", Vec2{100, 100}},
                                       {"b", {400, 100}},
                                       {"off", {700, 100}},
                                       {"c", {100, 300}},
                                       {"d", {700, 500}}})
            Make(name, {at.x, at.y, 200, 80});
        Find("off").interactable = false;
    }
    // `r` in pixels from the top-left corner of `parent` (the canvas by default).
    Button& Make(const std::string& name, Rect r, Transform* parent = nullptr) {
        Button& b = CreateButton(parent ? *parent : canvas->transform(), name, name, name,
                                 {r.width, r.height});
        Place(*RectOf(b.gameObject()), r);
        b.onClick.AddListener([this, name] { clicked += name; });
        return b;
    }
    // The name must belong to an object with a Button, as neither lookup is checked.
    Button& Find(const std::string& name) {
        return *scene.FindByName(name)->GetComponent<Button>();
    }
    // An empty string stands for no visible focus.
    std::string Focused() {
        const Selectable* s = focus().Current();
        return s ? s->handler : "";
    }
    KeyFocus& focus() { return ui.keyFocus(); }
    std::string clicked;
};

TEST_F(KeyFocusTest, TheFirstKeyShowsTheFocusOnTheFirstControlAndTheNextMoveIt) {
    EXPECT_EQ(Focused(), "") << "hidden until a key";
    EXPECT_FALSE(focus().Press());
    EXPECT_EQ(clicked, "") << "a first Enter only shows the focus";
    EXPECT_EQ(Focused(), "a") << "the corner cross is passed over";

    const struct {
        Dir d;
        const char* to;
    } moves[] = {{Dir::Right, "b"}, {Dir::Right, "d"},  // past the one that cannot be pressed
                 {Dir::Down, "d"},                      // nothing below: it stays
                 {Dir::Left, "c"},  {Dir::Up, "a"},    {Dir::Up, "close"}, {Dir::Down, "a"}};
    // Each step starts where the last one ended, so the order of the table matters. Right from b
    // skips the disabled button and settles on d, although d lies 400 pixels lower. Up from a
    // still reaches the corner cross: focusLast affects the first choice, not the moves.
    for (const auto& m : moves) {
        focus().Move(m.d);
        EXPECT_EQ(Focused(), m.to);
    }
    EXPECT_TRUE(focus().Press());
    EXPECT_EQ(clicked, "a");

    FakeDrawContext dc;
    ui.Draw(dc);
    // The frame around the focused control is drawn with fills, so hiding it must lower their
    // number. The click at (50, 650) lands on no button.
    const std::size_t withFrame = dc.Of("fill").size();
    Click({50, 650});  // the pointer hides it
    FakeDrawContext after;
    ui.Draw(after);
    EXPECT_GT(withFrame, after.Of("fill").size());
    EXPECT_EQ(Focused(), "");
}

TEST_F(KeyFocusTest, ClosingAPanelGivesTheFocusBackAndTypingLeavesItAlone) {
    focus().Move(Dir::Down);
    // The first Down merely shows the focus on a; this one moves it to c.
    focus().Move(Dir::Down);
    ASSERT_EQ(Focused(), "c");
    GameObject& panel = Box("panel", {300, 200, 600, 300});
    Make("ok", {100, 100, 200, 80}, &panel.transform());
    // Setting the scope moves the focus inside the panel at once, with no key pressed.
    focus().SetScope(panel.id());
    EXPECT_EQ(Focused(), "ok");
    panel.SetActive(false);
    // With the scope lifted, the focus returns to c, where it was before the panel opened, and not
    // to the first control.
    focus().SetScope({});
    EXPECT_EQ(Focused(), "c");

    InputField& field = CreateInputField(canvas->transform(), "name", "", {0, 0});
    Place(*RectOf(field.gameObject()), {100, 600, 300, 40});
    Click({150, 620});
    focus().Show();
    focus().Move(Dir::Up);  // the W typed into the field
    // The edited field has the keys, so even a focus asked for with Show presses nothing.
    EXPECT_FALSE(focus().Press());
    EXPECT_EQ(clicked, "");
}

}  // namespace
}  // namespace engine::ui::testing
