#pragma once
// Ready-made controls, built as the game's screens use them: each function
// makes the objects of one control (background, label, mark, handle...) as
// children of `parent`, wires them together and returns the control. Sizes
// are canvas units; each control is centred on its parent's centre until
// its RectTransform is moved. Colours are a plain default skin; screens set
// sprites and colours afterwards.

#include <string>

#include "engine/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace engine::ui {

class Button;
class RectTransform;
class Toggle;
class ToggleGroup;

/// An empty UI object of `size`, a child of `parent` (nullptr: a root).
GameObject& CreateUiObject(Scene& scene, std::string name, Transform* parent, Vec2 size);
/// An empty UI object of `size` under `parent`, to hold and lay out others.
GameObject& CreateGroup(Transform& parent, std::string name, Vec2 size);

/// Puts an element with its upper-left corner at (x, y) from the upper-left
/// corner of its parent (y down), keeping its size.
RectTransform& PlaceTopLeft(GameObject& element, float x, float y);
/// The same for the object of a component; returns the component.
template <class C>
C& PlaceTopLeft(C& component, float x, float y) {
    PlaceTopLeft(component.gameObject(), x, y);
    return component;
}

/// A root canvas with a scaler for `referenceResolution`.
Canvas& CreateCanvas(Scene& scene, std::string name, Vec2 referenceResolution,
                     float matchWidthOrHeight = 0.5f, int sortingOrder = 0);
Image& CreateImage(Transform& parent, std::string name, Vec2 size, Color color,
                   std::string sprite = {});
Text& CreateText(Transform& parent, std::string name, std::string text, int fontSize, Vec2 size,
                 Text::Align alignment = Text::Align::MiddleCenter);
/// A button with a centred label; `handler` is the name scripts find it by.
Button& CreateButton(Transform& parent, std::string name, std::string label, std::string handler,
                     Vec2 size);
/// A box with a check mark and a label to its right, in `group` if given.
Toggle& CreateToggle(Transform& parent, std::string name, std::string label, Vec2 size,
                     ToggleGroup* group = nullptr);
InputField& CreateInputField(Transform& parent, std::string name, std::string placeholder,
                             Vec2 size,
                             InputField::ContentType type = InputField::ContentType::Standard);
Scrollbar& CreateScrollbar(Transform& parent, std::string name, Vec2 size,
                           Scrollbar::Direction direction = Scrollbar::Direction::BottomToTop);
/// A vertical scroll list: a clipped viewport, a content rectangle anchored
/// to its top (the rows go there) and a scroll bar at the right.
ScrollRect& CreateScrollView(Transform& parent, std::string name, Vec2 size,
                             float scrollbarWidth = 20);

}  // namespace engine::ui
