#include "ads/RateManage.h"

#include <cctype>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/OpenAddress.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "persistence/PrefKeys.h"

RateManage* RateManage::_instance = nullptr;

namespace {

// The product name in the mail's subject.
constexpr std::string_view kProductName = "Moltrax";

void ClickSound() {
    if (AudioManager* a = AudioManager::instance) a->ClickEvent();
}

}  // namespace

void RateManage::Awake() { engine::ClaimInstance(_instance, this); }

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
    if (prefs.GetInt(PrefKeys::isRateApp.key) == 0) {
        prefs.SetInt(PrefKeys::isRateApp.key, 1);
        GamePlayManage::isRateMoneyAdd = 1;
    }
    SetShown(false);
}

void RateManage::MailOpen() {
    ClickSound();
    engine::openAddress().Open("mailto:" + supportMail + "?subject=" + MyEscapeURL(kProductName) +
                               "&body=" + MyEscapeURL(" "));
    SetShown(false);
}

std::string RateManage::MyEscapeURL(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";  // a form's "+", written out for mail programs
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            out += escape;
        }
    }
    return out;
}
