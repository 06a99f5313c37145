/*
 * Moves a content rectangle behind a view in answer to drags, the wheel, scroll bars and code.
 * These inputs end in MoveContent, which places the content, clamps it, updates the bars and
 * notifies listeners. The measuring is done by GetBounds, which expresses view and content in the
 * content's parent space, the space in which the content's position can be changed directly. Bars
 * feed back through listeners that call SetAxis, while updates to the bars are silent, so the two
 * don't trigger each other in a loop.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine::ui {
namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void ScrollRect::Listen(ComponentRef<Scrollbar>& bar, int& token, int axis, bool on) {
    Scrollbar* b = bar.get();
    if (!b) {
        token = 0;
        return;
    }
    // Dropping the old listener first keeps repeated enabling from subscribing twice. A token of 0
    // means not subscribed.
    if (token) b->onValueChanged.RemoveListener(token);
    token = 0;
    if (on) token = b->onValueChanged.AddListener([this, axis](float v) { SetAxis(axis, v); });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    // Must run before hBar_ is replaced, since the token belongs to the old bar.
    Listen(hBar_, hToken_, 0, false);
    hBar_ = bar;
    Listen(hBar_, hToken_, 0, isActiveAndEnabled());
    UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    Listen(vBar_, vToken_, 1, false);
    vBar_ = bar;
    Listen(vBar_, vToken_, 1, isActiveAndEnabled());
    UpdateScrollbars();
}

void ScrollRect::OnEnable() {
    Listen(hBar_, hToken_, 0, true);
    Listen(vBar_, vToken_, 1, true);
}

void ScrollRect::OnDisable() {
    Listen(hBar_, hToken_, 0, false);
    Listen(vBar_, vToken_, 1, false);
    dragging_ = false;
}

// Returns false, with b unusable, when the content or view is absent or the content's parent is
// not a UI element.
bool ScrollRect::GetBounds(Bounds& b) {
    RectTransform* c = content.get();
    RectTransform* v = viewport.get() ? viewport.get() : RectOf(gameObject());
    if (!c || !v) return false;
    Transform* parent = c->transform().parent();
    RectTransform* space = parent ? RectOf(parent->gameObject()) : nullptr;
    if (!space) return false;
    // The view's rectangle in the content's parent space.
    const Affine2 toSpace = space->LocalToCanvas().Inverse() * v->LocalToCanvas();
    const Rect vr = v->rect();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 corner : {Vec2{vr.x, vr.y}, Vec2{vr.xMax(), vr.yMax()}, Vec2{vr.x, vr.yMax()},
                        Vec2{vr.xMax(), vr.y}}) {
        const Vec2 p = toSpace.Apply(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
        y1 = std::max(y1, p.y);
    }
    b.viewMin = {x0, y0};
    b.viewSize = {x1 - x0, y1 - y0};
    c->Sync();
    const Vec3 pos = c->transform().localPosition();
    const Vec3 scale = c->transform().localScale();
    const Rect cr = c->rect();
    b.contentMin = {pos.x + cr.x * scale.x, pos.y + cr.y * scale.y};
    b.contentSize = {cr.width * std::abs(scale.x), cr.height * std::abs(scale.y)};
    // Content smaller than the view counts as the view's size, grown from its
    // pivot, so a short list rests against the end its pivot is on.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(b.viewSize, axis) - At(b.contentSize, axis);
        if (excess > 0) {
            // With a view of 300, content of 100 and pivot 1, the excess is 200: the minimum drops
            // by 200 and the size becomes 300, leaving the pivot's end where it was.
            At(b.contentMin, axis) -= excess * At(c->pivot, axis);
            At(b.contentSize, axis) = At(b.viewSize, axis);
        }
    }
    return true;
}

// The shift that closes a gap at either end. For a view from 0 to 300 and content from 20 to 520
// it is -20. GetBounds has made the content at least as large as the view, so closing one gap
// doesn't open the other.
Vec2 ScrollRect::ClampOffset(const Bounds& b) const {
    Vec2 off{};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float cMin = At(b.contentMin, axis), cMax = cMin + At(b.contentSize, axis);
        const float vMin = At(b.viewMin, axis), vMax = vMin + At(b.viewSize, axis);
        if (cMin > vMin)
            At(off, axis) = vMin - cMin;
        else if (cMax < vMax)
            At(off, axis) = vMax - cMax;
    }
    return off;
}

Vec2 ScrollRect::normalizedPosition() {
    Bounds b;
    if (!GetBounds(b)) return {};
    Vec2 n;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = At(b.contentSize, axis) - At(b.viewSize, axis);
        const float past = At(b.viewMin, axis) - At(b.contentMin, axis);
        // With the view at 0, 300 long, and content at -50, 500 long, 200 is hidden and 50 is past
        // the start, giving 0.25. When nothing is hidden the division is skipped.
        At(n, axis) = hidden <= 0 ? (past > 0 ? 1.f : 0.f) : std::clamp(past / hidden, 0.f, 1.f);
    }
    return n;
}

void ScrollRect::SetAxis(int axis, float value) {
    Bounds b;
    RectTransform* c = content.get();
    if (!c || !GetBounds(b) || std::isnan(value)) return;
    const float hidden = At(b.contentSize, axis) - At(b.viewSize, axis);
    // The inverse of normalizedPosition: value 0.25 with 200 hidden puts the content's minimum 50
    // before the view's.
    const float wantMin = At(b.viewMin, axis) - std::clamp(value, 0.f, 1.f) * std::max(hidden, 0.f);
    Vec2 pos = c->anchoredPosition;
    At(pos, axis) += wantMin - At(b.contentMin, axis);
    MoveContent(pos);
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    SetAxis(0, p.x);
    SetAxis(1, p.y);
}

void ScrollRect::MoveContent(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    c->anchoredPosition = position;
    Bounds b;
    // The wanted position is written first because GetBounds syncs it into the transform and
    // measures it there; the correction is then added on top.
    if (GetBounds(b)) c->anchoredPosition = c->anchoredPosition + ClampOffset(b);
    c->Sync();
    UpdateScrollbars();
    const Vec2 n = normalizedPosition();
    if (n != lastNormalized_) {
        // Stored before the listeners run, so a listener that moves the content again compares
        // against the new value. The initial -1 lies outside 0 to 1, which makes the first move
        // notify.
        lastNormalized_ = n;
        onValueChanged.Invoke(n);
    }
}

void ScrollRect::UpdateScrollbars() {
    Bounds b;
    if (!GetBounds(b)) return;
    const Vec2 n = normalizedPosition();
    if (Scrollbar* h = hBar_.get()) {
        h->setSize(b.contentSize.x > 0 ? b.viewSize.x / b.contentSize.x : 1.f);
        h->SetValueWithoutNotify(n.x);
    }
    if (Scrollbar* v = vBar_.get()) {
        v->setSize(b.contentSize.y > 0 ? b.viewSize.y / b.contentSize.y : 1.f);
        v->SetValueWithoutNotify(n.y);
    }
}

void ScrollRect::SetLayout() {
    RectTransform* c = content.get();
    if (!c) return;
    // A layout during a drag leaves the content where the last drag event put it and refreshes
    // just the bars.
    if (!dragging_)
        MoveContent(c->anchoredPosition);
    else
        UpdateScrollbars();
}

bool ScrollRect::ContentParentPoint(Vec2 pixel, Vec2& out) {
    RectTransform* c = content.get();
    Transform* parent = c ? c->transform().parent() : nullptr;
    RectTransform* space = parent ? RectOf(parent->gameObject()) : nullptr;
    if (!space) return false;
    out = space->ScreenToLocal(pixel);
    return true;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    // Starting from the press point rather than the current one includes the distance covered
    // before the drag was recognised. The point is taken in the parent's space, which doesn't
    // shift as the content moves.
    if (!ContentParentPoint(e.pressPosition, dragStartPointer_)) return;
    dragStartContent_ = c->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Vec2 now;
    if (!dragging_ || !ContentParentPoint(e.position, now)) return;
    // Measured from the drag's start, not added up per event, so clamping at an end loses nothing
    // and the content lines up with the pointer again when it returns.
    Vec2 pos = dragStartContent_ + (now - dragStartPointer_);
    RectTransform* c = content.get();
    if (!horizontal) pos.x = c->anchoredPosition.x;
    if (!vertical) pos.y = c->anchoredPosition.y;
    MoveContent(pos);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    // The wheel turned away from the player shows what lies above.
    Vec2 delta{e.scrollDelta.x, -e.scrollDelta.y};
    if (vertical && !horizontal) {
        // With one free axis the stronger wheel component drives it: a scrollDelta of (3, 1) in a
        // vertical list moves it by 3 steps.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    MoveContent(c->anchoredPosition + delta * scrollSensitivity);
}

}  // namespace engine::ui
