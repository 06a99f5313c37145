/*
 * Runs the menu's account pages and the log-out. Buttons that need the service go through
 * ClickOnline first; the login and registration fields are then checked by AccountForms, the
 * forgotten-password field here. WebServiceManagement answers by calling RedirectOnMenuScreen,
 * RegisterSucess and UsernameDisplay, or by writing to the warning lines. The login state itself
 * lives in PlayerLoginData, and the Log in and Log out buttons are only brought into line with it
 * by explicit calls, so code that changes the state must also update them.
 */
#include "account/RegisterData.h"

#include "account/AccountForms.h"
#include "account/AccountTerms.h"
#include "account/AccountText.h"
#include "account/CheckInter.h"
#include "account/EmailPatterns.h"
#include "account/PlayerLoginData.h"
#include "account/WebServiceManagement.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "frontend/AudioManager.h"
#include "persistence/PrefKeys.h"

RegisterData* RegisterData::instance = nullptr;

namespace {

// The name under which the repetition is started and cancelled; both sides must use the same one.
constexpr const char* kAutoLogin = "SocialAutoLogin";

// A missing CheckInter counts as offline.
bool Online() {
    const CheckInter* connection = engine::Needed(CheckInter::instance);
    return connection && connection->internetAvailabelStatus;
}

WebServiceManagement* Service() { return engine::Needed(WebServiceManagement::instance); }

AudioManager* Sound() { return engine::Needed(AudioManager::instance); }

}  // namespace

void RegisterData::Awake() { engine::ClaimInstance(instance, this); }

void RegisterData::OnDestroy() { engine::ReleaseInstance(instance, this); }

void RegisterData::Start() {
    InvokeRepeating(kAutoLogin, 0.5f, 1.f, [this] { SocialAutoLogin(); });
    CheckLoginOrNot();
}

// An id that finds no object in the scene is passed over.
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
    AccountText::ShowTerm(loginWarnTxt, AccountForms::SubmitLogin(loginField, 0));
}

void RegisterData::RegisterClick() {
    if (!ClickOnline()) return;
    AccountText::ShowTerm(registerWarnTxt, AccountForms::SubmitRegister(registerField, 0));
}

// Checks its single field here and calls the service directly. An empty field and a malformed
// address get different warnings, and only a matching address is sent. The warning is then
// cleared, leaving the line free for the service's message, which OnDeserialize writes there.
void RegisterData::ForgotPwdClick() {
    if (!ClickOnline()) return;
    const std::string email = AccountForms::FieldText(forgotPwdField, 0);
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
    AccountForms::ClearFields(loginField);
}

void RegisterData::ClearRegisterData() {
    AccountText::ShowTerm(registerWarnTxt, "");
    AccountForms::ClearFields(registerField);
}

void RegisterData::ClearForgotData() {
    AccountText::ShowTerm(forgotWarnTxt, "");
    AccountForms::ClearFields(forgotPwdField);
}

// Called after a menu login, once PlayerLoginData is already set, so the Log out button can be
// shown without checking the state. The fields are emptied so that the typed password does not
// stay in them.
void RegisterData::RedirectOnMenuScreen() {
    ClearLoginData();
    Show(mainPanelObj, true);
    Show(loginPanelObj, false);
    LogOutActive();
}

// The registration fields keep their contents here; OpenRegisterClick empties them before the page
// shows again.
void RegisterData::RegisterSucess() {
    Show(mainPanelObj, true);
    Show(registerPanelObj, false);
    LogOutActive();
}

// Reads pUserName, so the login data must be set first. The label is looked up once and joined to
// the name as plain text: it does not follow a later language change until this runs again, and
// markup in the name is not interpreted.
void RegisterData::UsernameDisplay() {
    AccountText::ShowPlain(userName, engine::localization().Get(AccountTerms::kUserNameLabel) +
                                         PlayerLoginData::pUserName);
}

// The alpha goes back to 1 so that the page is fully opaque when it is next shown.
void RegisterData::LoginDisable() {
    Show(loginPanelObj, false);
    if (engine::ui::CanvasGroup* group = loginCanvasGroup.get()) group->alpha = 1;
}

void RegisterData::LogOut() { LogOutFromGame(); }

// Takes effect locally and at once, online or not. The login flag is cleared along with the
// buttons, so a later CheckLoginOrNot agrees with what is shown.
void RegisterData::LogOutFromGame() {
    PlayerLoginData::isLogin = false;
    PlayerLoginData::playerID = 0;
    PlayerLoginData::pUserName.clear();
    if (WebServiceManagement* service = Service()) service->ForgetSession();
    AccountText::ShowPlain(userName, "");
    Show(logInBtnObj, true);
    Show(logOutBtnObj, false);
    // OpenLoginClick fills the user name from this preference; emptying it keeps the last
    // account's name off the login page.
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

// The first call that finds the connection ends the repetition, so it runs at 0.5 s, 1.5 s, 2.5 s
// and so on only while offline.
void RegisterData::SocialAutoLogin() {
    if (Online()) CancelInvoke(kAutoLogin);
}

void RegisterData::StopAutoLogin() { CancelInvoke(kAutoLogin); }

// The state may have changed since the panel was last open, for instance by a login from the
// in-game pages, so the buttons and the name are refreshed before it shows.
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
    // Comes after the clearing, which would otherwise remove the name just filled in.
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

// The main panel needs no hiding here, since OpenLoginClick already hid it.
void RegisterData::OpenForgotClick() {
    if (AudioManager* a = Sound()) a->ClickEvent();
    ClearForgotData();
    Show(loginPanelObj, false);
    Show(forgotPanelObj, true);
}

// Hides all three sub-pages instead of tracking which one is open; hiding one that is already
// hidden changes nothing. The buttons are matched to the login state before the main panel
// appears.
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
