#pragma once
// What a player reads on the screen, and whether it is in the language in
// use. The UI is drawn into a recording target, so a text counts exactly when
// the game would draw it: its object shown, not faded out, not slid off the
// screen or clipped away by a scroll view's mask.
//
//   ScreenTexts audit(engine::localization(), "Italian", kAllowed);
//   for (const std::string& fault : audit.Faults(DrawnTexts(game.ui())))
//       ADD_FAILURE() << fault;

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Localization;
}
namespace engine::ui {
class UiSystem;
}

namespace testsupport {

/// The lines of text the UI draws now, in drawing order; wrapped texts give
/// one entry per line.
std::vector<std::string> DrawnTexts(engine::ui::UiSystem& ui);

class ScreenTexts {
  public:
    /// Words the audit lets through in any language, each with the reason.
    using AllowList = std::map<std::string, std::string, std::less<>>;

    /// Reads the words of `language` (which must not be English) from the
    /// texts of `texts`: only the words of its translated texts count, so
    /// that a text copied unchanged from the English one lends none.
    ScreenTexts(const engine::Localization& texts, std::string_view language,
                const AllowList& allowed);

    /// One message per drawn line that is not in the language: a word no
    /// translated text of it has (an English text left over, or one written
    /// in the code), or a raw term (a word with an underscore, or a line that
    /// is a term's name).
    std::vector<std::string> Faults(const std::vector<std::string>& lines) const;

  private:
    std::string language_;
    std::set<std::string, std::less<>> words_;
    std::set<std::string, std::less<>> terms_;
};

}  // namespace testsupport
