/*
 * Keeps one process-wide list of awake canvases and fits each canvas's rectangle to its screen.
 * Awake adds a canvas and lays it out from the screen values it already holds; SetScreen does the
 * same for a new screen, and InScene reads the list in waking order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Every awake canvas of every scene; a scene's own are picked out by InScene.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

}  // namespace

void Canvas::Awake() {
    Registry().push_back(this);
    SetScreen(screen_, safeArea_, orientation_);
}

void Canvas::OnDestroy() { std::erase(Registry(), this); }

std::vector<Canvas*> Canvas::InScene(const Scene& scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry()) {
        if (&c->scene() != &scene) continue;
        Transform* parent = c->transform().parent();
        if (parent && RectOf(parent->gameObject())) continue;
        out.push_back(c);
    }
    return out;
}

void Canvas::SetScreen(Vec2 pixels, Rect safeArea, ScreenOrientation orientation) {
    // At least one pixel each way, so size() stays above zero.
    screen_ = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
    safeArea_ = safeArea;
    orientation_ = orientation;
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFor(screen_) : 1.f;
    if (RectTransform* rt = RectOf(gameObject())) {
        // Read after scaleFactor_ is set, since size() divides by it. At 1280x720 and a scale of 2
        // the size is 640x360 and the centre (320, 180), so the rectangle starts at (0, 0).
        const Vec2 s = size();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = s;
        rt->anchoredPosition = {s.x / 2, s.y / 2};
        transform().setLocalEulerAngles({});
        transform().setLocalScale({1, 1, 1});
        rt->Sync();
    }
}

}  // namespace engine::ui
