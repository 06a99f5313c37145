#include "scene/BuildSafeArea.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/NotchRect.h"
#include "frontend/SafeAreaBackground.h"
#include "frontend/UISafeArea.h"
#include "hud/GuiManage.h"
#include "hud/HudScreen.h"

namespace {

// The strip beside the notch: the colour of a phone's bezel.
constexpr engine::Color kNotchColor{0.02f, 0.02f, 0.03f, 1};

}  // namespace

void BuildSafeArea(engine::Scene& scene, const HudScreen& hud) {
    engine::Transform& root = hud.canvas->transform();
    const std::vector<engine::Transform*> screens = root.children();

    // Behind the playing screen, in front of the mine; as wide as the margin
    // on the notch's side, so none on a screen without one.
    engine::ui::Image& notch = engine::ui::CreateImage(root, "notchRect", {0, 0}, kNotchColor);
    notch.raycastTarget = false;
    engine::ui::RectTransform* notchRect = engine::ui::RectOf(notch.gameObject());
    notchRect->StretchToParent();
    notchRect->setOffsetMax({-hud.canvas->size().x, 0});
    notch.gameObject().AddComponent<NotchRect>();
    notch.transform().SetSiblingIndex(0);

    engine::GameObject& safe = engine::ui::CreateUiObject(scene, "safeArea", &root, {0, 0});
    engine::ui::RectOf(safe)->StretchToParent();
    safe.AddComponent<UISafeArea>();
    safe.transform().SetSiblingIndex(1);
    for (engine::Transform* screen : screens) screen->SetParent(&safe.transform(), false);

    // The shades that dim the whole screen; the sliding pop-ups keep theirs
    // inside the safe area (an element here is placed, and a slide moves it).
    for (engine::ObjectId shade : {hud.gui->pausePopUp, hud.gui->savingLoadObj}) {
        if (engine::GameObject* g = scene.Find(shade)) g->AddComponent<SafeAreaBackground>();
    }
}
