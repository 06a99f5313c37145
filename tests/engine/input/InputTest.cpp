/*
 * Feeds key, stick, script and pointer events straight into Input and checks what it reports by
 * polling, to subscribers and to its sinks. Holds are tracked per source and code, and an action
 * changes only when its first holder arrives or its last one leaves. BeginFrame marks off the
 * frames: it clears the pressed state and moves touches on to their next phase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Records each event as text such as "down 1 100,700", with coordinates cut to whole numbers so
// that they compare exactly.
struct RecordingSink : PointerSink {
    std::vector<std::string> events;
    void PointerDown(int id, Vec2 p) override { Add("down", id, p); }
    void PointerUp(int id, Vec2 p) override { Add("up", id, p); }
    void PointerMove(int id, Vec2 p) override { Add("move", id, p); }
    void Add(const char* what, int id, Vec2 p) {
        events.push_back(std::string(what) + " " + std::to_string(id) + " " +
                         std::to_string(static_cast<int>(p.x)) + "," +
                         std::to_string(static_cast<int>(p.y)));
    }
};

TEST(Input, TwoSourcesHoldingOneActionGiveOnePressAndOneRelease) {
    Input in;
    std::vector<std::string> heard;
    in.Subscribe([&](Action a, bool down) {
        heard.push_back(std::string(ActionName(a)) + (down ? "+" : "-"));
    });

    in.BeginFrame();
    in.Set(Action::Right, InputSource::Keyboard, 79, true);  // arrow
    in.Set(Action::Right, InputSource::Keyboard, 7, true);   // D
    in.Set(Action::Right, InputSource::Gamepad, 14, true);   // D-pad
    // A repeat must not count as another holder, or the single release of key 79 below would leave
    // the action held for ever.
    in.Set(Action::Right, InputSource::Keyboard, 79, true);  // a repeat
    EXPECT_TRUE(in.Held(Action::Right));
    EXPECT_TRUE(in.PressedThisFrame(Action::Right));

    in.BeginFrame();
    EXPECT_FALSE(in.PressedThisFrame(Action::Right));
    in.Set(Action::Right, InputSource::Keyboard, 79, false);
    in.Set(Action::Right, InputSource::Gamepad, 14, false);
    // Key 7 still holds the action after the arrow and the D-pad have let go, so listeners have
    // heard no release yet.
    EXPECT_TRUE(in.Held(Action::Right));
    in.Set(Action::Right, InputSource::Keyboard, 7, false);
    EXPECT_FALSE(in.Held(Action::Right));
    EXPECT_TRUE(in.ReleasedThisFrame(Action::Right));
    EXPECT_EQ(heard, (std::vector<std::string>{"right+", "right-"}));
}

TEST(Input, LosingTheFocusLetsGoOfThePlayersKeysButNotTheScripts) {
    Input in;
    in.Set(Action::Down, InputSource::Keyboard, 81, true);
    in.Set(Action::Left, InputSource::Stick, 0, true);
    in.Set(Action::Up, InputSource::Script, 0, true);
    // Keyboard and stick holds are dropped as ordinary releases, visible in the same frame, while
    // the script's hold stays.
    in.ReleaseAll();
    EXPECT_FALSE(in.Held(Action::Down));
    EXPECT_FALSE(in.Held(Action::Left));
    EXPECT_TRUE(in.Held(Action::Up));
    EXPECT_TRUE(in.ReleasedThisFrame(Action::Down));
}

TEST(Input, AListenerMayUnsubscribeWhileBeingCalled) {
    Input in;
    int first = 0, second = 0;
    int token = 0;
    // The callback captures the token by reference, since its value is known only once Subscribe
    // returns.
    token = in.Subscribe([&](Action, bool) {
        ++first;
        in.Unsubscribe(token);
    });
    in.Subscribe([&](Action, bool) { ++second; });
    // The first listener removes itself during this press. The second must still hear both the
    // press and the release, hence 1 and 2 calls.
    in.Set(Action::Back, InputSource::Keyboard, 41, true);
    in.Set(Action::Back, InputSource::Keyboard, 41, false);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(Input, PointersAreTouchesWithPhaseAndMovementAndReachTheSink) {
    Input in;
    RecordingSink sink;
    in.SetPointerSink(&sink);
    in.SetScreenHeight(720);
    // The pointer line checked at the end is logged at debug level. The level is shared by the
    // whole program, so it is set back to Warning afterwards.
    log::SetLevel(log::Level::Debug);
    log::Capture logged;

    in.BeginFrame();
    in.PointerDown(1, {100, 700});
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    // Pointers are measured down from the top and touches up from the bottom, so with a height of
    // 720, y becomes 720 - 700 = 20.
    EXPECT_EQ(in.GetTouch(0).position, (Vec2{100, 20}));  // y up from the bottom

    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.PointerMove(1, {110, 690});
    in.PointerMove(1, {130, 680});
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // Both moves of the frame add up: x goes from 100 to 130, and y from 700 to 680, which is 20
    // upwards.
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{30, 20}));  // dragged up and right

    in.BeginFrame();
    in.PointerUp(1, {130, 680});
    // A lifted touch stays listed as Ended until the next BeginFrame, so code that polls once a
    // frame can see it.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);

    // The sink gets the coordinates as they came in, measured from the top.
    EXPECT_EQ(sink.events, (std::vector<std::string>{"down 1 100,700", "move 1 110,690",
                                                     "move 1 130,680", "up 1 130,680"}));
    EXPECT_TRUE(logged.Contains("pointer 1 down at (100, 700)"));
    log::SetLevel(log::Level::Warning);
}

TEST(Input, WithMultiTouchOffASecondPointerGoesUnseenUntilItLifts) {
    Input in;
    RecordingSink sink;
    in.SetPointerSink(&sink);
    in.SetMultiTouchEnabled(false);
    in.PointerDown(1, {10, 10});
    in.PointerDown(2, {20, 20});
    in.PointerMove(2, {25, 25});
    EXPECT_EQ(in.touchCount(), 1);
    in.PointerUp(1, {10, 10});
    // Still the same finger: it lifts unseen, and only a new press counts.
    in.PointerUp(2, {25, 25});
    in.BeginFrame();
    // The same id is accepted now because this is a fresh press with no other pointer down.
    in.PointerDown(2, {30, 30});
    EXPECT_EQ(sink.events,
              (std::vector<std::string>{"down 1 10,10", "up 1 10,10", "down 2 30,30"}));
}

struct RecordingRumble : RumbleSink {
    std::vector<std::pair<float, int>> rumbles;
    void Rumble(float strength, int milliseconds) override {
        rumbles.emplace_back(strength, milliseconds);
    }
};

TEST(Input, RumblesAreCountedAndReachTheGamepads) {
    Input in;
    in.Rumble(0.5f, 0.2f);  // no gamepads: still counted
    RecordingRumble pads;
    in.SetRumbleSink(&pads);
    // Vibrate reaches the pads as full strength for 400 ms.
    in.Vibrate();
    // Strength 3 is cut to 1, and 0.1 s is passed on as 100 ms.
    in.Rumble(3, 0.1f);
    // All three calls count, though the pads were connected for only two of them.
    EXPECT_EQ(in.rumbleCount(), 3);
    EXPECT_EQ(in.lastRumble().strength, 1.f) << "kept within the motors' range";
    EXPECT_EQ(pads.rumbles, (std::vector<std::pair<float, int>>{{1.f, 400}, {1.f, 100}}));
}

TEST(Input, ActionNamesReadBack) {
    for (Action a : {Action::Up, Action::Down, Action::Left, Action::Right, Action::Back}) {
        Action back;
        ASSERT_TRUE(ParseAction(ActionName(a), back));
        EXPECT_EQ(back, a);
    }
    Action unused;
    EXPECT_FALSE(ParseAction("jump", unused));
    // Names are matched by exact case.
    EXPECT_FALSE(ParseAction("Up", unused));
}

TEST(Input, KeysFollowTheirBindingsAndNewBindingsLetGoOfWhatIsHeld) {
    Input in;
    std::vector<std::string> heard;
    in.Subscribe([&](Action a, bool down) {
        heard.push_back(std::string(ActionName(a)) + (down ? "+" : "-"));
    });
    in.Key(26, true);  // W
    EXPECT_TRUE(in.Held(Action::Up));
    KeyMap keys = Input::DefaultKeys();
    keys[static_cast<int>(Action::Up)] = {82, 0};
    // Key 26 moves from Up to Down while it is still pressed.
    keys[static_cast<int>(Action::Down)] = {26, 81};
    in.SetKeys(keys);  // W held through the change would drive on for ever
    EXPECT_FALSE(in.Held(Action::Up));
    // Letting go of the old press changes nothing, as the hold went with the old binding. Only the
    // next press drives Down.
    in.Key(26, false);
    in.Key(26, true);
    EXPECT_TRUE(in.Held(Action::Down));
    in.Key(26, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"up+", "up-", "down+", "down-"}));

    // A capture takes the next key that goes down, once, and drives nothing with it.
    in.CaptureNextKey();
    in.Key(81, true);
    EXPECT_FALSE(in.Held(Action::Down));
    EXPECT_FALSE(in.capturing());
    EXPECT_EQ(in.TakeCapturedKey(), 81);
    // Taking the captured key clears it, so a second call gives 0.
    EXPECT_EQ(in.TakeCapturedKey(), 0);
    in.Key(81, false);
    // Neither the captured press nor its release reached the listeners, so the count is still 4.
    EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
}  // namespace engine
