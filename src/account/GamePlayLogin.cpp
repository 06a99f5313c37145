#include "account/GamePlayLogin.h"

#include <array>

#include "account/AccountForms.h"
#include "account/AccountText.h"
#include "account/CheckInter.h"
#include "account/EmailPatterns.h"
#include "account/PlayerLoginData.h"
#include "account/WebServiceManagement.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "frontend/AudioManager.h"
#include "persistence/PrefKeys.h"

GamePlayLogin* GamePlayLogin::instance = nullptr;

namespace {

std::string FieldText(const std::vector<GamePlayLogin::FieldRef>& fields, std::size_t i) {
    const engine::ui::InputField* f = i < fields.size() ? fields[i].get() : nullptr;
    return f ? f->text() : std::string();
}

void ClearFields(const std::vector<GamePlayLogin::FieldRef>& fields) {
    for (const auto& f : fields) {
        if (engine::ui::InputField* field = f.get()) field->setText("");
    }
}

AudioManager* Sound() {
    if (!AudioManager::instance) engine::log::Error("account: the sound manager is missing");
    return AudioManager::instance;
}

WebServiceManagement* Service() {
    if (!WebServiceManagement::instance)
        engine::log::Error("account: the web service client is missing");
    return WebServiceManagement::instance;
}

}  // namespace

void GamePlayLogin::Awake() { instance = this; }

void GamePlayLogin::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GamePlayLogin::Update() {
    engine::GameObject* button = scene().Find(openLoginBtnObj);
    if (button && button->activeSelf() == PlayerLoginData::isLogin)
        button->SetActive(!PlayerLoginData::isLogin);
}

void GamePlayLogin::Show(engine::ObjectId id, bool shown) {
    if (engine::GameObject* g = scene().Find(id)) g->SetActive(shown);
}

bool GamePlayLogin::ClickOnline() {
    if (AudioManager* a = Sound()) a->ClickEvent();
    if (!CheckInter::instance) engine::log::Error("account: the connectivity check is missing");
    if (CheckInter::instance && CheckInter::instance->internetAvailabelStatus) return true;
    Show(noInternetPopUp, true);
    return false;
}

bool GamePlayLogin::isValidEmail(const std::string& inputEmail) {
    return EmailPatterns::MatchesPagePattern(inputEmail);
}

void GamePlayLogin::LoginClick() {
    if (!ClickOnline()) return;
    const std::string user = FieldText(loginField, 0), password = FieldText(loginField, 1);
    const std::string warning = AccountForms::LoginWarning(user, password);
    if (warning.empty()) {
        if (WebServiceManagement* service = Service()) service->LoginUser(user, password, 1);
        engine::prefs().SetString(PrefKeys::UserNameLogin.key, user);
    }
    AccountText::ShowTerm(loginWarnTxt, warning);
}

void GamePlayLogin::RegisterClick() {
    if (!ClickOnline()) return;
    std::array<std::string, 5> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = FieldText(registerField, i);
    const std::string warning = AccountForms::RegisterWarning(fields);
    if (warning.empty()) {
        if (WebServiceManagement* service = Service()) {
            service->RegisterUser(fields[0], fields[1], fields[2], fields[3], fields[4], 1);
        }
    }
    AccountText::ShowTerm(registerWarnTxt, warning);
}

void GamePlayLogin::ClearLoginData() {
    AccountText::ShowTerm(loginWarnTxt, "");
    ClearFields(loginField);
}

void GamePlayLogin::ClearRegisterData() {
    AccountText::ShowTerm(registerWarnTxt, "");
    ClearFields(registerField);
}

void GamePlayLogin::LoginSuccess() { Show(LoginPanelObj, false); }

void GamePlayLogin::RegisterSuccess() {
    Show(LoginPanelObj, false);
    Show(registerPageObj, false);
    Show(loginPageObj, true);
}

void GamePlayLogin::RegisterFailedMessage(const std::string& message) {
    AccountText::ShowPlain(registerWarnTxt, message);
}

void GamePlayLogin::OpenLoginClick() {
    if (AudioManager* a = Sound()) a->ClickEvent();
    ClearLoginData();
    if (engine::ui::InputField* user = loginField.empty() ? nullptr : loginField[0].get()) {
        user->setText(engine::prefs().GetString(PrefKeys::UserNameLogin.key));
    }
    Show(registerPageObj, false);
    Show(loginPageObj, true);
    Show(LoginPanelObj, true);
}

void GamePlayLogin::ShowRegisterPageClick() {
    if (AudioManager* a = Sound()) a->ClickEvent();
    ClearRegisterData();
    Show(loginPageObj, false);
    Show(registerPageObj, true);
}

void GamePlayLogin::ShowLoginPageClick() {
    if (AudioManager* a = Sound()) a->ClickEvent();
    ClearLoginData();
    Show(registerPageObj, false);
    Show(loginPageObj, true);
}

void GamePlayLogin::CloseLoginClick() {
    if (AudioManager* a = Sound()) a->CloseClickSound();
    Show(LoginPanelObj, false);
}

void GamePlayLogin::CloseNoInternetClick() {
    if (AudioManager* a = Sound()) a->CloseClickSound();
    Show(noInternetPopUp, false);
}
