#pragma once
// What the player does, in the game's terms. Keyboard keys, gamepad buttons,
// the left stick and scripted presses are mapped onto the same actions as
// the on-screen controls; mouse and fingers are pointers, counted as touches
// (so that a mouse drag pans the map as a finger does) and handed to the
// pointer sink (the UI). The backend feeds it during the frame's input phase,
// after BeginFrame; the game reads it in its hooks.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/input/PointerSink.h"
#include "engine/input/RumbleSink.h"
#include "engine/input/TextSink.h"

namespace engine {

/// The four directions, back (pause), the seven item slots of the item bar
/// in its order (keys 1 to 7; on the pad the right trigger, X, Y, the
/// shoulders and the stick buttons), and confirm (Enter, the pad's A: the
/// button on offer).
enum class Action {
    Up,
    Down,
    Left,
    Right,
    Back,
    Item1,
    Item2,
    Item3,
    Item4,
    Item5,
    Item6,
    Item7,
    Confirm
};
inline constexpr int kActionCount = 13;

/// Keys an action can have on the keyboard at once.
inline constexpr int kKeysPerAction = 2;
/// The keyboard keys of every action, by action: key codes (see Keys.h), 0 for none.
using KeyMap = std::array<std::array<int, kKeysPerAction>, kActionCount>;

/// "up", "down", "left", "right", "back", "item1" ... "item7", "confirm".
std::string_view ActionName(Action a);
/// The action of that name; false for anything else.
bool ParseAction(std::string_view name, Action& out);

/// Where a press comes from. An action is held while any of its sources holds
/// it, so the arrow key and the D-pad together give one press and one release.
enum class InputSource : std::uint8_t { Keyboard, Gamepad, Stick, Script };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int pointerId = 0;   // 0 the mouse, 1 and up the fingers
    Vec2 position;       // pixels from the lower-left corner of the screen, y up
    Vec2 deltaPosition;  // movement this frame, same axes
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    using Listener = std::function<void(Action, bool pressed)>;

    /// Starts a frame: this frame's presses and releases are forgotten, ended
    /// touches go and the others stand still until they move.
    void BeginFrame();

    /// A source pressed (`down`) or let go of an action. `key` tells apart two
    /// keys of one source mapped onto one action (the arrow key and W).
    void Set(Action action, InputSource source, int key, bool down);
    /// Lets go of everything the player holds (the window lost the focus);
    /// scripted presses stay.
    void ReleaseAll();

    /// A keyboard key (its code, Keys.h) went down or up: the actions it is
    /// bound to follow it, unless a capture waits for the key.
    void Key(int code, bool down);
    /// The keys of every action: the arrows and WASD, Escape, 1 to 7 on the
    /// main row and the keypad, Enter on both.
    static KeyMap DefaultKeys();
    const KeyMap& keys() const { return keys_; }
    /// New keys for the actions; what the keyboard holds is let go first.
    void SetKeys(const KeyMap& keys);
    /// The next key to go down is kept for TakeCapturedKey instead of driving
    /// an action (the player is choosing a key for one).
    void CaptureNextKey();
    void CancelCapture();
    bool capturing() const { return capturing_; }
    /// The key the capture caught, once; 0 while none was.
    int TakeCapturedKey();

    bool Held(Action a) const { return state(a).held; }
    bool PressedThisFrame(Action a) const { return state(a).pressed; }
    bool ReleasedThisFrame(Action a) const { return state(a).released; }

    /// Called at every press and release of an action, as it happens.
    int Subscribe(Listener listener);
    void Unsubscribe(int token);

    // Pointers, in pixels from the top-left corner (y down).
    void PointerDown(int pointerId, Vec2 pixel);
    void PointerUp(int pointerId, Vec2 pixel);
    void PointerMove(int pointerId, Vec2 pixel);

    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// The i-th touch in the order the pointers went down.
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }

    /// Where pointer events go after they are counted (not owned; nullptr for none).
    void SetPointerSink(PointerSink* sink) { sink_ = sink; }
    PointerSink* pointerSink() const { return sink_; }

    /// Where typed text goes (not owned; nullptr for none).
    void SetTextSink(TextSink* sink) { textSink_ = sink; }
    TextSink* textSink() const { return textSink_; }

    /// With multi-touch off only one pointer is followed: while one is down,
    /// the others go unseen (neither counted nor handed to the sink) until
    /// they come up. On by default.
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
    bool multiTouchEnabled() const { return multiTouch_; }

    /// Shakes the player's gamepads: `strength` 0..1 for `seconds`. Every
    /// rumble asked for is counted (a run without a gamepad or a window
    /// keeps the record, for tests) and handed to the rumble sink.
    void Rumble(float strength, float seconds);
    /// A phone's single buzz, as a rumble: full strength for 0.4 s.
    void Vibrate() { Rumble(1.f, 0.4f); }
    struct RumbleRecord {
        float strength = 0, seconds = 0;
    };
    int rumbleCount() const { return rumbleCount_; }
    RumbleRecord lastRumble() const { return lastRumble_; }
    /// Where rumbles go (not owned; nullptr for none): the window's gamepads.
    void SetRumbleSink(RumbleSink* sink) { rumbleSink_ = sink; }

    /// Height of the screen in pixels, to turn pointer pixels into touch positions.
    void SetScreenHeight(int pixels) { screenHeight_ = pixels; }

  private:
    struct ActionState {
        std::vector<std::uint32_t> holders;  // (source << 24) | key
        bool held = false, pressed = false, released = false;
    };
    const ActionState& state(Action a) const { return actions_[static_cast<int>(a)]; }
    void Changed(Action a, bool down, InputSource source);
    Touch* FindTouch(int pointerId);
    Vec2 ToTouchSpace(Vec2 pixel) const { return {pixel.x, screenHeight_ - pixel.y}; }
    /// Whether a pointer's events are passed over (multi-touch off, another is down).
    bool Ignored(int pointerId) const;

    std::array<ActionState, kActionCount> actions_{};
    KeyMap keys_ = DefaultKeys();
    bool capturing_ = false;
    int captured_ = 0;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextToken_ = 1;
    std::vector<Touch> touches_;
    PointerSink* sink_ = nullptr;
    TextSink* textSink_ = nullptr;
    int screenHeight_ = 720;
    bool multiTouch_ = true;
    std::vector<int> ignored_;  // pointers down while another was followed
    RumbleSink* rumbleSink_ = nullptr;
    int rumbleCount_ = 0;
    RumbleRecord lastRumble_;
};

/// The input of this run (see prefs() for how slots work).
Input& input();

/// Makes `in` (not owned; nullptr for none) current; returns the one it replaces.
Input* SetCurrent(Input* in);

}  // namespace engine
