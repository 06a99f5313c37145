// The on-screen direction controls in the shipped game: each layout of the
// settings shows its own controls and nothing else, a press on a direction
// moves the vehicle one tile with one press and one release however the
// pointer leaves, the pause menu's settings act on the running game, and
// vibration rumbles the gamepad.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Host.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "frontend/SelectGame.h"
#include "hud/GuiManage.h"
#include "support/SaveMaker.h"
#include "support/ScreenshotHost.h"
#include "support/ShippedGame.h"
#include "vehicle/PlayerMovement.h"

using testsupport::SaveMaker;
using testsupport::ShippedGame;

namespace {

// What a layout shows, in the order of Layouts().
struct Shown {
    // The brace lists in Layouts() and in the cases below fill these by position, so {false, true,
    // false, false, false, false} is pad1 alone and an empty Shown{} means nothing is shown. All
    // six are bools, so swapping two fields would still compile while changing what each case
    // expects.
    bool pad0, pad1, dividedPad0, dividedPad1, full, divided;
};

// Reads the live objects of the running game through GuiManage::instance, so a game has to be
// started before this is called.
Shown Layouts() {
    const GuiManage& gui = *GuiManage::instance;
    // An id that finds no object counts as hidden, so a missing control shows up as a failed
    // comparison and not as a crash of the test.
    const auto on = [&](engine::ObjectId id) {
        const engine::GameObject* g = gui.scene().Find(id);
        return g && g->activeInHierarchy();
    };
    return {on(gui.playerController[0]),     on(gui.playerController[1]),
            on(gui.divideControllerSide[0]), on(gui.divideControllerSide[1]),
            on(gui.fullScreenControll),      on(gui.divideScreenControll)};
}

// A field added to Shown has to be compared here too, or a difference in it would pass unnoticed.
bool operator==(const Shown& a, const Shown& b) {
    return a.pad0 == b.pad0 && a.pad1 == b.pad1 && a.dividedPad0 == b.dividedPad0 &&
           a.dividedPad1 == b.dividedPad1 && a.full == b.full && a.divided == b.divided;
}

// GoogleTest prints both sides of a failed EXPECT_EQ with this. The bools come out as digits, so
// the standard pad reads "pads 10 divided pads 00 full 0 divided 0".
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "pads " << s.pad0 << s.pad1 << " divided pads " << s.dividedPad0 << s.dividedPad1
               << " full " << s.full << " divided " << s.divided;
}

// The usual order in a test is Settings() to fill the store, Play() to start a game that reads it,
// then At() or TapDown() to press what is on the screen.
class ControlsTest : public ::testing::Test {
  protected:
    // The stored control settings.
    void Settings(int type, int pad, int padSwitch = 0) {
        // Type 0 is a single pad, 1 the full-screen areas and 2 the divided controls; `pad` picks
        // one of the two pads of types 0 and 2; padSwitch 1 takes all of them off the screen. The
        // values have to be stored before the game starts for the layout to come up with them.
        game.prefs().SetInt("ControllerType", type);
        game.prefs().SetInt("Controller", pad);
        game.prefs().SetInt("ControllerTypeSet", padSwitch);
    }

    ::testing::AssertionResult Play() {
        // The failed result is handed on as it is, so the caller's ASSERT_TRUE prints what went
        // wrong in starting the game.
        if (auto started = game.NewGame(); !started) return started;
        return Settle();
    }

    // The day's calendar comes down a moment after the start: its coins are
    // taken and the messages closed.
    ::testing::AssertionResult Settle() {
        // Polls the dumped state, with 5 as the limit, so the test goes on as soon as the calendar
        // is up.
        if (!game.RunUntil([this] { return game.Dump()["dailyReward"]["shown"] == true; }, 5))
            return ::testing::AssertionFailure() << "no daily calendar";
        game.RunSeconds(1.5);  // and the welcome over it, which this player skips
        // The welcome is skipped if it is the panel in front; without it the messages are closed
        // straight away. A click that fails is returned at once, so the report names the click and
        // not some later step.
        if (game.Dump()["panel"] == "welcome") {
            if (auto skipped = game.Click("SkipTutorial"); !skipped) return skipped;
            game.RunSeconds(1);
        }
        return game.CloseMessages();
    }

    // The pixel of the direction control named `handler`, as a player sees it.
    engine::Vec2 At(const std::string& handler) {
        // GoogleTest's ASSERT macros return void and cannot be used in a function with a result. A
        // control that is not found is therefore recorded as a failure with its reason, and the
        // test goes on with the point (0, 0).
        std::string why;
        const auto at = game.ui().LocateControl(handler, why);
        EXPECT_TRUE(at) << handler << ": " << why;
        return at.value_or(engine::Vec2{});
    }

    // Keeps the clips of the engine's source alone, in the order they were played, so button
    // clicks and music do not disturb a comparison. Clear the record first to see just what one
    // press caused.
    std::vector<std::string> EngineSounds() {
        std::vector<std::string> out;
        for (const engine::PlayRecord& r : game.audio().played())
            if (r.source == "playerEngineSource") out.push_back(r.clip);
        return out;
    }

    // Presses the control, holds it for a frame, lets go: one tile down.
    void TapDown() {
        // The position is looked up once and used for both events, so the pointer lifts exactly
        // where it went down. The frame in between lets the game see the press, and the two
        // seconds let the move finish before the caller reads the row.
        const engine::Vec2 at = At("DownClick");
        engine::input().PointerDown(0, at);
        game.RunFrames(1);
        engine::input().PointerUp(0, at);
        game.RunSeconds(2);
    }

    // The screen as the window draws it at the two sizes people play at.
    void Shot(const std::string& name) {
        // Each size gets its own host. The UI is set to the size of the picture before the shot
        // and back to 1280x720 after it, so that later presses are located on the usual screen.
        for (const engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{800, 600}}) {
            std::string error;
            const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
            auto host = OpenScreenshotHost([this](engine::DrawContext& d) { game.ui().Draw(d); },
                                           error, true, w, h);
            // This comes before SetScreen, so leaving here on a failure keeps the usual screen
            // size.
            ASSERT_TRUE(host) << error;
            game.ui().SetScreen(size);
            // The size is part of the name, as in moltrax-controls-pause-800x600.png, so the
            // second picture does not overwrite the first.
            const std::string file = "moltrax-controls-" + name + "-" + std::to_string(w) + "x" +
                                     std::to_string(h) + ".png";
            EXPECT_TRUE(host->Screenshot(game.scene(), ShotDir() / file, error)) << error;
            // The hook refers to this fixture's game, so it is taken off once the picture is made.
            host->SetUiDrawHook(nullptr);
            game.ui().SetScreen({1280, 720});
        }
    }

    // GoogleTest builds a new fixture for each test, so settings and progress do not carry over
    // from one test to the next.
    ShippedGame game;
};

struct LayoutCase {
    // Becomes the last part of the test's name, so it has to be unique within its suite and made
    // of letters and digits.
    const char* name;
    int type, pad, padSwitch;
    Shown shown;
};

class LayoutTest : public ControlsTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, ShowsItsControlsAndItsDownDrillsOneTile) {
    const LayoutCase& c = GetParam();
    Settings(c.type, c.pad, c.padSwitch);
    ASSERT_TRUE(Play());
    EXPECT_EQ(Layouts(), c.shown);
    // Checks the four directions one by one: the full-screen case expects three of them, without
    // UpClick, the switched-off case expects none, and the other cases expect all four.
    for (const char* handler : {"UpClick", "DownClick", "LeftClick", "RightClick"}) {
        // On the surface the full-screen area's up zone is off: there is no up.
        const bool expected =
            c.padSwitch == 0 && !(c.type == 1 && std::string(handler) == "UpClick");
        EXPECT_EQ(game.Shows(handler), expected) << handler;
    }
    // With the pad switched off there is no control to tap, and At() would report a failure.
    if (c.padSwitch == 1) return;
    TapDown();
    // The vehicle starts on the surface at row -1, so one tile down is row 0. A press that counted
    // twice would end at row 1, and one that went to the wrong direction would change the column.
    EXPECT_EQ(game.Dump()["row"], 0);
    EXPECT_EQ(game.Dump()["col"], SaveMaker().startColumn());
    EXPECT_FALSE(PlayerMovement::isDown);
}

// A row reads name, type, pad, padSwitch, then what is shown. DividedOtherSide, for example, is
// type 2 with pad 1 and expects dividedPad1 together with the divided screen.
INSTANTIATE_TEST_SUITE_P(
    EachSetting, LayoutTest,
    ::testing::Values(
        LayoutCase{"StandardPad", 0, 0, 0, {true, false, false, false, false, false}},
        LayoutCase{"ThumbPad", 0, 1, 0, {false, true, false, false, false, false}},
        // Full screen takes no pad, whichever is chosen.
        LayoutCase{"FullScreen", 1, 1, 0, {false, false, false, false, true, false}},
        LayoutCase{"Divided", 2, 0, 0, {false, false, true, false, false, true}},
        LayoutCase{"DividedOtherSide", 2, 1, 0, {false, false, false, true, false, true}},
        LayoutCase{"PadSwitchedOff", 0, 0, 1, {false, false, false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, AHoldSlidOffTheButtonPressesOnceAndReleasesOnce) {
    Settings(0, 0);
    ASSERT_TRUE(Play());
    // Drops the sounds of the start, so that the list below holds those of this one press.
    game.audio().ClearRecord();
    const engine::Vec2 at = At("DownClick");
    engine::input().PointerDown(0, at);
    game.RunFrames(1);
    // The finger slides off the pad, over the mine, and lifts there.
    engine::input().PointerMove(0, {640, 200});
    // The move needs a frame to take effect before isDown is read.
    game.RunFrames(1);
    EXPECT_TRUE(PlayerMovement::isDown) << "sliding off is not letting go";
    engine::input().PointerUp(0, {640, 200});
    game.RunSeconds(2);
    EXPECT_FALSE(PlayerMovement::isDown);
    // One press gives one motion clip and one release gives one idle clip. If leaving the button
    // counted as a release, or lifting elsewhere as a second one, the list would be longer or in
    // another order.
    EXPECT_EQ(EngineSounds(),
              (std::vector<std::string>{"moltraxEngineMotion", "moltraxEngineIdle"}));
    EXPECT_EQ(game.Dump()["row"], 0);
}

TEST_F(ControlsTest, OnePointerAtATimeWhilePlaying) {
    Settings(0, 1);  // the thumb pad: left and right at one side, up and down at the other
    ASSERT_TRUE(Play());
    EXPECT_FALSE(engine::input().multiTouchEnabled());
    // The first finger holds Down while the second lands on Left, both before a frame runs. The
    // first one down is the one the game follows.
    engine::input().PointerDown(1, At("DownClick"));
    engine::input().PointerDown(2, At("LeftClick"));
    game.RunFrames(1);
    EXPECT_TRUE(PlayerMovement::isDown);
    EXPECT_FALSE(PlayerMovement::isLeft) << "a second finger is not followed";
    // The ignored finger lifts first, while the other is still holding. The row and column below
    // show that Down drove its one tile and Left did nothing.
    engine::input().PointerUp(2, At("LeftClick"));
    engine::input().PointerUp(1, At("DownClick"));
    game.RunSeconds(2);
    EXPECT_EQ(game.Dump()["row"], 0);
    EXPECT_EQ(game.Dump()["col"], SaveMaker().startColumn());
}

TEST_F(ControlsTest, FullScreenUpZoneFollowsTheDepth) {
    Settings(1, 0);
    ASSERT_TRUE(Play());
    GuiManage& gui = *GuiManage::instance;
    EXPECT_FALSE(gui.TopControllerImageEnabled());
    TapDown();
    EXPECT_TRUE(gui.TopControllerImageEnabled()) << "below the surface the vehicle can go up";
    // Has to be looked up after TapDown(): on the surface the up zone is off and could not be
    // located.
    const engine::Vec2 up = At("UpClick");
    engine::input().PointerDown(0, up);
    game.RunFrames(1);
    engine::input().PointerUp(0, up);
    game.RunSeconds(3);
    // Up from row 0 leads back to row -1, the surface, where the zone goes off again.
    EXPECT_EQ(game.Dump()["row"], -1);
    EXPECT_FALSE(gui.TopControllerImageEnabled()) << "back on the surface";
}

TEST_F(ControlsTest, ThePadSwitchedOffAndOnAgainKeepsTheFullScreenUpZoneFollowingTheDepth) {
    Settings(1, 0);
    ASSERT_TRUE(Play());
    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("ControllerTypeSet"));
    // The first click switches the pad off and hides everything; the second brings back the
    // full-screen layout, since ControllerType is still 1.
    EXPECT_EQ(Layouts(), (Shown{}));
    ASSERT_TRUE(game.Click("ControllerTypeSet"));
    EXPECT_EQ(Layouts(), (Shown{false, false, false, false, true, false}));
    ASSERT_TRUE(game.Click("ResumeClick"));
    game.RunSeconds(2);
    // The zone was hidden and shown again while the vehicle stood on the surface, so this move
    // tests that it still reacts to a change of depth afterwards.
    TapDown();
    EXPECT_TRUE(GuiManage::instance->TopControllerImageEnabled());
}

TEST_F(ControlsTest, TheOsmiumInTheMineIsTappedThroughTheTouchAreas) {
    Settings(1, 0);  // full screen: its zones lie over the whole mine
    game.prefs().SetInt("GamePopShow", 1);
    game.prefs().SetInt("FirstTimeGame", 1);
    SaveMaker save;
    constexpr int kOsmium = 5;
    // Row 0 in the start column is the tile right under the vehicle, so a single TapDown() reaches
    // the osmium.
    save.Tile(0, save.startColumn(), kOsmium, 1).Upgrades(0, 0, 1, 0, 0, 0);
    ASSERT_TRUE(game.LoadGame(save));
    game.RunSeconds(3);
    ASSERT_TRUE(game.CloseMessages());
    TapDown();
    ASSERT_TRUE(game.CloseMessages());  // the first osmium's message
    ASSERT_TRUE(game.Shows("OnCollectClick")) << "the osmium's button lies in the up zone's middle";
    // Taken after the tile is drilled and before the button is clicked, so the difference of 1
    // belongs to the click.
    const int before = game.Dump()["osmium"];
    ASSERT_TRUE(game.Click("OnCollectClick"));
    game.RunSeconds(1);
    EXPECT_EQ(game.Dump()["osmium"], before + 1);
    EXPECT_FALSE(PlayerMovement::isUp) << "the press was the osmium's, not the zone's";
}

TEST_F(ControlsTest, PauseSettingsShowTheStoreAndActAtOnce) {
    Settings(0, 0);
    ASSERT_TRUE(Play());
    GuiManage& gui = *GuiManage::instance;
    AudioManager& sound = *AudioManager::instance;
    // Changed behind the pause menu's back: its opening reads the store.
    game.prefs().SetInt("vibration", 0);
    ASSERT_TRUE(game.Click("PauseClick"));
    // The opening menu gets a frame to put the stored values on its switches.
    game.RunFrames(1);
    // With vibration stored as 0 the toggle is off and the first of the two backgrounds is the
    // active one.
    EXPECT_FALSE(gui.vibrationTgl->isOn());
    EXPECT_TRUE(game.scene().Find(gui.vibration_bg[0])->activeSelf());
    EXPECT_FALSE(game.scene().Find(gui.vibration_bg[1])->activeSelf());
    EXPECT_TRUE(gui.soundTgl->isOn());
    EXPECT_TRUE(gui.defaultTgl->isOn());

    ASSERT_TRUE(game.Click("SoundToggleClick"));
    ASSERT_TRUE(game.Click("MusicToggleClick"));
    ASSERT_TRUE(game.Click("VibarationToggleClick"));
    // The sound switch was on when the menu opened, so one click stores 0. The mute checks read
    // the live audio sources, which shows that the settings act without a restart or a resume.
    EXPECT_EQ(game.prefs().GetInt("Sound"), 0);
    EXPECT_TRUE(sound.background->mute());
    EXPECT_EQ(game.prefs().GetInt("Music"), 0);
    EXPECT_TRUE(sound.playerEngineSource->mute());
    EXPECT_TRUE(sound.clickSource->mute());
    // Vibration was set to 0 above, so the same single click turns it on, both in the store and in
    // the flag the running game reads.
    EXPECT_EQ(game.prefs().GetInt("vibration"), 1);
    EXPECT_TRUE(GamePlayManage::isVibration);

    // The layout switches under the open menu.
    ASSERT_TRUE(game.Click("ControllerSet"));
    EXPECT_EQ(game.prefs().GetInt("Controller"), 1);
    // From here the layout is checked after each change. Pad 1 chosen now is kept through the
    // change to type 2, which is why the divided layout below shows its second pad.
    EXPECT_EQ(Layouts(), (Shown{false, true, false, false, false, false}));
    ASSERT_TRUE(game.Click("SelectControllerNo2"));
    EXPECT_EQ(game.prefs().GetInt("ControllerType"), 2);
    EXPECT_EQ(Layouts(), (Shown{false, false, false, true, false, true}));
    ASSERT_TRUE(game.Click("SelectControllerNo1"));
    EXPECT_EQ(Layouts(), (Shown{false, false, false, false, true, false}));
    EXPECT_FALSE(gui.posControllerGrp->interactable) << "full screen has no pad to lay out";
    EXPECT_FALSE(game.Shows("ControllerSet"));
    // Goes back to a type that has a pad before the pad is switched off, so the empty layout comes
    // from the switch and not from the full-screen type.
    ASSERT_TRUE(game.Click("SelectControllerNo0"));
    ASSERT_TRUE(game.Click("ControllerTypeSet"));
    EXPECT_EQ(game.prefs().GetInt("ControllerTypeSet"), 1);
    EXPECT_EQ(Layouts(), (Shown{}));

    ASSERT_TRUE(game.Click("ResumeClick"));
    EXPECT_FALSE(game.Shows("DownClick"));
    game.Hold(engine::Action::Down);  // the keyboard still drives
    game.RunFrames(2);
    game.Release(engine::Action::Down);
    game.RunSeconds(2);
    EXPECT_EQ(game.Dump()["row"], 0);
}

TEST_F(ControlsTest, MenuSettingsLayTheGameOut) {
    // Start() stops at the main menu. Nothing is stored beforehand, so the two clicks there are
    // what change the settings before Play() begins a game.
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.Click("SelectControllerNo2"));
    ASSERT_TRUE(game.Click("ControllerSet"));
    ASSERT_TRUE(Play());
    EXPECT_EQ(Layouts(), (Shown{false, false, false, true, false, true}));
}

// The menu and the pause menu show the stored pad settings alike, after a
// launch and back from a game: the pad switch as stored, and the pad layout
// greyed and out of reach without a pad to lay out.
struct StoredPadCase {
    const char* name;
    int type, padSwitch;
    // The expected answer, written out per case: among the four it is true for PadOn alone, since
    // the others have the pad switched off or use the full-screen type.
    bool layoutUsable;
};

class StoredPadTest : public ControlsTest, public ::testing::WithParamInterface<StoredPadCase> {};

TEST_P(StoredPadTest, MenuAndPauseMenuShowAndAllowTheSame) {
    const StoredPadCase& c = GetParam();
    Settings(c.type, 0, c.padSwitch);
    // One check serves both menus, so they cannot drift apart in what is asked of them; the trace
    // tells which of them failed.
    const auto check = [&](const char* where, bool padOn, const auto& group) {
        SCOPED_TRACE(where);
        // The toggle is the reverse of the stored number: 0 means the pad is on.
        EXPECT_EQ(padOn, c.padSwitch == 0);
        EXPECT_EQ(group->interactable, c.layoutUsable);
        EXPECT_EQ(group->alpha, c.layoutUsable ? 1.f : 0.5f);
        EXPECT_EQ(game.Shows("ControllerSet"), c.layoutUsable);
    };
    ASSERT_TRUE(game.Start());
    game.RunSeconds(1);
    // This reference and `gui` below are used again after the game is left, so both menus have to
    // stay alive for the whole test.
    const SelectGame& menu = *SelectGame::instance;
    check("menu", menu.controllerTypeTgl->isOn(), menu.posControllerGrp);

    ASSERT_TRUE(Play());
    ASSERT_TRUE(game.Click("PauseClick"));
    game.RunFrames(1);
    const GuiManage& gui = *GuiManage::instance;
    check("pause menu", gui.controllerTypeTgl->isOn(), gui.posControllerGrp);

    // Switched in the pause menu and back to the menu: it shows the switch.
    ASSERT_TRUE(game.Click("ControllerTypeSet"));
    ASSERT_TRUE(game.Click("QuitAskClick"));
    ASSERT_TRUE(game.Click("LeaveWithoutSavingClick"));
    game.RunSeconds(1);
    // One click has reversed the switch: a case that began with 1 now stores 0 and shows the
    // toggle on, and one that began with 0 shows it off.
    EXPECT_EQ(menu.controllerTypeTgl->isOn(), c.padSwitch != 0);
    EXPECT_EQ(gui.controllerTypeTgl->isOn(), c.padSwitch != 0);
    // The menus are compared with each other because layoutUsable describes the settings before
    // the switch was clicked.
    EXPECT_EQ(menu.posControllerGrp->interactable, gui.posControllerGrp->interactable);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredPadTest,
                         ::testing::Values(StoredPadCase{"PadOn", 0, 0, true},
                                           StoredPadCase{"PadOff", 0, 1, false},
                                           StoredPadCase{"FullScreen", 1, 0, false},
                                           StoredPadCase{"DividedPadOff", 2, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RumbleCase {
    const char* name;
    bool vibration;
    bool nuke;  // the semi nuke, or the low-hull warning
};

class RumbleTest : public ControlsTest, public ::testing::WithParamInterface<RumbleCase> {};

TEST_P(RumbleTest, VibratesOnlyWhenSwitchedOn) {
    const RumbleCase& c = GetParam();
    game.prefs().SetInt("GamePopShow", 1);  // a returning player, past the welcome
    game.prefs().SetInt("FirstTimeGame", 1);
    game.prefs().SetInt("vibration", c.vibration ? 1 : 0);
    SaveMaker save;
    // Puts two pieces in the sixth slot, index 5, the one that Item6 uses.
    save.Patch({{"inventoryItemData", {0, 0, 0, 0, 0, 2, 0}}});
    ASSERT_TRUE(game.LoadGame(save));
    game.RunSeconds(3);
    ASSERT_TRUE(game.CloseMessages());
    game.Hold(engine::Action::Down);
    game.RunFrames(2);
    game.Release(engine::Action::Down);
    game.RunSeconds(2);
    ASSERT_EQ(game.Dump()["row"], 0);
    // A baseline, so a rumble from the drive down is not counted as one of the event under test.
    const int before = engine::input().rumbleCount();
    if (c.nuke) {
        game.Hold(engine::Action::Item6);
        game.RunFrames(1);
        game.Release(engine::Action::Item6);
        game.RunFrames(1);
        // Two in the slot less the one used leaves 1. Without this, NukeOff could pass simply
        // because nothing was set off.
        ASSERT_EQ(game.Dump()["items"][5], 1) << "the nuke went off";
    } else {
        // Raises the warning directly, so the hull need not be damaged first.
        GuiManage::instance->LowHealthWarningImageAnim();
    }
    // Exactly one rumble is expected, so an event that vibrated twice would fail as well.
    EXPECT_EQ(engine::input().rumbleCount() - before, c.vibration ? 1 : 0);
    // With vibration off there is no new rumble, and lastRumble() would say nothing about this
    // event.
    if (c.vibration) {
        EXPECT_EQ(engine::input().lastRumble().strength, 1.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Events, RumbleTest,
                         ::testing::Values(RumbleCase{"NukeOn", true, true},
                                           RumbleCase{"NukeOff", false, true},
                                           RumbleCase{"LowHullOn", true, false},
                                           RumbleCase{"LowHullOff", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pictures of each layout and of the pause settings, for a person to look at.
class ControlsScreenshotTest : public ControlsTest,
                               public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ControlsScreenshotTest, EachLayout) {
    const LayoutCase& c = GetParam();
    Settings(c.type, c.pad, c.padSwitch);
    ASSERT_TRUE(Play());
    // The two calls lay the full screen out afresh after Play() has used up several seconds, and
    // the few frames keep the picture close to that moment.
    if (c.type == 1) {
        // The hints, as the layout appears.
        GuiManage::instance->DefaultController();
        GuiManage::instance->FullScreenActive();
        game.RunFrames(3);
    }
    Shot(c.name);
}

// The last field stays empty because this test compares nothing; the names end up in the file
// names, as in moltrax-controls-pad0-1280x720.png.
INSTANTIATE_TEST_SUITE_P(EachLayout, ControlsScreenshotTest,
                         ::testing::Values(LayoutCase{"pad0", 0, 0, 0, {}},
                                           LayoutCase{"pad1", 0, 1, 0, {}},
                                           LayoutCase{"full", 1, 0, 0, {}},
                                           LayoutCase{"divided", 2, 0, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, PauseSettingsPicture) {
    Settings(0, 0);
    ASSERT_TRUE(Play());
    ASSERT_TRUE(game.Click("PauseClick"));
    ASSERT_TRUE(game.Click("VibarationToggleClick"));  // one switch off, to show both looks
    game.RunFrames(2);
    Shot("pause");
}

}  // namespace
