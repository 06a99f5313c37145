/*
 * Runs the in-game login and registration panel. A submit button first passes ClickOnline, then
 * AccountForms checks the fields and returns the warning term for the page's line. The service's
 * reply comes back through LoginSuccess, RegisterSuccess or RegisterFailedMessage. The page
 * methods only switch scene objects on and off, and a page is emptied when it is opened, not when
 * it is closed.
 */
#include "account/GamePlayLogin.h"

#include "account/AccountForms.h"
#include "account/AccountText.h"
#include "account/CheckInter.h"
#include "account/EmailPatterns.h"
#include "account/PlayerLoginData.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "frontend/AudioManager.h"
#include "persistence/PrefKeys.h"

GamePlayLogin* GamePlayLogin::instance = nullptr;

namespace {

AudioManager* Sound() { return engine::Needed(AudioManager::instance); }

}  // namespace

void GamePlayLogin::Awake() { engine::ClaimInstance(instance, this); }

void GamePlayLogin::OnDestroy() { engine::ReleaseInstance(instance, this); }

// The login state is a plain static that announces no change, so it is polled each frame.
void GamePlayLogin::Update() {
    engine::GameObject* button = scene().Find(openLoginBtnObj);
    // Equal values mean the button is in the wrong state: active (true) while logged in (true)
    // leads to SetActive(false). When they differ nothing is called.
    if (button && button->activeSelf() == PlayerLoginData::isLogin)
        button->SetActive(!PlayerLoginData::isLogin);
}

void GamePlayLogin::Show(engine::ObjectId id, bool shown) {
    if (engine::GameObject* g = scene().Find(id)) g->SetActive(shown);
}

// Plays the click even when offline. A missing CheckInter counts as offline, and the pop-up then
// explains why the action stopped.
bool GamePlayLogin::ClickOnline() {
    if (AudioManager* a = Sound()) a->ClickEvent();
    const CheckInter* connection = engine::Needed(CheckInter::instance);
    if (connection && connection->internetAvailabelStatus) return true;
    Show(noInternetPopUp, true);
    return false;
}

bool GamePlayLogin::isValidEmail(const std::string& inputEmail) {
    return EmailPatterns::MatchesPagePattern(inputEmail);
}

void GamePlayLogin::LoginClick() {
    if (!ClickOnline()) return;
    // The returned term replaces any earlier warning; an empty one clears the line.
    AccountText::ShowTerm(loginWarnTxt, AccountForms::SubmitLogin(loginField, 1));
}

void GamePlayLogin::RegisterClick() {
    if (!ClickOnline()) return;
    AccountText::ShowTerm(registerWarnTxt, AccountForms::SubmitRegister(registerField, 1));
}

void GamePlayLogin::ClearLoginData() {
    AccountText::ShowTerm(loginWarnTxt, "");
    AccountForms::ClearFields(loginField);
}

void GamePlayLogin::ClearRegisterData() {
    AccountText::ShowTerm(registerWarnTxt, "");
    AccountForms::ClearFields(registerField);
}

void GamePlayLogin::LoginSuccess() { Show(LoginPanelObj, false); }

// Leaves the login page as the panel's current page, although the panel itself is closed.
void GamePlayLogin::RegisterSuccess() {
    Show(LoginPanelObj, false);
    Show(registerPageObj, false);
    Show(loginPageObj, true);
}

// The message is the service's own wording, not a term, so it must not go through ShowTerm.
void GamePlayLogin::RegisterFailedMessage(const std::string& message) {
    AccountText::ShowPlain(registerWarnTxt, message);
}

void GamePlayLogin::OpenLoginClick() {
    if (AudioManager* a = Sound()) a->ClickEvent();
    ClearLoginData();
    // This has to follow ClearLoginData, which would wipe the name again. The list may be empty or
    // its first entry unresolved; the page then opens without a name filled in.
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
