/*
 * Passes pointer clicks on to listeners.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData&) {
    // A refused click is dropped, not kept.
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine::ui
