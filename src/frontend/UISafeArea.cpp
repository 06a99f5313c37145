/*
 * Fits a rectangle to the screen's safe area and passes the news on. SetLayout compares the
 * current safe rectangle and orientation with those last stored, and calls UpdateSafeArea on a
 * difference; the switches' setters call it directly. UpdateSafeArea turns pixel margins into
 * canvas units through ScaleRatio, writes them as corner offsets, then calls the listeners and
 * after them the elements it has just collected.
 */
#include "frontend/UISafeArea.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "frontend/ISafeAreaElement.h"

namespace {

using engine::ScreenOrientation;

// The iPhone X, landscape and portrait: its screen and its safe rectangle.
constexpr engine::Vec2 kIPhoneXLandscape{2436, 1125};
// With y counted from the bottom, 63 + 1062 = 1125 leaves no top margin, and 2436 - 2172 - 132 =
// 132 leaves equal side margins.
constexpr engine::Rect kIPhoneXSafeLandscape{132, 63, 2172, 1062};
// Here 102 is left at the bottom and 2436 - 2202 - 102 = 132 at the top, with the full width
// usable.
constexpr engine::Rect kIPhoneXSafePortrait{0, 102, 1125, 2202};

void Collect(engine::GameObject& g, std::vector<ISafeAreaElement*>& out) {
    for (const auto& c : g.components()) {
        // The interface is separate from the component base, so the cast tests each component for
        // it.
        if (auto* e = dynamic_cast<ISafeAreaElement*>(c.get())) out.push_back(e);
    }
    for (engine::Transform* child : g.transform().children()) Collect(child->gameObject(), out);
}

}  // namespace

void UISafeArea::SetSwitch(bool& field, bool value) {
    if (field == value) return;
    field = value;
    UpdateSafeArea();
}

// Unlike SetSwitch, this refits even when the value is unchanged.
void UISafeArea::SimulateiPhoneX(bool value) {
    simulateiPhoneX = value;
    UpdateSafeArea();
}

engine::ui::CanvasScaler* UISafeArea::CanvasScaler() const {
    engine::Transform* parent = transform().parent();
    auto* scaler = parent ? parent->gameObject().GetComponent<engine::ui::CanvasScaler>() : nullptr;
    if (!scaler) {
        engine::log::Error("UISafeArea '" + gameObject().name() +
                           "': the safe-area rectangle must be a child of the canvas scaler");
    }
    return scaler;
}

engine::Vec2 UISafeArea::ScreenSize() const {
    const engine::ui::RectTransform* rt = engine::ui::RectOf(gameObject());
    const engine::ui::Canvas* canvas = rt ? rt->canvas() : nullptr;
    const engine::Vec2 screen = canvas ? canvas->screenSize() : engine::Vec2{1280, 720};
    if (!SimulateiPhoneX()) return screen;
    // A square screen counts as portrait, here and in SafeRect, so the simulated size and safe
    // rectangle stay a matching pair.
    return screen.x > screen.y ? kIPhoneXLandscape
                               : engine::Vec2{kIPhoneXLandscape.y, kIPhoneXLandscape.x};
}

engine::Rect UISafeArea::SafeRect() const {
    const engine::ui::RectTransform* rt = engine::ui::RectOf(gameObject());
    const engine::ui::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (SimulateiPhoneX()) {
        const engine::Vec2 s = ScreenSize();
        return s.x > s.y ? kIPhoneXSafeLandscape : kIPhoneXSafePortrait;
    }
    if (!canvas) return {0, 0, 1280, 720};
    return canvas->safeArea();
}

ScreenOrientation UISafeArea::Orientation() const {
    const engine::ui::RectTransform* rt = engine::ui::RectOf(gameObject());
    const engine::ui::Canvas* canvas = rt ? rt->canvas() : nullptr;
    return canvas ? canvas->orientation() : ScreenOrientation::LandscapeLeft;
}

float UISafeArea::ScaleRatio() const {
    const engine::ui::CanvasScaler* scaler = CanvasScaler();
    // The 0 tells UpdateSafeArea to stop before it divides by the ratio.
    return scaler ? scaler->ScaleFor(ScreenSize()) : 0.f;
}

void UISafeArea::SetLayout() {
    const engine::Rect safe = SafeRect();
    const ScreenOrientation orientation = Orientation();
    // The orientation is compared as well because a half turn can leave an equal rectangle, as
    // with even side margins, while the notch changes sides.
    if (safe == currentSafeArea && orientation == currentOrientation) return;
    // Must be stored before the refit, which reads it to decide which margin lies opposite the
    // notch.
    currentOrientation = orientation;
    UpdateSafeArea();
}

void UISafeArea::UpdateSafeArea() {
    const engine::Rect safe = SafeRect();
    // Stored ahead of the early return, so that a missing scaler is not logged again at every
    // layout with the same rectangle.
    currentSafeArea = safe;
    engine::ui::RectTransform* rt = engine::ui::RectOf(gameObject());
    const float r = ScaleRatio();
    if (!rt || r <= 0) return;  // logged: the layout stays as it is
    const engine::Vec2 screen = ScreenSize();
    // The safe rectangle's y runs up from the bottom edge: the bottom margin
    // is y, the top one what is left above the rectangle.
    float left = safe.x / r;
    // Right and top are negative because they are measured from the upper-right corner inwards.
    // The simulated landscape phone at r = 1.5 gives left 132 / 1.5 = 88, right -88, top 0 and
    // bottom 63 / 1.5 = 42.
    float right = -(screen.x - safe.width - safe.x) / r;
    float top = -(screen.y - safe.height - safe.y) / r;
    float bottom = safe.y / r;
    if (ignoreLeftMargin) left = 0;
    if (ignoreRightMargin) right = 0;
    if (ignoreTopMargin) top = 0;
    if (ignoreBottomMargin) bottom = 0;
    // This comes on top of the single switches and can only clear a further margin: LandscapeLeft
    // keeps the left one and clears the right.
    if (ignoreOpositeNotchMargin) {
        switch (currentOrientation) {
            case ScreenOrientation::LandscapeRight:
                left = 0;
                break;
            case ScreenOrientation::LandscapeLeft:
                right = 0;
                break;
            case ScreenOrientation::Portrait:
                bottom = 0;
                break;
            case ScreenOrientation::PortraitUpsideDown:
                top = 0;
                break;
        }
    }
    leftMarginRectSize = left;
    rightMarginRectSize = right;
    topMarginRectSize = top;
    bottomMarginRectSize = bottom;
    // With the anchors on the parent's corners, the offsets below are exactly the margins.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->setOffsetMin({left, bottom});
    rt->setOffsetMax({right, top});
    rt->Sync();

    // A listener may add or drop listeners: the list as it was is called.
    const std::vector<std::function<void()>> listeners = OnSafeAreaChanged;
    for (const auto& listener : listeners) listener();
    // Collected after the listeners have run, so that elements they add or remove are accounted
    // for.
    LoadSafeAreaElements();
    engine::Transform* parent = transform().parent();
    const engine::ui::RectTransform* canvasRect =
        parent ? engine::ui::RectOf(parent->gameObject()) : nullptr;
    const engine::Rect whole = canvasRect ? canvasRect->rect() : engine::Rect{};
    for (ISafeAreaElement* e : elements) e->SafeAreaChanged(*this, whole);
    elements.clear();  // only good during the refit
}

void UISafeArea::LoadSafeAreaElements() {
    elements.clear();
    // The search starts at the parent, so elements beside this rectangle are found as well as
    // those inside it.
    if (engine::Transform* parent = transform().parent()) Collect(parent->gameObject(), elements);
}
