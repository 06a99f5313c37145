#include "engine/ui/UiTweens.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

Vec2 Mix(Vec2 a, Vec2 b, float t) { return {engine::Lerp(a.x, b.x, t), engine::Lerp(a.y, b.y, t)}; }
float Mix(float a, float b, float t) { return engine::Lerp(a, b, t); }
Color Mix(Color a, Color b, float t) { return engine::Lerp(a, b, t); }

// A tween of one value of a component, from the value it has when the tween
// begins. The component lives as long as its object, and the tween dies with
// the object, so holding the component is safe.
template <class V, class C, class Get, class Set>
Tween& TweenOf(TweenSystem& tweens, C& c, V to, float duration, Get get, Set set) {
    auto from = std::make_shared<V>();
    C* target = &c;
    return tweens
        .To(c.gameObject().id(), duration,
            [target, from, to, set](float k) { set(*target, Mix(*from, to, k)); })
        .OnBegin([target, from, get] { *from = get(*target); });
}

// The anchored position as it stands, with a move of the transform made
// since the last layout taken in.
Vec2 Anchored(RectTransform& rt) {
    rt.Sync();
    return rt.anchoredPosition;
}

void SetAnchored(RectTransform& rt, Vec2 p) {
    rt.anchoredPosition = p;
    rt.Sync();
}

}  // namespace

Tween& AnchorMove(TweenSystem& tweens, RectTransform& rt, Vec2 to, float duration) {
    return TweenOf(tweens, rt, to, duration, Anchored, SetAnchored);
}

Tween& AnchorMoveX(TweenSystem& tweens, RectTransform& rt, float to, float duration) {
    return TweenOf(
        tweens, rt, to, duration, [](RectTransform& r) { return Anchored(r).x; },
        [](RectTransform& r, float x) {
            SetAnchored(r, {x, r.anchoredPosition.y});
        });
}

Tween& AnchorMoveY(TweenSystem& tweens, RectTransform& rt, float to, float duration) {
    return TweenOf(
        tweens, rt, to, duration, [](RectTransform& r) { return Anchored(r).y; },
        [](RectTransform& r, float y) {
            SetAnchored(r, {r.anchoredPosition.x, y});
        });
}

Tween& SizeTo(TweenSystem& tweens, RectTransform& rt, Vec2 to, float duration) {
    return TweenOf(
        tweens, rt, to, duration, [](RectTransform& r) { return r.sizeDelta; },
        [](RectTransform& r, Vec2 s) { r.sizeDelta = s; });
}

Tween& Fade(TweenSystem& tweens, Graphic& g, float toAlpha, float duration) {
    return TweenOf(
        tweens, g, toAlpha, duration, [](Graphic& x) { return x.color.a; },
        [](Graphic& x, float a) { x.color.a = a; });
}

Tween& Recolor(TweenSystem& tweens, Graphic& g, Color to, float duration) {
    return TweenOf(
        tweens, g, to, duration, [](Graphic& x) { return x.color; },
        [](Graphic& x, Color c) { x.color = c; });
}

Tween& Fade(TweenSystem& tweens, CanvasGroup& group, float toAlpha, float duration) {
    return TweenOf(
        tweens, group, toAlpha, duration, [](CanvasGroup& x) { return x.alpha; },
        [](CanvasGroup& x, float a) { x.alpha = a; });
}

Tween& FillTo(TweenSystem& tweens, Image& image, float to, float duration) {
    return TweenOf(
        tweens, image, to, duration, [](Image& x) { return x.fillAmount(); },
        [](Image& x, float f) { x.setFillAmount(f); });
}

}  // namespace engine::ui
