#pragma once
// The keyboard's and the gamepad's way through the controls on screen: one
// control holds the focus, drawn with a frame around it; the arrows (the
// D-pad) move it to the nearest control in their direction, and confirm
// presses it as a click would (a toggle toggles). Only controls a press at
// their centre would reach take the focus, so a panel over the screen keeps
// it among its own; the owner may narrow it further to one panel (SetScope).
//
// While an input field takes the typing, the keys leave the focus alone.
// The focus shows from the first key and hides again at the pointer's first
// move or press; a shown focus whose control went away (its panel closed,
// another opened) lands on the first control of what is in front.

#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/ObjectId.h"

namespace engine {
class DrawContext;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Selectable;
class UiSystem;

class KeyFocus {
  public:
    enum class Direction { Up, Down, Left, Right };

    explicit KeyFocus(UiSystem& ui) : ui_(ui) {}

    /// Shows the focus where it is (or on the first control); a focus already
    /// shown moves to the nearest control in `d`, if there is one.
    void Move(Direction d);
    /// Presses the focused control as a click would; a focus not shown yet
    /// is only shown (a first key never presses what the player cannot see).
    /// Whether a control was pressed.
    bool Press();
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool shown() const { return shown_; }

    /// Keeps the focus among the controls under `root` (an invalid id: every
    /// control on screen). A panel that closes gives the focus back to where
    /// it was when the panel came (the control that opened it).
    void SetScope(ObjectId root);

    /// The focused control while the focus is shown; it lands on the first
    /// control first if the one it had is gone. nullptr with no control.
    Selectable* Current();

    /// The frame around the focused control, over everything else.
    void Draw(DrawContext& dc);

  private:
    struct Candidate {
        Selectable* control;
        Vec2 center;
    };
    /// The controls that can take the focus, in the order they are drawn.
    std::vector<Candidate> Candidates();
    /// The first control of the front-most canvas that has any, one marked
    /// `focusLast` only if there is no other.
    Selectable* First(const std::vector<Candidate>& all) const;

    UiSystem& ui_;
    ObjectId focused_, scope_;
    // The scopes behind the present one, each with the control it had.
    std::vector<std::pair<ObjectId, ObjectId>> behind_;
    bool shown_ = false;
};

}  // namespace engine::ui
