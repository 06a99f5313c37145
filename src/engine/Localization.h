#pragma once
// The game's texts in its three languages. Every visible text is a term
// (such as "cargo_full") looked up in the current language when it is shown;
// texts on screen subscribe to language changes and look their term up again.
//
// The terms come from gettext PO files, one per language: the term is the
// entry's msgctxt, the English text its msgid and the translation its msgstr.
// In English an empty msgstr means the msgid. Elsewhere an empty msgstr is an
// untranslated term, and a fuzzy entry (a translation nobody has checked yet)
// is treated the same way: the term is missing in that language, as gettext
// leaves fuzzy entries out of a compiled catalogue.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/PoFile.h"

namespace engine {

class Localization {
  public:
    /// The game's languages and their files, in the order of the menu buttons.
    struct LanguageFile {
        const char* name;
        const char* file;
    };
    static constexpr LanguageFile kLanguages[] = {
        {"English", "en.po"}, {"Italian", "it.po"}, {"Spanish", "es.po"}};

    using ListenerId = int;

    /// Reads en.po, it.po and es.po from `dir` (all three must be there), each
    /// followed by the texts of single features in "<topic>.en.po" and so on,
    /// and makes English current (unless the current language is still
    /// loaded). A term given twice in one language, in one file or across
    /// files, is an error. On any error nothing is changed and `error` names
    /// the file and line.
    bool LoadDirectory(const std::filesystem::path& dir, std::string* error);

    /// Adds (or replaces) the terms of one language from a parsed file;
    /// `fileName` is for messages. Fails on an entry without a term (no
    /// msgctxt) or a term given twice. The first language added becomes current.
    bool AddLanguage(std::string_view name, const PoFile& file, std::string_view fileName,
                     std::string* error);

    /// The text of `term` in the current language. A term the language lacks
    /// gives "" and a warning, once per language and term.
    const std::string& Get(std::string_view term) const;

    /// True for a loaded language's name, also with a region added:
    /// "Spanish (Mexico)" is Spanish.
    bool IsLanguageKnown(std::string_view name) const;

    /// Makes the language of `name` (region allowed) current. Listeners are
    /// told, in subscription order, when the current language changes; naming
    /// the current one again tells nobody. Returns false, changing nothing,
    /// for an unknown language.
    bool SetLanguage(std::string_view name);

    using Terms = std::map<std::string, std::string, std::less<>>;
    /// Every term of the loaded language `name` with its text; none for an
    /// unknown one. For checks over all the texts of a language.
    const Terms& TermsOf(std::string_view name) const;

    /// The current language's name ("English", "Italian", "Spanish"), or "" before any load.
    const std::string& CurrentLanguage() const { return current_; }

    /// `listener` runs after every language change until unsubscribed. A
    /// listener may subscribe or unsubscribe others while it runs: one added
    /// then is first told of the next change, one removed is not told again.
    ListenerId Subscribe(std::function<void()> listener);
    void Unsubscribe(ListenerId id);

  private:
    using TermMap = Terms;
    // Adds the entries of `file` to `terms`; `origin` remembers where each term
    // was given, to name both places when one comes twice.
    static bool AddTerms(TermMap& terms, std::map<std::string, std::string, std::less<>>& origin,
                         bool english, const PoFile& file, std::string_view fileName,
                         std::string* error);

    // The canonical name of the loaded language `name` refers to, or nullptr.
    const std::string* Resolve(std::string_view name) const;

    std::map<std::string, TermMap, std::less<>> languages_;
    std::string current_;
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId nextId_ = 1;
    mutable std::set<std::pair<std::string, std::string>, std::less<>> reported_;
};

/// The localization of this run (see prefs() for how slots work).
Localization& localization();

/// Makes `texts` (not owned; nullptr for none) current; returns the one it replaces.
Localization* SetCurrent(Localization* texts);

}  // namespace engine
