/*
 * Drives toggles with pointer clicks and through their setters, in a group and alone, and compares
 * their state with a log of change events. SetUp builds a fresh row for each test but does not
 * step the scene. The group's start therefore runs at a test's first Step, and settings that
 * should affect it must be made before that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {
namespace {

using testing::UiFixture;

class ToggleTest : public ::testing::Test, public UiFixture {
  protected:
    // Three level toggles in a row, each logging its changes.
    void SetUp() override {
        // The row sits at the screen's origin, so positions inside it are also screen pixels:
        // toggles[2] covers x 400 to 500, and At(2) presses at x 420, y 20.
        GameObject& row = Box("Row", {0, 0, 600, 100});
        group = &row.AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Toggle& t = CreateToggle(row.transform(), "Level" + std::to_string(i + 1), "",
                                     {100, 40}, group);
            FixtureLikePlace(t, i);
            t.onValueChanged.AddListener([this, i](bool on) {
                log.push_back(std::to_string(i + 1) + (on ? " on" : " off"));
            });
            toggles.push_back(&t);
        }
    }
    static void FixtureLikePlace(Toggle& t, int i) {
        UiFixture::Place(*RectOf(t.gameObject()), {i * 200.f, 0, 100, 40});
    }
    Vec2 At(int i) const { return {i * 200.f + 20, 20}; }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    scene.Step(0.02);  // the group's start switches the first one on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"1 on"}));

    log.clear();
    Click(At(2));
    EXPECT_EQ(log, (std::vector<std::string>{"1 off", "3 on"})) << "the others go off first";
    Click(At(2));  // clicking the one that is on leaves it on
    // Refused, because this is the last toggle on and allowSwitchOff is false. The log keeps just
    // the two entries of the first click.
    toggles[2]->setIsOn(false);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    EXPECT_EQ(log.size(), 2u) << "no change, no event";

    // The shop's reset of a row: all off, then level 1 on.
    log.clear();
    // Switches the last one off even though allowSwitchOff is false, which setIsOn(false) could
    // not do above.
    group->SetAllTogglesOff();
    toggles[0]->setIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"3 off", "1 on"}));
    EXPECT_FALSE(group->allowSwitchOff);
}

TEST_F(ToggleTest, AllowSwitchOffLetsTheLastOneGo) {
    // Must come before the first Step, or the group's start would switch the first toggle on.
    group->allowSwitchOff = true;
    scene.Step(0.02);
    EXPECT_FALSE(group->AnyTogglesOn());
    Click(At(1));
    Click(At(1));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"2 on", "2 off"}));
}

TEST_F(ToggleTest, HiddenOrDisabledTogglesDoNotCount) {
    scene.Step(0.02);
    toggles[1]->interactable = false;
    Click(At(1));
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[1]->isOn());

    // A hidden toggle leaves the group: switching it on turns nobody off.
    toggles[2]->gameObject().SetActive(false);
    toggles[2]->setIsOn(true);
    EXPECT_TRUE(toggles[0]->isOn());
    // Only the hidden toggle has left; toggles[1] cannot be clicked but remains a member.
    EXPECT_EQ(group->toggles().size(), 2u);
}

TEST_F(ToggleTest, AToggleAloneFlipsAndShowsItsMark) {
    Toggle& sound = CreateToggle(canvas->transform(), "Sound", "Sound", {100, 40});
    UiFixture::Place(*RectOf(sound.gameObject()), {0, 500, 100, 40});
    Graphic* mark = sound.graphic.get();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->tint().a, 0);
    Click({20, 520});
    EXPECT_TRUE(sound.isOn());
    EXPECT_EQ(mark->tint().a, 1);
    // Skips the listeners, yet the mark must still follow the new state.
    sound.SetIsOnWithoutNotify(false);
    EXPECT_EQ(mark->tint().a, 0);
}

}  // namespace
}  // namespace engine::ui
