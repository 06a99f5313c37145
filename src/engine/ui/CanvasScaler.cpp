#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(Vec2 pixels) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || pixels.x <= 0 || pixels.y <= 0)
        return 1.f;
    const float w = std::log2(pixels.x / referenceResolution.x);
    const float h = std::log2(pixels.y / referenceResolution.y);
    return std::exp2(Lerp(w, h, std::clamp(matchWidthOrHeight, 0.f, 1.f)));
}

}  // namespace engine::ui
