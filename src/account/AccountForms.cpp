#include "account/AccountForms.h"

#include "account/AccountTerms.h"
#include "account/EmailPatterns.h"

namespace AccountForms {

std::string LoginWarning(const std::string& userName, const std::string& password) {
    if (userName.empty()) return AccountTerms::kInsertUsername;
    if (password.empty()) return AccountTerms::kInsertPassword;
    return "";
}

std::string RegisterWarning(const std::array<std::string, 5>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].empty()) return AccountTerms::kRegisterEmpty[i];
    }
    if (!EmailPatterns::MatchesPagePattern(fields[3])) return AccountTerms::kInvalidEmail;
    return "";
}

}  // namespace AccountForms
