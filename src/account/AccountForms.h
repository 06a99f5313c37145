#pragma once
// The field checks the login and registration pages share (the menu's and
// the in-game ones): each gives the warning term of the first problem, or ""
// when the input may go to the service. A field holding only blanks counts
// as filled.

#include <array>
#include <string>

namespace AccountForms {

std::string LoginWarning(const std::string& userName, const std::string& password);
/// `fields`: first name, last name, user name, e-mail address, password.
std::string RegisterWarning(const std::array<std::string, 5>& fields);

}  // namespace AccountForms
