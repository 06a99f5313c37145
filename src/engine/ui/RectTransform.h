#pragma once
// The layout of a UI element inside its parent's rectangle, in canvas units
// (the reference resolution of the canvas scaler). Anchors are fractions of
// the parent's rectangle; with both anchors equal the element keeps its size,
// with them apart it stretches. The pivot is the point of the element that
// the anchored position places, and the point it scales and turns about.
//
// The object's Transform and this component describe one position: the
// transform's local position is the pivot's place in the parent's local space
// (origin at the parent's pivot). Moving either one moves the element: a
// change of `anchoredPosition` is written to the transform, and a change of
// the transform (a local-x slide of a drawer, say) is read back into
// `anchoredPosition`, at the next layout or geometry query. When the parent
// is resized, the anchored position stays and the transform follows. To move
// an element to another parent and keep its layout, use
// SetParent(parent, false): the layout is then read in the new parent.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiGeometry.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    /// The element's rectangle in its own local space: relative to its pivot,
    /// before its own scale and rotation.
    Rect rect() const;
    /// Size after stretching by the anchors.
    Vec2 size() const {
        const Rect r = rect();
        return {r.width, r.height};
    }
    /// The parent's rect() (in the parent's local space); an empty rectangle
    /// at the origin for an element whose parent is not a UI element.
    Rect parentRect() const;

    /// Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    /// Makes the element `size` long on `axis`, whatever its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the element to one edge of its parent, `inset` inside it and
    /// `size` long across that edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Anchors stretched over the whole parent, no offsets.
    void StretchToParent();

    /// Brings the transform's local position and `anchoredPosition` into step
    /// (see the top of this file).
    void Sync();

    /// Local-to-canvas map of this element (syncing the chain above it).
    Affine2 LocalToCanvas();
    /// The canvas of the UI tree this element belongs to; nullptr if none.
    Canvas* canvas() const;
    /// The bounding box of the element's rectangle on screen, in pixels
    /// (top-left origin, y down); empty if it is on no canvas.
    Rect ScreenRect();
    /// The centre of the element's rectangle on screen, in pixels.
    Vec2 ScreenCenter();
    /// Whether the screen pixel lies on the element's (possibly turned) rectangle.
    bool ContainsScreenPoint(Vec2 pixel);
    /// The element's local point (origin at its pivot) under a screen pixel.
    Vec2 ScreenToLocal(Vec2 pixel);

  private:
    Vec2 AnchorReference() const;

    Vec2 lastLocal_{};
    Vec2 lastAnchored_{};
    Vec2 lastReference_{};
    bool synced_ = false;
};

/// The RectTransform of a UI object (nullptr for any other object).
RectTransform* RectOf(const GameObject& object);

}  // namespace engine::ui
