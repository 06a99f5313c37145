#include "account/RegisterData.h"

#include <array>

#include "account/AccountForms.h"
#include "account/AccountTerms.h"
#include "account/AccountText.h"
#include "account/CheckInter.h"
#include "account/EmailPatterns.h"
#include "account/PlayerLoginData.h"
#include "account/WebServiceManagement.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "frontend/AudioManager.h"
#include "persistence/PrefKeys.h"

RegisterData* RegisterData::instance = nullptr;

namespace {

constexpr const char* kAutoLogin = "SocialAutoLogin";

std::string FieldText(const std::vector<RegisterData::FieldRef>& fields, std::size_t i) {
    const engine::ui::InputField* f = i < fields.size() ? fields[i].get() : nullptr;
    return f ? f->text() : std::string();
}

void ClearFields(const std::vector<RegisterData::FieldRef>& fields) {
    for (const auto& f : fields) {
        if (engine::ui::InputField* field = f.get()) field->setText("");
    }
}

bool Online() {
    if (!CheckInter::instance) {
        engine::log::Error("account: the connectivity check is missing");
        return false;
    }
    return CheckInter::instance->internetAvailabelStatus;
}

WebServiceManagement* Service() {
    if (!WebServiceManagement::instance)
        engine::log::Error("account: the web service client is missing");
    return WebServiceManagement::instance;
}

AudioManager* Sound() {
    if (!AudioManager::instance) engine::log::Error("account: the sound manager is missing");
    return AudioManager::instance;
}

}  // namespace

void RegisterData::Awake() { instance = this; }

void RegisterData::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RegisterData::Start() {
    InvokeRepeating(kAutoLogin, 0.5f, 1.f, [this] { SocialAutoLogin(); });
    CheckLoginOrNot();
}

void RegisterData::Show(engine::ObjectId id, bool shown) {
    if (engine::GameObject* g = scene().Find(id)) g->SetActive(shown);
}

bool RegisterData::ClickOnline() {
    if (AudioManager* a = Sound()) a->ClickEvent();
    if (Online()) return true;
    Show(noInternetPopUp, true);
    return false;
}

bool RegisterData::isValidEmail(const std::string& inputEmail) {
    return EmailPatterns::MatchesPagePattern(inputEmail);
}

void RegisterData::LoginClick() {
    if (!ClickOnline()) return;
    const std::string user = FieldText(loginField, 0), password = FieldText(loginField, 1);
    const std::string warning = AccountForms::LoginWarning(user, password);
    if (warning.empty()) {
        if (WebServiceManagement* service = Service()) service->LoginUser(user, password, 0);
        engine::prefs().SetString(PrefKeys::UserNameLogin.key, user);
    }
    AccountText::ShowTerm(loginWarnTxt, warning);
}

void RegisterData::RegisterClick() {
    if (!ClickOnline()) return;
    std::array<std::string, 5> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = FieldText(registerField, i);
    const std::string warning = AccountForms::RegisterWarning(fields);
    if (warning.empty()) {
        if (WebServiceManagement* service = Service()) {
            service->RegisterUser(fields[0], fields[1], fields[2], fields[3], fields[4], 0);
        }
    }
    AccountText::ShowTerm(registerWarnTxt, warning);
}

void RegisterData::ForgotPwdClick() {
    if (!ClickOnline()) return;
    const std::string email = FieldText(forgotPwdField, 0);
    if (email.empty()) {
        AccountText::ShowTerm(forgotWarnTxt, AccountTerms::kForgotInsertEmail);
    } else if (isValidEmail(email)) {
        if (WebServiceManagement* service = Service()) service->ForgotPassword(email);
        AccountText::ShowTerm(forgotWarnTxt, "");
    } else {
        AccountText::ShowTerm(forgotWarnTxt, AccountTerms::kInvalidEmail);
    }
}

void RegisterData::ClearLoginData() {
    AccountText::ShowTerm(loginWarnTxt, "");
    ClearFields(loginField);
}

void RegisterData::ClearRegisterData() {
    AccountText::ShowTerm(registerWarnTxt, "");
    ClearFields(registerField);
}

void RegisterData::ClearForgotData() {
    AccountText::ShowTerm(forgotWarnTxt, "");
    ClearFields(forgotPwdField);
}

void RegisterData::RedirectOnMenuScreen() {
    ClearLoginData();
    Show(mainPanelObj, true);
    Show(loginPanelObj, false);
    LogOutActive();
}

void RegisterData::RegisterSucess() {
    Show(mainPanelObj, true);
    Show(registerPanelObj, false);
    LogOutActive();
}

void RegisterData::UsernameDisplay() {
    AccountText::ShowPlain(userName, engine::localization().Get(AccountTerms::kUserNameLabel) +
                                         PlayerLoginData::pUserName);
}

void RegisterData::LoginDisable() {
    Show(loginPanelObj, false);
    if (engine::ui::CanvasGroup* group = loginCanvasGroup.get()) group->alpha = 1;
}

void RegisterData::LogOut() { LogOutFromGame(); }

void RegisterData::LogOutFromGame() {
    PlayerLoginData::isLogin = false;
    PlayerLoginData::playerID = 0;
    PlayerLoginData::pUserName.clear();
    if (WebServiceManagement* service = Service()) service->ForgetSession();
    AccountText::ShowPlain(userName, "");
    Show(logInBtnObj, true);
    Show(logOutBtnObj, false);
    engine::prefs().SetString(PrefKeys::UserNameLogin.key, "");
}

void RegisterData::CheckLoginOrNot() {
    if (PlayerLoginData::isLogin) {
        LogOutActive();
    } else {
        LoginActive();
    }
}

void RegisterData::LoginActive() {
    Show(logInBtnObj, true);
    Show(logOutBtnObj, false);
}

void RegisterData::LogOutActive() {
    Show(logInBtnObj, false);
    Show(logOutBtnObj, true);
}

void RegisterData::SocialAutoLogin() {
    if (Online()) CancelInvoke(kAutoLogin);
}

void RegisterData::StopAutoLogin() { CancelInvoke(kAutoLogin); }

void RegisterData::AccountClick() {
    if (AudioManager* a = Sound()) a->ClickEvent();
    CheckLoginOrNot();
    if (PlayerLoginData::isLogin) {
        UsernameDisplay();
    } else {
        AccountText::ShowPlain(userName, "");
    }
    Show(mainPanelObj, true);
}

void RegisterData::CloseAccountClick() {
    if (AudioManager* a = Sound()) a->CloseClickSound();
    Show(mainPanelObj, false);
}

void RegisterData::OpenLoginClick() {
    if (AudioManager* a = Sound()) a->ClickEvent();
    ClearLoginData();
    if (engine::ui::InputField* user = loginField.empty() ? nullptr : loginField[0].get()) {
        user->setText(engine::prefs().GetString(PrefKeys::UserNameLogin.key));
    }
    Show(mainPanelObj, false);
    Show(loginPanelObj, true);
}

void RegisterData::OpenRegisterClick() {
    if (AudioManager* a = Sound()) a->ClickEvent();
    ClearRegisterData();
    Show(mainPanelObj, false);
    Show(registerPanelObj, true);
}

void RegisterData::OpenForgotClick() {
    if (AudioManager* a = Sound()) a->ClickEvent();
    ClearForgotData();
    Show(loginPanelObj, false);
    Show(forgotPanelObj, true);
}

void RegisterData::BackClick() {
    if (AudioManager* a = Sound()) a->CloseClickSound();
    LoginDisable();
    Show(registerPanelObj, false);
    Show(forgotPanelObj, false);
    CheckLoginOrNot();
    Show(mainPanelObj, true);
}

void RegisterData::CloseNoInternetClick() {
    if (AudioManager* a = Sound()) a->CloseClickSound();
    Show(noInternetPopUp, false);
}
