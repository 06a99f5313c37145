#pragma once
// Turns one on-screen direction button into press and release calls on the
// vehicle controller. Put on the button's object: the UI hands it the press
// of a pointer on the button and that pointer's release, wherever the
// pointer is by then, so a hold gives one press and one release even when
// the finger slides off the button. A button hidden while held (the layout
// switched, the screen left) lets go as well.

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"
#include "vehicle/eMovementDirection.h"

class PointerListener : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler {
  public:
    eMovementDirection Direction = eMovementDirection::Up;  // set per button
    bool _pressed = false;                                  // the button is held

    void OnPointerDown(const engine::ui::PointerEventData& e) override;
    void OnPointerUp(const engine::ui::PointerEventData& e) override;
    void OnDisable() override;
    /// Presses (true) or releases (false) the vehicle's button of `Direction`.
    void GenerateClickEvent(bool Value);
};
