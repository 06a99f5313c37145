#pragma once
// The two e-mail address patterns of the account pages, matched with PCRE2
// (the standard library's regex reads neither as written):
//   the login pages' pattern (RegisterData, GamePlayLogin), case-sensitive:
//     last parts of two to four letters or of one to three digits;
//   Validation's pattern, matched without regard to letter case.
// Both must match the whole text; as on the phone, a single newline at the
// very end is allowed by the patterns' end anchors.

#include <string_view>

namespace EmailPatterns {

bool MatchesPagePattern(std::string_view text);
bool MatchesValidationPattern(std::string_view text);

}  // namespace EmailPatterns
