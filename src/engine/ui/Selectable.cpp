/*
 * Tracks whether a control is pressed and tints its target graphic to match. Pointer events just
 * set the flag; ApplyTransition reads it and the current interactability to choose the colour.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(const PointerEventData&) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Selectable::ApplyTransition() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (transition == Transition::None) {
        g->setTint({1, 1, 1, 1});
        return;
    }
    // Disabled is tested first because a control can stop being interactable while pressed_ is
    // still true.
    const Color c = !IsInteractable() ? colors.disabledColor
                    : pressed_        ? colors.pressedColor
                                      : colors.normalColor;
    const float k = colors.colorMultiplier;
    g->setTint({c.r * k, c.g * k, c.b * k, c.a * k});
}

}  // namespace engine::ui
