#pragma once
// The account pages' text lines: a warning line shows either one of the
// game's terms (in the current language, following language changes) or a
// text from the service, shown exactly as it came.

#include <string>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"

namespace AccountText {

/// The line shows `term` in the current language; "" empties it.
void ShowTerm(const engine::ui::ComponentRef<engine::ui::Text>& line, const std::string& term);
/// The line shows `text` as it stands, never read as markup.
void ShowPlain(const engine::ui::ComponentRef<engine::ui::Text>& line, const std::string& text);

}  // namespace AccountText
