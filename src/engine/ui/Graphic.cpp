#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

}  // namespace engine::ui
