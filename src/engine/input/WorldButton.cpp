/*
 * Keeps a list of enabled buttons for each scene and converts between screen pixels and world
 * positions to find them. Buttons enter and leave the list through OnEnable and OnDisable, and
 * WorldPointer reads it. A press remembers the button under it, and the release of the same
 * pointer clicks only if it hits that button again. The list holds plain pointers, so a button
 * must be disabled before it is destroyed.
 */
#include "engine/input/WorldButton.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {

// The enabled world buttons of each scene, in the order they were enabled.
std::unordered_map<const Scene*, std::vector<WorldButton*>>& Registry() {
    static std::unordered_map<const Scene*, std::vector<WorldButton*>> buttons;
    return buttons;
}

// Flips y as well as scaling. On an 800 by 600 screen with a view from (-4, -3) to (4, 3), pixel
// (200, 150) is world (-2, 1.5). The screen size must not be zero.
Vec2 ToWorld(const Camera& camera, Vec2 pixel, Vec2 screen) {
    const Rect view = WorldRenderer::ViewOf(camera, screen);
    return {view.x + pixel.x / screen.x * view.width,
            view.yMax() - pixel.y / screen.y * view.height};
}

}  // namespace

bool WorldButtonsFirst::Covers(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<WorldButtonsFirst>()) return true;
    }
    return false;
}

Rect WorldButton::worldBox() const {
    const Vec3 c = transform().position();
    const Vec3 s = transform().lossyScale();
    // A mirrored object has a negative scale; without abs its box would have a negative size and
    // could not be hit.
    const float w = std::abs(size.x * s.x), h = std::abs(size.y * s.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

void WorldButton::OnEnable() { Registry()[&scene()].push_back(this); }

void WorldButton::OnDisable() {
    auto it = Registry().find(&scene());
    if (it == Registry().end()) return;
    std::erase(it->second, this);
    // Drops the empty entry so that no key is left pointing to a scene that may be gone.
    if (it->second.empty()) Registry().erase(it);
}

WorldButton* WorldPointer::Hit(Vec2 pixel, Vec2 screen) const {
    const Camera* camera = WorldRenderer::ScreenCamera(scene_);
    auto it = Registry().find(&scene_);
    if (!camera || it == Registry().end() || screen.x <= 0 || screen.y <= 0) return nullptr;
    const Vec2 at = ToWorld(*camera, pixel, screen);
    // The button enabled last lies on top.
    for (auto b = it->second.rbegin(); b != it->second.rend(); ++b) {
        const Rect box = (*b)->worldBox();
        // The far edges are excluded, so two boxes that touch do not both claim the shared edge.
        if (at.x >= box.x && at.x < box.xMax() && at.y >= box.y && at.y < box.yMax()) return *b;
    }
    return nullptr;
}

// Reverses ToWorld for the button's centre. Where several buttons share a handler, the one enabled
// first with its centre in view wins, even if another button covers it.
std::optional<Vec2> WorldPointer::Locate(std::string_view handler, Vec2 screen) const {
    const Camera* camera = WorldRenderer::ScreenCamera(scene_);
    auto it = Registry().find(&scene_);
    if (!camera || it == Registry().end()) return std::nullopt;
    const Rect view = WorldRenderer::ViewOf(*camera, screen);
    for (const WorldButton* b : it->second) {
        if (b->handler != handler) continue;
        const Rect box = b->worldBox();
        const Vec2 centre{box.x + box.width / 2, box.y + box.height / 2};
        if (centre.x < view.x || centre.x >= view.xMax() || centre.y < view.y ||
            centre.y >= view.yMax())
            continue;
        return Vec2{(centre.x - view.x) / view.width * screen.x,
                    (view.yMax() - centre.y) / view.height * screen.y};
    }
    return std::nullopt;
}

// Keeps the order of enabling and repeats a handler that several buttons share.
std::vector<std::string> WorldPointer::Handlers() const {
    std::vector<std::string> out;
    auto it = Registry().find(&scene_);
    if (it == Registry().end()) return out;
    for (const WorldButton* b : it->second) out.push_back(b->handler);
    return out;
}

WorldButton* WorldPointer::Nearest(Vec2 at) const {
    auto it = Registry().find(&scene_);
    if (it == Registry().end()) return nullptr;
    WorldButton* best = nullptr;
    float bestDistance = 0;
    for (WorldButton* b : it->second) {
        const Rect box = b->worldBox();
        const float dx = box.x + box.width / 2 - at.x, dy = box.y + box.height / 2 - at.y;
        // Squared distance is enough for comparing. The strict test below leaves a tie with the
        // button enabled earlier.
        const float distance = dx * dx + dy * dy;
        if (!best || distance < bestDistance) {
            best = b;
            bestDistance = distance;
        }
    }
    return best;
}

void WorldPointer::PointerDown(int pointerId, Vec2 pixel, Vec2 screen) {
    // Ids must be 0 or more, since -1 stands for no press.
    if (pressedId_ >= 0) return;  // one finger at a time picks things up
    if (WorldButton* b = Hit(pixel, screen)) {
        pressedId_ = pointerId;
        pressed_ = b;
    }
}

bool WorldPointer::PointerUp(int pointerId, Vec2 pixel, Vec2 screen) {
    if (pointerId != pressedId_) return false;
    WorldButton* released = Hit(pixel, screen);
    WorldButton* pressed = pressed_;
    // Cleared before the click, so onClick already sees pressing() as false and the press cannot
    // be finished twice. The old pointer is only compared, not followed, until Hit has returned
    // the same button.
    pressedId_ = -1;
    pressed_ = nullptr;
    // A button may have gone between press and release: click only one still there.
    if (released && released == pressed && released->onClick) released->onClick();
    return true;
}

}  // namespace engine
