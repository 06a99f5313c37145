// GuiManage's pause menu settings and the layouts of the on-screen direction
// controls. The settings are the menu's, with the same keys and meanings:
// "Sound" the tune, "Music" the effects and alarms, "vibration", "Controller"
// the pad of the pair, "ControllerType" the layout, "ControllerTypeSet" the
// on-screen pad switch.

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Image.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "frontend/SettingsRows.h"
#include "hud/GuiManage.h"
#include "persistence/PrefKeys.h"
#include "vehicle/PlayerData.h"

namespace {

int Get(const PrefKey& key) { return engine::prefs().GetInt(key.key); }
void Set(const PrefKey& key, int value) { engine::prefs().SetInt(key.key, value); }

bool IsOn(const GuiManage::ToggleRef& t) { return t && t->isOn(); }

// The settings check puts a switch in the stored state without its handler,
// which would click and store the same value again.
void ShowState(const GuiManage::ToggleRef& t, bool on) {
    if (t) t->SetIsOnWithoutNotify(on);
}

AudioManager* Sound() { return engine::Needed(AudioManager::instance); }

void Click() {
    if (AudioManager* a = Sound()) a->ClickEvent();
}

}  // namespace

void GuiManage::SoundCheck() {
    const auto pair = [this](const ToggleRef& toggle, const Pair& looks, bool on) {
        ShowState(toggle, on);
        SetShown(looks[0], !on);
        SetShown(looks[1], on);
    };
    pair(soundTgl, sound_bg, Get(PrefKeys::Sound) == 1);
    pair(musicTgl, music_bg, Get(PrefKeys::Music) == 1);
    pair(vibrationTgl, vibration_bg, Get(PrefKeys::vibration) == 1);
    pair(controllerTgl, controller_bg, Get(PrefKeys::Controller) == 0);
    pair(controllerTypeTgl, controller_Type_bg, Get(PrefKeys::ControllerTypeSet) == 0);
    switch (Get(PrefKeys::ControllerType)) {
        case 2:
            ShowState(divideTgl, true);
            break;
        case 1:
            ShowState(fullTgl, true);
            break;
        case 0:
            ShowState(defaultTgl, true);
            break;
        default:
            break;
    }
    settings_rows::ShowPadLayoutUsable(posControllerGrp.get());
}

void GuiManage::SoundToggleClick() {
    Click();
    const bool on = IsOn(soundTgl);
    Set(PrefKeys::Sound, on ? 1 : 0);
    if (AudioManager* a = Sound()) a->SetBackgroundMute(!on);
    SetShown(sound_bg[0], !on);
    SetShown(sound_bg[1], on);
}

void GuiManage::MusicToggleClick() {
    // The click starts before its source is muted, so switching off is heard.
    Click();
    const bool on = IsOn(musicTgl);
    Set(PrefKeys::Music, on ? 1 : 0);
    if (AudioManager* a = Sound()) a->SetEffectsMute(!on);
    SetShown(music_bg[0], !on);
    SetShown(music_bg[1], on);
}

void GuiManage::VibarationToggleClick() {
    Click();
    const bool on = IsOn(vibrationTgl);
    Set(PrefKeys::vibration, on ? 1 : 0);
    GamePlayManage::isVibration = on;
    SetShown(vibration_bg[0], !on);
    SetShown(vibration_bg[1], on);
}

void GuiManage::ControllerSet() {
    Click();
    const bool on = IsOn(controllerTgl);
    Set(PrefKeys::Controller, on ? 0 : 1);
    SetShown(controller_bg[0], !on);
    SetShown(controller_bg[1], on);
    SetPlayController();
}

void GuiManage::SelectControllerNo(int /*no*/) {
    int type;
    if (IsOn(defaultTgl)) {
        type = 0;
    } else if (IsOn(fullTgl)) {
        type = 1;
    } else if (IsOn(divideTgl)) {
        type = 2;
    } else {
        return;
    }
    isFullScreen = type == 1;
    isDivideScreen = type == 2;
    Set(PrefKeys::ControllerType, type);
    settings_rows::ShowPadLayoutUsable(posControllerGrp.get());
    PlayerControllsSet();
}

void GuiManage::ControllerTypeSet() {
    Click();
    const bool on = IsOn(controllerTypeTgl);
    isFullScreen = !on;
    Set(PrefKeys::ControllerTypeSet, on ? 0 : 1);
    SetShown(controller_Type_bg[0], !on);
    SetShown(controller_Type_bg[1], on);
    settings_rows::ShowPadLayoutUsable(posControllerGrp.get());
    PlayerControllsSet();
}

void GuiManage::PlayerControllsSet() {
    const int type = Get(PrefKeys::ControllerType);
    // The flags follow the layout on screen: the pad switch turned back on
    // over the full-screen layout must leave its up zone following the depth.
    if (type >= 0 && type <= 2) {
        isFullScreen = type == 1;
        isDivideScreen = type == 2;
    }
    switch (type) {
        case 2:
            DivideControlActive();
            SetPlayController();
            break;
        case 1:
            FullScreenActive();
            break;
        case 0:
            DefaultController();
            SetPlayController();
            break;
        default:
            return;
    }
    // A desktop player who drives by keys or gamepad may switch the on-screen
    // pad off: then no direction control covers the mine.
    if (Get(PrefKeys::ControllerTypeSet) == 1) {
        DefaultController();
        SetShown(fullScreenControll, false);
    }
}

void GuiManage::SetPlayController() {
    const std::array<engine::ObjectId, 2>& pads =
        isDivideScreen ? divideControllerSide : playerController;
    const bool second = Get(PrefKeys::Controller) == 1;
    SetShown(pads[second ? 0 : 1], false);
    SetShown(pads[second ? 1 : 0], true);
}

void GuiManage::DefaultController() {
    for (engine::ObjectId pad : playerController) SetShown(pad, false);
    for (engine::ObjectId pad : divideControllerSide) SetShown(pad, false);
    SetShown(fullScreenControll, false);
    SetShown(divideScreenControll, false);
}

void GuiManage::FullScreenActive() {
    for (engine::ObjectId pad : playerController) SetShown(pad, false);
    for (engine::ObjectId pad : divideControllerSide) SetShown(pad, false);
    SetShown(divideScreenControll, false);
    SetShown(fullScreenControll, true);
}

void GuiManage::DivideControlActive() {
    for (engine::ObjectId pad : playerController) SetShown(pad, false);
    for (engine::ObjectId pad : divideControllerSide) SetShown(pad, false);
    SetShown(fullScreenControll, false);
    SetShown(divideScreenControll, true);
}

void GuiManage::EnableDisableTopController() {
    SetTopControllerImage(PlayerData::deepMeterTotal != 0);
}

void GuiManage::SetTopControllerImage(bool enabled) {
    engine::GameObject* g = scene().Find(top_fullBtn);
    auto* image = g ? g->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) {
        engine::log::Error("GuiManage: the full-screen controls have no top button");
        return;
    }
    image->setEnabled(enabled);
}

bool GuiManage::TopControllerImageEnabled() {
    engine::GameObject* g = scene().Find(top_fullBtn);
    auto* image = g ? g->GetComponent<engine::ui::Image>() : nullptr;
    return image && image->enabled();
}
