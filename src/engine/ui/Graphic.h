#pragma once
// The base of every visible UI element: its colour, whether it catches the
// pointer, and how it draws itself into its RectTransform's rectangle.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
class DrawContext;
}

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
  public:
    Color color{1, 1, 1, 1};
    /// Catches pointer presses (a control behind it does not get them).
    bool raycastTarget = true;

    /// Draws the element; `state` places its local space on screen and
    /// carries the opacity of the canvas groups above it.
    virtual void Draw(DrawContext& dc, const UiDrawState& state);
    /// Whether a point of the element's local space (origin at its pivot)
    /// catches the pointer: anywhere on its rectangle.
    virtual bool HitTest(Vec2 local) const;

    RectTransform* rectTransform() const;

    /// The colour a control's state lays over `color` (pressed, disabled...);
    /// set by the control that owns this graphic.
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    /// color × tint, with the groups' opacity.
    Color DrawColor(const UiDrawState& state) const;

  private:
    Color tint_{1, 1, 1, 1};
};

}  // namespace engine::ui
