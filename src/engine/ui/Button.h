#pragma once
// A control that runs its listeners when the player clicks it: presses and
// releases it with the pointer over it, while it is interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine::ui
