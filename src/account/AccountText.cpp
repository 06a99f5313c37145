/*
 * Puts either a localized term or a verbatim text on a line, switching the line's LocalizedText
 * component over so that the two do not compete; an unresolved line is skipped.
 */
#include "account/AccountText.h"

#include "engine/GameObject.h"
#include "engine/ui/LocalizedText.h"

namespace AccountText {

void ShowTerm(const engine::ui::ComponentRef<engine::ui::Text>& line, const std::string& term) {
    engine::ui::Text* text = line.get();
    if (!text) return;
    auto* localized = text->gameObject().GetComponent<engine::ui::LocalizedText>();
    if (!localized) localized = &text->gameObject().AddComponent<engine::ui::LocalizedText>();
    localized->setTerm(term);
    if (term.empty()) text->text.clear();
}

void ShowPlain(const engine::ui::ComponentRef<engine::ui::Text>& line, const std::string& text) {
    engine::ui::Text* t = line.get();
    if (!t) return;
    // A term left in place could overwrite the plain text at a language change.
    if (auto* localized = t->gameObject().GetComponent<engine::ui::LocalizedText>()) {
        localized->setTerm("");
    }
    t->richText = false;
    t->text = text;
}

}  // namespace AccountText
