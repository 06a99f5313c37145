/*
 * Turns device events into actions that are held, pressed or released, and into a list of touches.
 * Key and outside callers feed Set, which records who holds each action; Set and ReleaseAll call
 * Changed only when the held state flips, and Changed sets the flags and runs the listeners.
 * Pointer events update touches_ first and then go to the sink in their original pixels.
 * BeginFrame has to run before a frame's events, since it clears the flags they set.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/ScopedCurrent.h"
#include "engine/input/Keys.h"

namespace engine {
namespace {

// Indexed by the value of Action, so the order here must follow the enum; ParseAction casts the
// index back.
constexpr std::string_view kActionNames[kActionCount] = {
    "up",    "down",  "left",  "right", "back",  "item1",  "item2",
    "item3", "item4", "item5", "item6", "item7", "confirm"};
constexpr std::string_view kSourceNames[] = {"keyboard", "gamepad", "stick", "script"};

std::string Pixel(Vec2 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + ", " +
           std::to_string(static_cast<int>(p.y)) + ")";
}

// Returns a reference to the one slot, so input() can read it and SetCurrent can replace it.
Input*& current() {
    static Input* slot = nullptr;
    return slot;
}

}  // namespace

std::string_view ActionName(Action a) { return kActionNames[static_cast<int>(a)]; }

// Compares exactly, upper and lower case included, and leaves `out` untouched when nothing
// matches.
bool ParseAction(std::string_view name, Action& out) {
    for (int i = 0; i < kActionCount; ++i) {
        if (kActionNames[i] == name) {
            out = static_cast<Action>(i);
            return true;
        }
    }
    return false;
}

void Input::BeginFrame() {
    for (ActionState& s : actions_) s.pressed = s.released = false;
    // Finished touches must go before the loop below, which would otherwise turn them into
    // stationary ones. A touch that ended thus stays readable until the next BeginFrame.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

// Packs source and key into one number: Gamepad (1) with key 5 becomes 0x01000005. If Up is held
// by both the arrow and W, letting go of one leaves a holder, so no release is reported.
void Input::Set(Action action, InputSource source, int key, bool down) {
    ActionState& s = actions_[static_cast<int>(action)];
    const std::uint32_t holder =
        (static_cast<std::uint32_t>(source) << 24) | (static_cast<std::uint32_t>(key) & 0xFFFFFFu);
    auto it = std::find(s.holders.begin(), s.holders.end(), holder);
    // Also guards the erase below: past this line a release has found its holder.
    if (down == (it != s.holders.end())) return;  // a repeat of what we know
    if (down) {
        s.holders.push_back(holder);
    } else {
        s.holders.erase(it);
    }
    const bool held = !s.holders.empty();
    if (held != s.held) Changed(action, held, source);
}

// An action that a script holds as well stays held and reports no release. The log names the
// keyboard whichever source let go.
void Input::ReleaseAll() {
    for (int i = 0; i < kActionCount; ++i) {
        ActionState& s = actions_[i];
        std::erase_if(s.holders, [](std::uint32_t h) {
            return (h >> 24) != static_cast<std::uint32_t>(InputSource::Script);
        });
        if (s.held && s.holders.empty())
            Changed(static_cast<Action>(i), false, InputSource::Keyboard);
    }
}

void Input::Key(int code, bool down) {
    // Only the press is swallowed. Its later release reaches Set, which finds no holder for a key
    // that was not held before and changes nothing.
    if (down && capturing_) {
        capturing_ = false;
        captured_ = code;
        return;
    }
    for (int a = 0; a < kActionCount; ++a) {
        for (int bound : keys_[static_cast<std::size_t>(a)]) {
            // 0 marks an empty slot. A key bound to several actions drives each of them.
            if (bound != 0 && bound == code)
                Set(static_cast<Action>(a), InputSource::Keyboard, code, down);
        }
    }
}

KeyMap Input::DefaultKeys() {
    using namespace keys;
    KeyMap m{};
    m[static_cast<int>(Action::Up)] = {kUp, kW};
    m[static_cast<int>(Action::Down)] = {kDown, kS};
    m[static_cast<int>(Action::Left)] = {kLeft, kA};
    m[static_cast<int>(Action::Right)] = {kRight, kD};
    m[static_cast<int>(Action::Back)] = {kEscape, 0};
    // Relies on Item1 to Item7, and both rows of key codes, being consecutive: i = 6 gives Item7
    // the codes 36 and 95.
    for (int i = 0; i < 7; ++i) m[static_cast<int>(Action::Item1) + i] = {k1 + i, kKeypad1 + i};
    m[static_cast<int>(Action::Confirm)] = {kEnter, kKeypadEnter};
    return m;
}

// Releases go out under the old map; a key whose binding vanished could no longer release its
// action through Key.
void Input::SetKeys(const KeyMap& keys) {
    for (int a = 0; a < kActionCount; ++a) {
        ActionState& s = actions_[static_cast<std::size_t>(a)];
        // A copy, because Set erases from s.holders while this loop runs.
        const std::vector<std::uint32_t> holders = s.holders;
        for (std::uint32_t h : holders) {
            if ((h >> 24) == static_cast<std::uint32_t>(InputSource::Keyboard))
                Set(static_cast<Action>(a), InputSource::Keyboard, static_cast<int>(h & 0xFFFFFFu),
                    false);
        }
    }
    keys_ = keys;
}

// Drops a key caught earlier but not yet taken; CancelCapture, by contrast, leaves it to be taken.
void Input::CaptureNextKey() {
    capturing_ = true;
    captured_ = 0;
}

void Input::CancelCapture() { capturing_ = false; }

int Input::TakeCapturedKey() { return std::exchange(captured_, 0); }

// Updates the state before calling anyone, so a listener that asks Held sees the new value. A
// quick tap can leave both pressed and released true in one frame.
void Input::Changed(Action a, bool down, InputSource source) {
    ActionState& s = actions_[static_cast<int>(a)];
    s.held = down;
    (down ? s.pressed : s.released) = true;
    log::Debug(std::string("input: action ") + std::string(ActionName(a)) +
               (down ? " pressed (" : " released (") +
               std::string(kSourceNames[static_cast<int>(source)]) + ")");
    // A listener may subscribe or unsubscribe others: call those there now
    // that are still subscribed when their turn comes.
    const auto snapshot = listeners_;
    // Runs the copied callables, so a listener that unsubscribes itself does not destroy the
    // function being executed. One added during the loop first hears the next change.
    for (const auto& [token, call] : snapshot) {
        const bool still = std::any_of(listeners_.begin(), listeners_.end(),
                                       [t = token](const auto& l) { return l.first == t; });
        if (still) call(a, down);
    }
}

int Input::Subscribe(Listener listener) {
    listeners_.emplace_back(nextToken_, std::move(listener));
    return nextToken_++;
}

void Input::Unsubscribe(int token) {
    std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
}

// Skips finished touches because one with the same id may still be listed beside its successor.
// The pointer goes stale once touches_ grows or shrinks.
Touch* Input::FindTouch(int pointerId) {
    for (Touch& t : touches_) {
        if (t.pointerId == pointerId && t.phase != TouchPhase::Ended &&
            t.phase != TouchPhase::Canceled)
            return &t;
    }
    return nullptr;
}

bool Input::Ignored(int pointerId) const {
    return std::find(ignored_.begin(), ignored_.end(), pointerId) != ignored_.end();
}

void Input::PointerDown(int pointerId, Vec2 pixel) {
    log::Debug("input: pointer " + std::to_string(pointerId) + " down at " + Pixel(pixel));
    if (!multiTouch_) {
        const bool another = std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) {
            return t.pointerId != pointerId && t.phase != TouchPhase::Ended &&
                   t.phase != TouchPhase::Canceled;
        });
        // A refused pointer stays refused after the followed one lifts: with 1 down and then 2,
        // the moves of 2 are dropped until 2 itself comes up.
        if (another || Ignored(pointerId)) {
            if (!Ignored(pointerId)) ignored_.push_back(pointerId);
            return;
        }
    }
    if (Touch* t = FindTouch(pointerId)) {
        // A press without the release before it (lost outside the window): start afresh.
        t->phase = TouchPhase::Canceled;
    }
    touches_.push_back({pointerId, ToTouchSpace(pixel), {}, TouchPhase::Began});
    if (sink_) sink_->PointerDown(pointerId, pixel);
}

void Input::PointerUp(int pointerId, Vec2 pixel) {
    log::Debug("input: pointer " + std::to_string(pointerId) + " up at " + Pixel(pixel));
    if (Ignored(pointerId)) {
        std::erase(ignored_, pointerId);
        return;
    }
    if (Touch* t = FindTouch(pointerId)) {
        const Vec2 p = ToTouchSpace(pixel);
        // Adds up, as several events may arrive in a frame. At height 720, going from pixel y 100
        // to 90 is 620 to 630, a delta of +10.
        t->deltaPosition = t->deltaPosition + (p - t->position);
        t->position = p;
        t->phase = TouchPhase::Ended;
    }
    if (sink_) sink_->PointerUp(pointerId, pixel);
}

void Input::PointerMove(int pointerId, Vec2 pixel) {
    if (Ignored(pointerId)) return;
    if (Touch* t = FindTouch(pointerId)) {
        const Vec2 p = ToTouchSpace(pixel);
        t->deltaPosition = t->deltaPosition + (p - t->position);
        t->position = p;
        // A touch that began this frame keeps Began even if it moves, so the game still sees its
        // start.
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
    }
    if (sink_) sink_->PointerMove(pointerId, pixel);
}

// Records the clamped strength, not the one asked for. Seconds become whole milliseconds, cut off
// rather than rounded.
void Input::Rumble(float strength, float seconds) {
    strength = std::clamp(strength, 0.f, 1.f);
    ++rumbleCount_;
    lastRumble_ = {strength, seconds};
    log::Debug("input: rumble " + std::to_string(strength) + " for " + std::to_string(seconds) +
               " s");
    if (rumbleSink_) rumbleSink_->Rumble(strength, static_cast<int>(seconds * 1000));
}

Input& input() {
    if (Input* in = current()) return *in;
    NoCurrentService("input");
}

// Hands back the previous input so that the caller can restore it later.
Input* SetCurrent(Input* in) { return std::exchange(current(), in); }

}  // namespace engine
