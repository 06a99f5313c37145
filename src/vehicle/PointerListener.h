#pragma once
// Turns one on-screen direction button into press and release calls on the
// vehicle controller. Put on the button's object; the UI calls OnPointerDown
// when a pointer goes down on the button and OnPointerUp when it comes up.

#include "engine/Component.h"
#include "vehicle/eMovementDirection.h"

class PointerListener : public engine::Component {
  public:
    eMovementDirection Direction = eMovementDirection::Up;  // set per button
    bool _pressed = false;                                  // the button is held

    void OnPointerDown();
    void OnPointerUp();
    /// Presses (true) or releases (false) the vehicle's button of `Direction`.
    void GenerateClickEvent(bool Value);
};
