/*
 * Puts each countdown's text on its own hidden plate in one shared column, which the first call
 * creates and later calls find by name among the panel's children. The caller gets the text, but
 * it is the plate around it that is switched off.
 */
#include "scene/CountdownPlate.h"

#include "engine/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frontend/UiSkin.h"

namespace {

constexpr engine::Vec2 kPlate{304, 44};
constexpr float kFoot = 12, kGap = 6;
constexpr int kMostPlates = 5;
constexpr const char* kStack = "countdownPlates";

// The column the plates stand in, made with the first of them.
engine::Transform& Stack(engine::Transform& playPanel) {
    for (engine::Transform* child : playPanel.children())
        if (child->gameObject().name() == kStack) return *child;
    // Room for five plates and the four gaps between them: 5 * 44 + 4 * 6 = 244 high.
    const engine::Vec2 size{kPlate.x, kMostPlates * kPlate.y + (kMostPlates - 1) * kGap};
    engine::GameObject& stack = engine::ui::CreateGroup(playPanel, kStack, size);
    engine::ui::RectTransform* rt = engine::ui::RectOf(stack);
    // Anchor and pivot share the bottom centre, so the column's foot stays 12 above the panel's at
    // any size.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {0, kFoot};
    auto& column = stack.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = kGap;
    column.childControlWidth = false;
    column.childAlignment = engine::ui::LayoutGroup::ChildAlignment::LowerCenter;
    return stack.transform();
}

}  // namespace

engine::ui::Text& CountdownPlate(engine::Transform& playPanel, const std::string& name) {
    engine::Transform& stack = Stack(playPanel);
    engine::ui::Image& plate = skin::SlicedPanel(skin::Picture(stack, name + "Plate", {}, kPlate));
    plate.color = {1, 1, 1, 0.88f};
    plate.transform().SetSiblingIndex(0);  // the column's first child stands at its top
    // 24 narrower than the plate and set 12 in, which leaves 12 on either side: 12 + 280 + 12 =
    // 304.
    engine::ui::Text& text =
        skin::Readout(plate.transform(), name, "", 26, {kPlate.x - 24, kPlate.y},
                      engine::ui::Text::Align::MiddleCenter, skin::kGold, false);
    engine::ui::PlaceTopLeft(text, 12, 0);
    plate.gameObject().SetActive(false);
    return text;
}
