/*
 * Checks the login and registration fields and sends them to the account service. Each Submit
 * function copies the page's texts, asks the matching Warning function for the first problem, and
 * sends only when that is empty. The warning is returned in both cases, so the page can show it.
 */
#include "account/AccountForms.h"

#include "account/AccountTerms.h"
#include "account/EmailPatterns.h"
#include "account/WebServiceManagement.h"
#include "engine/Prefs.h"
#include "engine/SingleInstance.h"
#include "persistence/PrefKeys.h"

namespace AccountForms {

namespace {

// May give null; both callers then skip the request but still return "".
WebServiceManagement* Service() { return engine::Needed(WebServiceManagement::instance); }

}  // namespace

std::string FieldText(const std::vector<FieldRef>& fields, std::size_t i) {
    const engine::ui::InputField* f = i < fields.size() ? fields[i].get() : nullptr;
    return f ? f->text() : std::string();
}

void ClearFields(const std::vector<FieldRef>& fields) {
    for (const auto& f : fields) {
        if (engine::ui::InputField* field = f.get()) field->setText("");
    }
}

std::string SubmitLogin(const std::vector<FieldRef>& fields, int from) {
    // Fields are found by position, so the page must list the user name before the password.
    const std::string user = FieldText(fields, 0), password = FieldText(fields, 1);
    const std::string warning = LoginWarning(user, password);
    if (warning.empty()) {
        if (WebServiceManagement* service = Service()) service->LoginUser(user, password, from);
        engine::prefs().SetString(PrefKeys::UserNameLogin.key, user);
    }
    return warning;
}

std::string SubmitRegister(const std::vector<FieldRef>& fields, int from) {
    std::array<std::string, 5> values;
    // A page with fewer than five fields yields "" for the rest, which RegisterWarning reports as
    // empty.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = FieldText(fields, i);
    const std::string warning = RegisterWarning(values);
    if (warning.empty()) {
        if (WebServiceManagement* service = Service())
            service->RegisterUser(values[0], values[1], values[2], values[3], values[4], from);
    }
    return warning;
}

std::string LoginWarning(const std::string& userName, const std::string& password) {
    if (userName.empty()) return AccountTerms::kInsertUsername;
    if (password.empty()) return AccountTerms::kInsertPassword;
    return "";
}

std::string RegisterWarning(const std::array<std::string, 5>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The terms share the index of the fields: with only fields[2] empty, the user name term
        // is returned. The e-mail pattern is tried once all five are filled.
        if (fields[i].empty()) return AccountTerms::kRegisterEmpty[i];
    }
    if (!EmailPatterns::MatchesPagePattern(fields[3])) return AccountTerms::kInvalidEmail;
    return "";
}

}  // namespace AccountForms
