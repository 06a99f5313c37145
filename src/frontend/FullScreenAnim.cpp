#include "frontend/FullScreenAnim.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/UiTweens.h"
#include "hud/GuiManage.h"

void FullScreenAnim::OnEnable() {
    if (engine::ui::Image* first = pictures[0].get()) first->setEnabled(true);
    for (const auto& ref : pictures) {
        if (engine::ui::Image* picture = ref.get())
            engine::ui::Fade(scene().tweens(), *picture, 0.f, kFadeSeconds)
                .SetEase(engine::Ease::Linear)
                .SetIgnoreTimeScale();
    }
    // Once the hints have gone, the up zone shows whether the vehicle can go up.
    Invoke("EnableDisableTopController", kTopControllerDelay, [] {
        if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->EnableDisableTopController();
    });
}

void FullScreenAnim::OnDisable() {
    CancelInvoke("EnableDisableTopController");
    engine::TweenSystem& tweens = scene().tweens();
    tweens.KillTarget(gameObject().id());
    for (const auto& ref : pictures) {
        engine::ui::Image* picture = ref.get();
        if (!picture) continue;
        // The fades belong to the pictures; left running they would carry
        // the reset hints back to nothing.
        tweens.KillTarget(picture->gameObject().id());
        picture->color = {1, 1, 1, kRestAlpha};
    }
}
