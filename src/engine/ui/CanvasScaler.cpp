/*
 * Works out how many screen pixels one canvas unit covers, falling back to 1 when a size or the
 * fixed factor is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(Vec2 pixels) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || pixels.x <= 0 || pixels.y <= 0)
        return 1.f;
    const float w = pixels.x / referenceResolution.x, h = pixels.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms lets opposite ratios cancel: w = 2 and h = 0.5 at a match of 0.5 give
    // exp2(0) = 1, not 1.25.
    return std::exp2(Lerp(std::log2(w), std::log2(h), std::clamp(matchWidthOrHeight, 0.f, 1.f)));
}

}  // namespace engine::ui
