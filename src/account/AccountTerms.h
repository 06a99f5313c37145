#pragma once
// The localization terms of the account pages' own texts (assets/i18n/account.*.po).

namespace AccountTerms {

inline constexpr const char* kInsertUsername = "account_warn_insert_username";
inline constexpr const char* kInsertPassword = "account_warn_insert_password";
inline constexpr const char* kInvalidEmail = "account_warn_invalid_email";
/// The registration page's empty fields, in field order.
inline constexpr const char* kRegisterEmpty[5] = {
    "account_warn_insert_first_name", "account_warn_insert_last_name",
    "account_warn_insert_username", "account_warn_insert_email",
    "account_warn_insert_password_register"};
inline constexpr const char* kForgotInsertEmail = "account_warn_forgot_insert_email";
/// "User name : ", before the logged-in name.
inline constexpr const char* kUserNameLabel = "account_user_name_label";

// Validation's messages.
inline constexpr const char* kValidationUsername = "account_validation_username";
inline constexpr const char* kValidationPassword = "account_validation_password";
inline constexpr const char* kValidationYourPassword = "account_validation_your_password";
inline constexpr const char* kValidationEmail = "account_validation_email";
inline constexpr const char* kValidationAnEmail = "account_validation_an_email";
inline constexpr const char* kValidationInvalidEmail = "account_validation_invalid_email";

}  // namespace AccountTerms
