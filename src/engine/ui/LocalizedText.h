#pragma once
// Binds the Text on the same object to a localization term: the text is the
// term in the current language, looked up again at every language change
// while the component is enabled. A term the language lacks shows nothing
// (never the term itself); an empty term leaves the text alone.

#include <string>

#include "engine/Component.h"

namespace engine {
class Localization;
}

namespace engine::ui {

class LocalizedText : public Component {
  public:
    const std::string& term() const { return term_; }
    /// Binds a new term and shows it at once.
    void setTerm(std::string term);

    /// Looks the term up and writes it to the Text.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string term_;
    // The localization listened to, so that the same one is left even if
    // another is installed meanwhile; it must outlive the texts bound to it.
    Localization* source_ = nullptr;
    int listener_ = 0;
};

}  // namespace engine::ui
