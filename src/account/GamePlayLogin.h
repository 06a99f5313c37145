#pragma once
// The in-game account pages: one panel holding a login page and a
// registration page, opened from the pause menu while logged out. The same
// checks as the menu's pages; valid input goes to WebServiceManagement with
// page number 1, so that the reply lands here.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class GamePlayLogin : public engine::Component {
  public:
    static GamePlayLogin* instance;

    using TextRef = engine::ui::ComponentRef<engine::ui::Text>;
    using FieldRef = engine::ui::ComponentRef<engine::ui::InputField>;

    engine::ObjectId noInternetPopUp;
    engine::ObjectId loginPageObj, registerPageObj;
    /// The panel holding both pages.
    engine::ObjectId LoginPanelObj;
    /// The pause menu's button that opens the panel; shown only while logged out.
    engine::ObjectId openLoginBtnObj;
    /// 0 user name, 1 password.
    std::vector<FieldRef> loginField;
    TextRef loginWarnTxt;
    /// 0 first name, 1 last name, 2 user name, 3 e-mail address, 4 password.
    std::vector<FieldRef> registerField;
    TextRef registerWarnTxt;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void LoginClick();
    void ClearLoginData();
    void RegisterClick();
    void ClearRegisterData();
    static bool isValidEmail(const std::string& inputEmail);

    // After the service's replies.
    void LoginSuccess();
    void RegisterSuccess();
    void RegisterFailedMessage(const std::string& message);

    // Moving between the pages.
    void OpenLoginClick();
    void ShowRegisterPageClick();
    void ShowLoginPageClick();
    void CloseLoginClick();
    void CloseNoInternetClick();

  private:
    void Show(engine::ObjectId id, bool shown);
    bool ClickOnline();
};
