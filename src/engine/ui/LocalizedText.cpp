/*
 * Fills the Text on the same object from a localization by subscribing on enable, rewriting at
 * each notification and unsubscribing on disable.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void LocalizedText::setTerm(std::string term) {
    term_ = std::move(term);
    Refresh();
}

void LocalizedText::Refresh() {
    if (term_.empty()) return;
    if (Text* t = gameObject().GetComponent<Text>()) {
        // Until the first enable, and after a disable, source_ is null and the lookup uses the
        // current localization().
        t->text = (source_ ? *source_ : localization()).Get(term_);
    }
}

void LocalizedText::OnEnable() {
    source_ = &localization();
    listener_ = source_->Subscribe([this] { Refresh(); });
    Refresh();
}

void LocalizedText::OnDisable() {
    if (source_) source_->Unsubscribe(listener_);
    source_ = nullptr;
    listener_ = 0;
}

}  // namespace engine::ui
