/*
 * Checks sign-up, sign-in and forgotten-password fields and reports the first problem found as a
 * localization term on one shared message line. Each button method returns at once while offline,
 * reads its fields, and prints a term only when a check fails. Input that passes leaves the line
 * as it was, and ResetValidation is what empties it.
 */
#include "account/Validation.h"

#include "account/AccountTerms.h"
#include "account/AccountText.h"
#include "account/CheckInter.h"
#include "account/EmailPatterns.h"
#include "engine/SingleInstance.h"

Validation* Validation::instance = nullptr;

namespace {

// An unresolved field reads as empty, so it is reported like one the player left blank.
std::string TextOf(const Validation::FieldRef& field) {
    return field ? field->text() : std::string();
}

void Clear(const Validation::FieldRef& field) {
    if (engine::ui::InputField* f = field.get()) f->setText("");
}

// Without a CheckInter the answer is offline, and the checks then stay silent.
bool Online() {
    const CheckInter* connection = engine::Needed(CheckInter::instance);
    return connection && connection->internetAvailabelStatus;
}

}  // namespace

void Validation::Awake() { engine::ClaimInstance(instance, this); }

void Validation::OnDestroy() { engine::ReleaseInstance(instance, this); }

void Validation::RegisterClick() {
    if (!Online()) return;
    const std::string user = TextOf(signup_usenameField), password = TextOf(signup_passField),
                      email = TextOf(signup_emailField);
    // Blanks are reported in the order user name, password, e-mail, one at a time: with the user
    // name and e-mail both blank, only the user name is asked for. The address format is checked
    // only once all three are filled.
    if (!user.empty() && !password.empty() && !email.empty()) {
        if (!EmailValidation(email)) PrintValidationMessage(AccountTerms::kValidationInvalidEmail);
    } else if (user.empty()) {
        PrintValidationMessage(AccountTerms::kValidationUsername);
    } else if (password.empty()) {
        PrintValidationMessage(AccountTerms::kValidationYourPassword);
    } else {
        PrintValidationMessage(AccountTerms::kValidationAnEmail);
    }
}

void Validation::SignInClick() {
    if (!Online()) return;
    const std::string user = TextOf(signin_usenameField), password = TextOf(signin_passField);
    if (!user.empty() && !password.empty()) return;
    // At least one field is blank here, so a filled user name means the password is the missing
    // one.
    PrintValidationMessage(user.empty() ? AccountTerms::kValidationUsername
                                        : AccountTerms::kValidationPassword);
}

void Validation::ForgotSendClick() {
    if (!Online()) return;
    const std::string email = TextOf(forgot_emailField);
    if (email.empty()) {
        PrintValidationMessage(AccountTerms::kValidationEmail);
    } else if (!EmailValidation(email)) {
        PrintValidationMessage(AccountTerms::kValidationInvalidEmail);
    }
}

bool Validation::EmailValidation(const std::string& email) {
    return EmailPatterns::MatchesValidationPattern(email);
}

void Validation::PrintValidationMessage(const std::string& msg) {
    AccountText::ShowTerm(validation_txt, msg);
}

// The resets of the fields leave the message line alone.
void Validation::ResetSignUp() {
    Clear(signup_usenameField);
    Clear(signup_passField);
    Clear(signup_emailField);
}

void Validation::ResetLogin() {
    Clear(signin_usenameField);
    Clear(signin_passField);
}

void Validation::ResetForgot() { Clear(forgot_emailField); }

void Validation::ResetValidation() { AccountText::ShowTerm(validation_txt, ""); }
