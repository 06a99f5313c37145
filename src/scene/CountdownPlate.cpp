#include "scene/CountdownPlate.h"

#include "engine/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/UiSkin.h"

namespace {

constexpr engine::Vec2 kPlate{304, 44};
constexpr float kFoot = 12, kStep = 50;

}  // namespace

engine::ui::Text& CountdownPlate(engine::Transform& playPanel, const std::string& name, int slot) {
    engine::ui::Image& plate =
        skin::SlicedPanel(skin::Picture(playPanel, name + "Plate", {}, kPlate));
    plate.color = {1, 1, 1, 0.88f};
    engine::ui::RectTransform* rt = engine::ui::RectOf(plate.gameObject());
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {0, kFoot + slot * kStep};
    engine::ui::Text& text =
        skin::Readout(plate.transform(), name, "", 26, {kPlate.x - 24, kPlate.y},
                      engine::ui::Text::Align::MiddleCenter, skin::kGold, false);
    engine::ui::PlaceTopLeft(text, 12, 0);
    plate.gameObject().SetActive(false);
    return text;
}
