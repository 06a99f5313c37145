/*
 * Stores each language's texts by term and looks them up in the current language. LoadDirectory
 * and AddLanguage fill languages_ through AddTerms, and Get reads the language named by current_,
 * without falling back to another. SetLanguage switches current_ and then calls the listeners;
 * loading texts does not call them.
 */
#include "engine/Localization.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ScopedCurrent.h"

namespace engine {
namespace {

Localization*& current() {
    static Localization* texts = nullptr;
    return texts;
}

}  // namespace

bool Localization::LoadDirectory(const std::filesystem::path& dir, std::string* error) {
    // Everything is read into a separate object, so a failure in any file leaves the texts in use
    // untouched.
    Localization loaded;
    for (const LanguageFile& language : kLanguages) {
        // "en.po", then every "<topic>.en.po" in name order: each feature keeps its own texts.
        const std::string code = std::filesystem::path(language.file).stem().string();
        std::vector<std::filesystem::path> files{dir / language.file};
        std::error_code ec;
        std::vector<std::filesystem::path> topics;
        // With `ec`, a directory that cannot be opened yields no topics instead of a throw.
        for (const auto& item : std::filesystem::directory_iterator(dir, ec)) {
            const std::string name = item.path().filename().string();
            const std::string suffix = "." + code + ".po";
            // For "en" the suffix is ".en.po": "shop.en.po" matches, while "en.po" is too short
            // and so is not listed twice.
            if (name.size() > suffix.size() && name.ends_with(suffix))
                topics.push_back(item.path());
        }
        // Directory order is unspecified; sorting makes the file blamed for a repeated term the
        // same on every machine.
        std::sort(topics.begin(), topics.end());
        files.insert(files.end(), topics.begin(), topics.end());

        TermMap terms;
        // Shared by all files of one language, so a term given in both "en.po" and a topic file is
        // caught.
        std::map<std::string, std::string, std::less<>> origin;
        for (const auto& path : files) {
            const auto file = PoFile::Load(path, error);
            if (!file ||
                !AddTerms(terms, origin, std::string_view(language.name) == kLanguages[0].name,
                          *file, path.string(), error))
                return false;
        }
        loaded.languages_.insert_or_assign(language.name, std::move(terms));
    }
    languages_ = std::move(loaded.languages_);
    // Falls back to the first language when the current one is unset or no longer loaded.
    if (!Resolve(current_)) current_ = kLanguages[0].name;
    // Terms missing from the new texts are then warned about afresh.
    reported_.clear();
    return true;
}

// On failure `terms` may be partly filled, so callers pass a map of their own and drop it when
// this returns false.
bool Localization::AddTerms(TermMap& terms, std::map<std::string, std::string, std::less<>>& origin,
                            bool english, const PoFile& file, std::string_view fileName,
                            std::string* error) {
    for (const PoEntry& entry : file.entries()) {
        const auto fail = [&](const std::string& what) {
            if (error)
                *error = std::string(fileName) + ":" + std::to_string(entry.line) + ": " + what;
            return false;
        };
        if (!entry.hasContext || entry.context.empty()) {
            return fail("the entry has no term (msgctxt) for the English text \"" + entry.id +
                        "\"");
        }
        const std::string where = std::string(fileName) + ":" + std::to_string(entry.line);
        if (const auto seen = origin.find(entry.context); seen != origin.end()) {
            return fail("the term \"" + entry.context + "\" is given again (first at " +
                        seen->second + ")");
        }
        // Recorded before the checks below, so a repeat is refused even if the first entry gave no
        // text.
        origin.emplace(entry.context, where);
        // A fuzzy entry leaves its term without a text, in English too.
        if (entry.fuzzy) continue;
        if (!entry.str.empty()) {
            terms.emplace(entry.context, entry.str);
        } else if (english) {
            // English uses the msgid when its text is empty: id "Play" gives "Play". In another
            // language the term is left out, and Get warns about it.
            terms.emplace(entry.context, entry.id);
        }
    }
    return true;
}

bool Localization::AddLanguage(std::string_view name, const PoFile& file, std::string_view fileName,
                               std::string* error) {
    TermMap terms;
    std::map<std::string, std::string, std::less<>> origin;
    if (!AddTerms(terms, origin, name == kLanguages[0].name, file, fileName, error)) return false;
    // Replaces all the texts of a language already stored under this name; the two sets are not
    // merged.
    languages_.insert_or_assign(std::string(name), std::move(terms));
    if (current_.empty()) current_ = name;
    return true;
}

// The reference points into the stored texts, so it must not be kept across a reload or
// replacement of that language.
const std::string& Localization::Get(std::string_view term) const {
    static const std::string kNone;
    if (const auto language = languages_.find(current_); language != languages_.end()) {
        if (const auto text = language->second.find(term); text != language->second.end()) {
            return text->second;
        }
    }
    // The insert succeeds once per pair of language and term, so a text asked for every frame logs
    // a single warning.
    if (reported_.emplace(current_, std::string(term)).second) {
        log::Warning("no text for the term \"" + std::string(term) + "\" in " +
                     (current_.empty() ? std::string("any language") : current_));
    }
    return kNone;
}

// Returns the stored key, not the name passed in; the pointer lasts as long as that entry in
// languages_. An exact match is tried first.
const std::string* Localization::Resolve(std::string_view name) const {
    if (const auto it = languages_.find(name); it != languages_.end()) return &it->first;
    // "English (United States)": a region in brackets after the language.
    const std::size_t open = name.find(" (");
    if (open == std::string_view::npos || !name.ends_with(')')) return nullptr;
    // For "English (United States)" the bracket is found at 7, so "English" is looked up.
    const auto it = languages_.find(name.substr(0, open));
    return it == languages_.end() ? nullptr : &it->first;
}

// Matches exact names only, without the region handling of Resolve; an unknown name gives an empty
// map.
const Localization::Terms& Localization::TermsOf(std::string_view name) const {
    static const Terms kNone;
    const auto language = languages_.find(name);
    return language != languages_.end() ? language->second : kNone;
}

bool Localization::IsLanguageKnown(std::string_view name) const { return Resolve(name); }

bool Localization::SetLanguage(std::string_view name) {
    const std::string* language = Resolve(name);
    if (!language) return false;
    // No listener is called when the name leads to the language already in use.
    if (*language == current_) return true;
    // Set before the listeners run, so that they read the new texts.
    current_ = *language;
    // Listeners may subscribe or unsubscribe while being told; walk the ids
    // known now and skip any that went meanwhile.
    std::vector<ListenerId> ids;
    ids.reserve(listeners_.size());
    for (const auto& [id, listener] : listeners_) ids.push_back(id);
    for (const ListenerId id : ids) {
        // Looked up afresh for each id, since a listener that subscribes can move the elements.
        // One added during the walk is first called at the next change.
        const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                     [id](const auto& l) { return l.first == id; });
        if (it == listeners_.end()) continue;
        const std::function<void()> listener = it->second;  // a copy: it may unsubscribe itself
        listener();
    }
    return true;
}

Localization::ListenerId Localization::Subscribe(std::function<void()> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    // Ids count up and are not reused, so an old id cannot remove a newer listener.
    return nextId_++;
}

void Localization::Unsubscribe(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

Localization& localization() {
    if (Localization* texts = current()) return *texts;
    NoCurrentService("localization");
}

Localization* SetCurrent(Localization* texts) { return std::exchange(current(), texts); }

}  // namespace engine
