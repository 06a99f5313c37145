#pragma once
// The base of the controls the player presses: buttons, toggles, input
// fields, scroll bars. A control is interactable when its own switch is on,
// it is active and enabled, and no canvas group above it turns interaction
// off; a control that is not still catches the pointer (presses do not fall
// through it) but ignores it. Its state tints its target graphic.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// The graphic the state tints (usually the control's own image).
    ComponentRef<Graphic> targetGraphic;
    /// The name a play script finds the control by: the handler it calls
    /// ("NewGameClick"). Empty for controls scripts never press.
    std::string handler;
    /// Where the keys' focus lands on a panel only when no other control is
    /// there (a corner close cross: the first key never lands on leaving).
    bool focusLast = false;

    bool IsInteractable() const;
    /// Held down by a pointer that pressed it while it was interactable.
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override { pressed_ = false; }

    /// Lays the colour of the present state over the target graphic; the UI
    /// system calls it before drawing.
    virtual void ApplyTransition();

  private:
    bool pressed_ = false;
};

}  // namespace engine::ui
