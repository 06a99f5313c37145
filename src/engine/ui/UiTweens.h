#pragma once
// Tweens of UI elements, on the scene's tween system like the transform
// tweens: each belongs to the element's object and dies with it, and reads
// its start value when it begins (after its delay).

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// The anchored position (the panels' slides in and out).
Tween& AnchorMove(TweenSystem& tweens, RectTransform& rt, Vec2 to, float duration);
Tween& AnchorMoveX(TweenSystem& tweens, RectTransform& rt, float to, float duration);
Tween& AnchorMoveY(TweenSystem& tweens, RectTransform& rt, float to, float duration);
/// The size delta (the size itself for an element that does not stretch).
Tween& SizeTo(TweenSystem& tweens, RectTransform& rt, Vec2 to, float duration);
/// The alpha of a text's or an image's colour (warnings, flyers).
Tween& Fade(TweenSystem& tweens, Graphic& g, float toAlpha, float duration);
/// The whole colour of a text or an image.
Tween& Recolor(TweenSystem& tweens, Graphic& g, Color to, float duration);
/// The alpha of a canvas group (a panel and all it holds).
Tween& Fade(TweenSystem& tweens, CanvasGroup& group, float toAlpha, float duration);
/// The fill amount of a filled image.
Tween& FillTo(TweenSystem& tweens, Image& image, float to, float duration);

}  // namespace engine::ui
