#pragma once
// What the login and registration pages share (the menu's and the in-game
// ones): the field checks, each giving the warning term of the first problem
// or "" when the input may go to the service (a field holding only blanks
// counts as filled), and the submissions built on them.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/InputField.h"

namespace AccountForms {

using FieldRef = engine::ui::ComponentRef<engine::ui::InputField>;

/// The text of field `i` of a page ("" for a missing one).
std::string FieldText(const std::vector<FieldRef>& fields, std::size_t i);
void ClearFields(const std::vector<FieldRef>& fields);

/// The login page (user name, password) sent: the request goes out when the
/// fields pass, and the user name is remembered; `from` is 0 for the menu's
/// page, 1 for the in-game one. The warning term to show ("" for none).
std::string SubmitLogin(const std::vector<FieldRef>& fields, int from);
/// The registration page (the five fields of RegisterWarning) sent, the same way.
std::string SubmitRegister(const std::vector<FieldRef>& fields, int from);

std::string LoginWarning(const std::string& userName, const std::string& password);
/// `fields`: first name, last name, user name, e-mail address, password.
std::string RegisterWarning(const std::array<std::string, 5>& fields);

}  // namespace AccountForms
