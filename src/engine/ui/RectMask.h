#pragma once
// Clips the element's children to its rectangle: nothing of them is drawn,
// and no press reaches them, outside it (the viewport of a scroll list).

#include "engine/Component.h"

namespace engine::ui {

class RectMask : public Component {};

}  // namespace engine::ui
