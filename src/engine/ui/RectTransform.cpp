/*
 * Turns anchors, pivot, size and anchored position into rectangles, and maps between an element's
 * local space, its canvas and screen pixels. Sizes are worked out on demand by asking the parent
 * for its rectangle, so a query recurses up the tree and nothing about size is cached. Position is
 * held twice, in anchoredPosition and in the Transform, and Sync settles the two by comparing both
 * with the values it stored last time. LocalToCanvas syncs the element and then its ancestors, and
 * the screen queries build on it.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* RectOf(const GameObject& object) { return object.GetComponent<RectTransform>(); }

Rect RectTransform::parentRect() const {
    Transform* parent = gameObject().transform().parent();
    if (!parent) return {};
    const RectTransform* p = RectOf(parent->gameObject());
    return p ? p->rect() : Rect{};
}

// Each side is the parent's side times the anchor span, plus sizeDelta. With a parent 400 wide,
// anchors 0 to 1 and sizeDelta.x -20, the width is 380; a pivot of 0.5 then puts x at -190.
Rect RectTransform::rect() const {
    const Rect pr = parentRect();
    const Vec2 size{pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                    pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    const Rect pr = parentRect();
    const Vec2 lo{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
    const Vec2 hi{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
    return {Lerp(lo.x, hi.x, pivot.x), Lerp(lo.y, hi.y, pivot.y)};
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves the lower-left corner while the upper-right stays put. With pivot 0.5, sizeDelta 100 and
// position 0, raising the offset from -50 to -30 gives sizeDelta 80 and position 10, so the upper
// offset is still 50.
void RectTransform::setOffsetMin(Vec2 v) {
    const Vec2 off = v - offsetMin();
    sizeDelta = sizeDelta - off;
    anchoredPosition = anchoredPosition + Vec2{off.x * (1 - pivot.x), off.y * (1 - pivot.y)};
}

void RectTransform::setOffsetMax(Vec2 v) {
    const Vec2 off = v - offsetMax();
    sizeDelta = sizeDelta + off;
    anchoredPosition = anchoredPosition + Vec2{off.x * pivot.x, off.y * pivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = parentRect();
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.f : 0.f;
    float& aMin = vertical ? anchorMin.y : anchorMin.x;
    float& aMax = vertical ? anchorMax.y : anchorMax.x;
    float& sd = vertical ? sizeDelta.y : sizeDelta.x;
    float& ap = vertical ? anchoredPosition.y : anchoredPosition.x;
    const float pv = vertical ? pivot.y : pivot.x;
    aMin = aMax = anchor;
    sd = size;
    // The pivot lies inside the element, so its share of the size is added to the inset. At the
    // right edge, inset 10, size 100 and pivot 0.5 give -60.
    ap = end ? -inset - size * (1 - pv) : inset + size * pv;
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::Sync() {
    Transform& t = gameObject().transform();
    const Vec3 local = t.localPosition();
    const Vec2 ref = AnchorReference();
    const bool transformMoved = synced_ && (local.x != lastLocal_.x || local.y != lastLocal_.y);
    // The first sync counts as an anchored change, so the layout fields override whatever position
    // the transform had. The same holds later if both sides changed.
    const bool anchoredMoved = !synced_ || anchoredPosition != lastAnchored_;
    if (transformMoved && !anchoredMoved) {
        anchoredPosition = {local.x - ref.x, local.y - ref.y};
    } else if (anchoredMoved || ref != lastReference_ || transformMoved) {
        const Vec2 want = ref + anchoredPosition;
        if (want.x != local.x || want.y != local.y) t.setLocalPosition({want.x, want.y, local.z});
    }
    // Stored after the write above, so that the next call doesn't mistake this method's own change
    // for an outside move of the transform.
    lastLocal_ = t.localPosition().xy();
    lastAnchored_ = anchoredPosition;
    lastReference_ = ref;
    synced_ = true;
}

// Climbs while the parent has a RectTransform and asks just the topmost element for a Canvas, so
// one placed lower in the tree isn't returned.
Canvas* RectTransform::canvas() const {
    const GameObject* top = &gameObject();
    while (Transform* parent = top->transform().parent()) {
        if (!RectOf(parent->gameObject())) break;
        top = &parent->gameObject();
    }
    return top->GetComponent<Canvas>();
}

Affine2 RectTransform::LocalToCanvas() {
    Sync();
    Transform& t = gameObject().transform();
    const Vec3 p = t.localPosition();
    Transform* parent = t.parent();
    RectTransform* up = parent ? RectOf(parent->gameObject()) : nullptr;
    if (!up) {
        // The top of a UI tree: its canvas placed it in canvas space, unscaled.
        return Affine2::Trs({p.x, p.y}, 0, {1, 1});
    }
    const Vec3 s = t.localScale();
    return up->LocalToCanvas() * Affine2::Trs({p.x, p.y}, t.localEulerAngles().z, {s.x, s.y});
}

Rect RectTransform::ScreenRect() {
    Canvas* c = canvas();
    if (!c) return {};
    const Affine2 m = LocalToCanvas();
    const Rect r = rect();
    const float k = c->scaleFactor(), h = c->screenSize().y;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // All four corners are mapped because a turned rectangle can have its extremes at any of them.
    for (Vec2 corner :
         {Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()}}) {
        const Vec2 q = m.Apply(corner);
        const Vec2 px{q.x * k, h - q.y * k};
        x0 = std::min(x0, px.x), y0 = std::min(y0, px.y);
        x1 = std::max(x1, px.x), y1 = std::max(y1, px.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::ScreenCenter() {
    const Rect r = ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) {
    Canvas* c = canvas();
    if (!c) return {};
    const Vec2 canvasPoint = c->ScreenToCanvas(pixel);
    return LocalToCanvas().Inverse().Apply(canvasPoint);
}

bool RectTransform::ContainsScreenPoint(Vec2 pixel) {
    // Without this check ScreenToLocal would return the origin, which is the pivot and usually
    // counts as inside.
    if (!canvas()) return false;
    const Vec2 p = ScreenToLocal(pixel);
    const Rect r = rect();
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

}  // namespace engine::ui
