#pragma once
// A reader for the gettext PO files that hold the game's texts
// (assets/i18n/<language>.po). It takes the subset our files use:
//   # comments (translator, extracted, reference, "#|" previous, "#~" obsolete)
//   #, flags        only "fuzzy" means something to us
//   msgctxt "..."   optional
//   msgid "..."
//   msgstr "..."
// Every string may go on over following lines that hold only a "..." string;
// the pieces are joined. Escapes: \n \t \r \" \\. Text must be UTF-8 (a byte
// order mark at the start is skipped). Plural forms (msgid_plural, msgstr[n])
// are refused: no text of the game needs them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PoEntry {
    bool hasContext = false;  // an empty msgctxt "" is still a context
    std::string context;
    std::string id;
    std::string str;
    bool fuzzy = false;
    int line = 0;  // of the entry's first keyword, from 1
};

class PoFile {
  public:
    /// Parses `text`. On a malformed file returns nullopt and sets `error` to
    /// "<fileName>:<line>: <what is wrong>".
    static std::optional<PoFile> Parse(std::string_view text, std::string_view fileName,
                                       std::string* error);
    /// Reads and parses a file; the error names the file.
    static std::optional<PoFile> Load(const std::filesystem::path& file, std::string* error);

    /// Every entry in file order, the header entry (empty msgid, no context)
    /// left out.
    const std::vector<PoEntry>& entries() const { return entries_; }

  private:
    std::vector<PoEntry> entries_;
};

}  // namespace engine
