#pragma once
// A stand-alone checker of account fields with messages of its own on one
// line: it sends nothing, and while the connectivity flag is clear it does
// nothing at all. The e-mail pattern is the second of EmailPatterns,
// matched without regard to letter case.

#include <string>

#include "engine/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class Validation : public engine::Component {
  public:
    static Validation* instance;

    using FieldRef = engine::ui::ComponentRef<engine::ui::InputField>;

    engine::ui::ComponentRef<engine::ui::Text> validation_txt;
    FieldRef signup_usenameField, signup_passField, signup_emailField;
    FieldRef signin_usenameField, signin_passField;
    FieldRef forgot_emailField;

    void Awake() override;
    void OnDestroy() override;

    void RegisterClick();
    void SignInClick();
    void ForgotSendClick();
    bool EmailValidation(const std::string& email);
    /// Shows `msg`, a localization term, on the message line.
    void PrintValidationMessage(const std::string& msg);
    void ResetSignUp();
    void ResetLogin();
    void ResetForgot();
    void ResetValidation();
};
