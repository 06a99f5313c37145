/*
 * Follows the vehicle in and out of a station's zone. Entering records the station in the shared
 * `current`, shows its button and runs CheckMessage; leaving hides the button and gives up
 * `current`. PressVisitButton invokes the button's own onClick, so a key press runs the same
 * listeners as a click. TeleportPlayer stands apart from the zone handling.
 */
#include "economy/MachineTrigger.h"

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Triggers.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "frontend/AudioManager.h"
#include "hud/GameMessagesManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "persistence/PrefKeys.h"
#include "vehicle/PlayerMovement.h"

namespace {

constexpr float kDishDegrees = 180;
constexpr float kDishSeconds = 4;

// The flag key of each station kind, kind k at position k - 1.
constexpr std::string_view kFlagKeys[] = {
    PrefKeys::MissionMessage.key, PrefKeys::UpgradeMessage.key, PrefKeys::TeleportMessage.key,
    PrefKeys::SellMessage.key,    PrefKeys::BazarMessage.key,
};

}  // namespace

MachineTrigger* MachineTrigger::current = nullptr;

void MachineTrigger::Start() {
    if (!isTeleport) return;
    engine::GameObject* dish = scene().Find(rotateObj);
    if (!dish) return;
    // The end angle is relative to the angle the dish starts with, so one placed at 30 degrees
    // swings between 30 and 210.
    const float from = dish->transform().localEulerAngles().z;
    engine::RotateZ(scene().tweens(), dish->transform(), from + kDishDegrees, kDishSeconds)
        .SetLoops(-1, engine::LoopType::PingPong);
}

void MachineTrigger::ShowButton(bool shown) {
    if (engine::GameObject* button = scene().Find(buttonObject)) button->SetActive(shown);
}

void MachineTrigger::OnTriggerEnter2D(engine::TriggerZone& other) {
    if (other.layer() != kVehicleLayer) return;
    current = this;
    ShowButton(true);
    CheckMessage();
}

void MachineTrigger::OnTriggerExit2D(engine::TriggerZone& other) {
    if (other.layer() != kVehicleLayer) return;
    // Where two zones overlap, the next station can be entered before this one is left; `current`
    // then names the other station and must stay.
    if (current == this) current = nullptr;
    ShowButton(false);
}

void MachineTrigger::OnDestroy() {
    // `current` is a plain pointer and would dangle once this component is gone.
    if (current == this) current = nullptr;
}

bool MachineTrigger::PressVisitButton() {
    engine::GameObject* g = scene().Find(buttonObject);
    auto* button = g ? g->GetComponent<engine::ui::Button>() : nullptr;
    if (!button || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
}

void MachineTrigger::CheckMessage() {
    const int kind = static_cast<int>(machieneType);
    // Also keeps the row inside kFlagKeys, which has five entries: kind 4, sell, reads row 3, the
    // SellMessage flag.
    if (kind < 1 || kind > 5) return;
    const std::size_t row = static_cast<std::size_t>(kind - 1);
    engine::Prefs& prefs = engine::prefs();
    if (prefs.GetInt(kFlagKeys[row]) == 0) {
        GeneralMessagePopUp::Show(GameMessagesManage::MachienTitleMessage[row],
                                  GameMessagesManage::MachienMessage[row]);
        prefs.SetInt(kFlagKeys[row], 1);
    }
    AudioManager* audio = engine::Needed(AudioManager::instance);
    if (!audio) return;
    audio->PlayerSound(machieneType == setMachiene::teleport ? audio->teleportTruckSound
                                                             : audio->marketSound);
}

void MachineTrigger::TeleportPlayer() {
    if (AudioManager* audio = engine::Needed(AudioManager::instance))
        audio->PlayerSound(audio->teleport);
    if (PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance))
        vehicle->TeleportPlayer(1);
}
