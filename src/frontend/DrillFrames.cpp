/*
 * Picks the image's sprite from the spinner's angle: 270 degrees with 8 frames gives frame 6.
 */
#include "frontend/DrillFrames.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"

void DrillFrames::LateUpdate() {
    const engine::GameObject* s = scene().Find(spinner);
    auto* image = gameObject().GetComponent<engine::ui::Image>();
    if (!s || !image || frames.empty()) return;
    float turn = std::fmod(s->transform().localEulerAngles().z, 360.f);
    // fmod keeps the sign, so -90 becomes 270.
    if (turn < 0) turn += 360;
    const auto frame = static_cast<std::size_t>(turn / 360.f * static_cast<float>(frames.size()));
    // A tiny negative turn can round up to 360; the remainder wraps it to frame 0.
    image->sprite = frames[frame % frames.size()];
}
