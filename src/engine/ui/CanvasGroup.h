#pragma once
// Settings shared by a whole branch of the UI: an opacity that multiplies
// down the tree, whether the controls below take input, and whether the branch
// catches the pointer at all (false: presses pass through to what lies behind).

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// The groups above this one have no say below it.
    bool ignoreParentGroups = false;

    /// The product of the enabled groups' alphas on `object` and above it.
    static float AlphaOf(const GameObject& object);
    /// False if an enabled group on `object` or above it is not interactable.
    static bool AllowsInteraction(const GameObject& object);
    /// False if an enabled group on `object` or above it lets presses through.
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace engine::ui
