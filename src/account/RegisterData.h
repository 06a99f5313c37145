#pragma once
// The menu's account pages: the main account panel (the user name, Log in or
// Log out, Register), the login page (with the way to the forgotten-password
// page), the registration page, the forgotten-password page and the
// no-internet pop-up. Each page checks its fields, shows a short warning line
// and hands valid input to WebServiceManagement with page number 0, so that
// the reply lands here. Log-out needs no request.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class RegisterData : public engine::Component {
  public:
    static RegisterData* instance;

    using TextRef = engine::ui::ComponentRef<engine::ui::Text>;
    using FieldRef = engine::ui::ComponentRef<engine::ui::InputField>;

    /// Shown when an action needs the connection and there is none, and when
    /// a coin request fails.
    engine::ObjectId noInternetPopUp;
    /// "User name : " and the logged-in name.
    TextRef userName;
    engine::ObjectId mainPanelObj, loginPanelObj, registerPanelObj;
    /// The forgotten-password page, opened from the login page.
    engine::ObjectId forgotPanelObj;
    engine::ui::ComponentRef<engine::ui::CanvasGroup> loginCanvasGroup;
    /// Exactly one of the two shows.
    engine::ObjectId logInBtnObj, logOutBtnObj;
    /// 0 user name, 1 password.
    std::vector<FieldRef> loginField;
    TextRef loginWarnTxt;
    /// 0 first name, 1 last name, 2 user name, 3 e-mail address, 4 password.
    std::vector<FieldRef> registerField;
    TextRef registerWarnTxt;
    /// 0 e-mail address.
    std::vector<FieldRef> forgotPwdField;
    TextRef forgotWarnTxt;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The pages' buttons.
    void LoginClick();
    void RegisterClick();
    void ForgotPwdClick();
    void ClearLoginData();
    void ClearRegisterData();
    void ClearForgotData();
    /// The login pages' address pattern (EmailPatterns::MatchesPagePattern).
    static bool isValidEmail(const std::string& inputEmail);

    // After the service's replies.
    void RedirectOnMenuScreen();
    void RegisterSucess();
    void UsernameDisplay();

    void LoginDisable();
    void LogOut();
    void LogOutFromGame();
    void CheckLoginOrNot();
    void LoginActive();
    void LogOutActive();

    /// Repeated every second from 0.5 s after the start until the connectivity
    /// flag is first set; it logs nobody in.
    void SocialAutoLogin();
    /// Ends that repetition at once (a game starts).
    void StopAutoLogin();

    // Moving between the pages.
    /// The menu's account button: the main account panel opens.
    void AccountClick();
    void CloseAccountClick();
    /// From the main account panel to the login or registration page, and
    /// from the login page to the forgotten-password page.
    void OpenLoginClick();
    void OpenRegisterClick();
    void OpenForgotClick();
    /// Any page back to the main account panel.
    void BackClick();
    void CloseNoInternetClick();

  private:
    void Show(engine::ObjectId id, bool shown);
    /// Plays the click; false (and the pop-up shows) when offline.
    bool ClickOnline();
};
