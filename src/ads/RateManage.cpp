/*
 * Shows and hides the rate pop-up and handles its buttons. The stored isRateApp setting links the
 * steps: the store button sets it once, and OnEnable reads it to choose the line of text.
 */
#include "ads/RateManage.h"

#include "engine/GameObject.h"
#include "engine/OpenAddress.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/LocalizedText.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "hud/GuiManage.h"
#include "persistence/PrefKeys.h"

RateManage* RateManage::_instance = nullptr;

namespace {

void ClickSound() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->ClickEvent();
}

}  // namespace

void RateManage::Awake() { engine::ClaimInstance(_instance, this); }

void RateManage::OnEnable() {
    engine::GameObject* g = scene().Find(message);
    auto* line = g ? g->GetComponent<engine::ui::LocalizedText>() : nullptr;
    if (!line) return;
    // Read each time the component is enabled, so a rating made while the pop-up is open changes
    // the line at the next opening.
    const bool rated = engine::prefs().GetInt(PrefKeys::isRateApp.key) != 0;
    line->setTerm(rated ? "rate_message_rated" : "rate_message");
}

void RateManage::OnDestroy() { engine::ReleaseInstance(_instance, this); }

void RateManage::SetShown(bool shown) {
    if (engine::GameObject* g = scene().Find(ratePopUp)) g->SetActive(shown);
}

void RateManage::OpenRatePopUp() { SetShown(true); }

void RateManage::CloseRatePopUp() {
    ClickSound();
    SetShown(false);
}

void RateManage::RateApplicationOpen() {
    ClickSound();
    engine::openAddress().Open(storePage);
    engine::Prefs& prefs = engine::prefs();
    // Later presses still open the store page, but the stored 1 keeps isRateMoneyAdd from being
    // set a second time.
    if (prefs.GetInt(PrefKeys::isRateApp.key) == 0) {
        prefs.SetInt(PrefKeys::isRateApp.key, 1);
        GamePlayManage::isRateMoneyAdd = 1;
    }
    SetShown(false);
}

void RateManage::MailOpen() {
    ClickSound();
    // Without a GuiManage no mail is opened, but the pop-up still closes.
    if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->MailOpen();
    SetShown(false);
}
