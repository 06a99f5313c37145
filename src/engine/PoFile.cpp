/*
 * Turns the text of a PO file into a list of entries, or into one error with file and line.
 * PoFile::Load reads the bytes and passes them to Parse, which runs a Parser used for that one
 * text. The Parser checks the encoding of the whole text first, then goes line by line, collecting
 * keywords and strings in entry_ until Finish stores it. The first failure travels up as false
 * through every step, and Parse then drops the entries read so far.
 */
#include "engine/PoFile.h"

#include <cstdint>

#include "engine/Storage.h"

namespace engine {
namespace {

// The 1-based line of the first byte that is not well-formed UTF-8, or 0.
int FirstBadUtf8Line(std::string_view text) {
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        // char may be signed, so the byte is made unsigned before it is compared with 0x80 and the
        // masks.
        const auto c = static_cast<std::uint8_t>(text[i]);
        if (c == '\n') ++line;
        std::size_t extra = 0;
        std::uint32_t min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000;
        } else {
            // A continuation byte (0x80 to 0xBF) cannot start a character, and neither can 0xF8 or
            // above.
            return line;
        }
        if (i + extra >= text.size()) return line;  // cut off at the end
        // Keeps the payload bits of the lead byte. For C3 A9, extra is 1, so C3 & 0x1F gives 3,
        // and the loop makes (3 << 6) | 0x29 = 0xE9, which is U+00E9.
        std::uint32_t code = c & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return line;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not text.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return line;
        i += extra + 1;
    }
    return 0;
}

class Parser {
  public:
    Parser(std::string_view fileName, std::string* error) : fileName_(fileName), error_(error) {}

    bool Run(std::string_view text, std::vector<PoEntry>& out) {
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        // Checked before any line is parsed, so an encoding error is reported even if an earlier
        // line has a syntax error.
        if (const int bad = FirstBadUtf8Line(text)) {
            line_ = bad;
            return Fail("the text is not valid UTF-8");
        }
        out_ = &out;
        while (!text.empty()) {
            ++line_;
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            // A last line without a newline is still parsed; without the npos case, end + 1 would
            // wrap to 0 and the loop would never finish.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (!Line(line)) return false;
        }
        if (started_ && !hasStr_) {
            // Points the message at the first keyword of the incomplete entry instead of the last
            // line of the file.
            line_ = entry_.line;
            return Fail("the entry ends without a msgstr");
        }
        // No later keyword or comment closes the last entry, so it is stored here.
        Finish();
        return true;
    }

  private:
    enum class Field { None, Context, Id, Str };

    // Returns false so that callers can write `return Fail(...)`. A null error_ drops only the
    // message.
    bool Fail(const std::string& what) {
        if (error_) *error_ = std::string(fileName_) + ":" + std::to_string(line_) + ": " + what;
        return false;
    }

    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    }

    bool Line(std::string_view line) {
        line = Trim(line);
        if (line.empty()) {
            // A blank line ends a string that runs over several lines, but not the entry: a msgstr
            // may still follow after it.
            continuation_ = Field::None;
            return true;
        }
        if (line.front() == '#') {
            Comment(line);
            return true;
        }
        if (line.front() == '"') {
            if (continuation_ == Field::None) return Fail("a string with no keyword before it");
            std::string piece;
            if (!String(line, piece)) return false;
            // The pieces are joined with nothing between them: "Hello " followed by "world" on the
            // next line gives "Hello world".
            Target(continuation_) += piece;
            return true;
        }
        // The quote is among the delimiters, so msgid"x" without a blank is read like msgid "x".
        const std::size_t space = line.find_first_of(" \t\"");
        const std::string_view keyword = line.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
        if (keyword == "msgctxt") return Keyword(Field::Context, "msgctxt", rest);
        if (keyword == "msgid") return Keyword(Field::Id, "msgid", rest);
        if (keyword == "msgstr") return Keyword(Field::Str, "msgstr", rest);
        if (keyword == "msgid_plural" || keyword.starts_with("msgstr[")) {
            return Fail("plural forms (" + std::string(keyword) + ") are not supported");
        }
        return Fail("unknown keyword \"" + std::string(keyword) + "\"");
    }

    // Finds "fuzzy" in a list of flags such as "#, c-format, fuzzy". While an entry still lacks
    // its msgstr, the flag applies to that entry and its continued string stays open.
    void Comment(std::string_view line) {
        // A comment after a complete entry belongs to the next one.
        if (hasStr_) Finish();
        if (!line.starts_with("#,")) return;
        std::string_view flags = line.substr(2);
        while (!flags.empty()) {
            const std::size_t comma = flags.find(',');
            if (Trim(flags.substr(0, comma)) == "fuzzy") fuzzy_ = true;
            if (comma == std::string_view::npos) break;
            flags.remove_prefix(comma + 1);
        }
    }

    // Checks the order msgctxt, msgid, msgstr, where msgctxt is optional, and starts a new entry
    // when the last one is complete. After msgid "a" and msgstr "b", a line msgid "c" first stores
    // a/b and then opens an entry with its own line number.
    bool Keyword(Field field, const char* name, std::string_view rest) {
        if (field == Field::Str) {
            if (!hasId_) return Fail("msgstr without a msgid before it");
            if (hasStr_) return Fail("a second msgstr in one entry");
        } else {
            if (hasStr_) Finish();
            // started_ is set by msgctxt as well as msgid, so this also refuses a second msgctxt.
            if (field == Field::Context && started_) {
                return Fail("msgctxt must come first in an entry (the entry of line " +
                            std::to_string(entry_.line) + " has no msgstr)");
            }
            if (field == Field::Id && hasId_) {
                return Fail("a msgid while the entry of line " + std::to_string(entry_.line) +
                            " has no msgstr");
            }
            if (!started_) {
                started_ = true;
                entry_.line = line_;
            }
        }
        if (rest.empty() || rest.front() != '"') {
            return Fail(std::string("expected a quoted string after ") + name);
        }
        std::string value;
        if (!String(rest, value)) return false;
        if (field == Field::Context) entry_.hasContext = true;
        if (field == Field::Id) hasId_ = true;
        if (field == Field::Str) hasStr_ = true;
        Target(field) = std::move(value);
        // Set only once the string has parsed, so that following lines holding only a string are
        // added to this field.
        continuation_ = field;
        return true;
    }

    std::string& Target(Field field) {
        switch (field) {
            case Field::Context:
                return entry_.context;
            case Field::Id:
                return entry_.id;
            default:
                return entry_.str;
        }
    }

    // `s` starts with the opening quote; nothing but blanks may follow the closing one.
    bool String(std::string_view s, std::string& out) {
        for (std::size_t i = 1; i < s.size(); ++i) {
            const char c = s[i];
            if (c == '"') {
                // Only an unescaped quote gets here, because the escape branch below has already
                // stepped past the character after a backslash.
                if (!Trim(s.substr(i + 1)).empty()) return Fail("text after the closing quote");
                return true;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash at the very end has nothing to escape, so the string counts as unclosed.
            if (++i == s.size()) break;
            switch (s[i]) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                default:
                    return Fail(std::string("unknown escape \\") + s[i]);
            }
        }
        return Fail("the string has no closing quote");
    }

    void Finish() {
        if (started_) {
            entry_.fuzzy = fuzzy_;
            // The header can be told apart only now: msgid "" may go on over the next lines and
            // end up with text. An entry with an empty msgctxt is kept, since hasContext is set.
            const bool header = !entry_.hasContext && entry_.id.empty();
            if (!header) out_->push_back(std::move(entry_));
            // Cleared along with the entry it belonged to, the header included, so that the flag
            // does not reach the next one.
            fuzzy_ = false;
        }
        entry_ = PoEntry{};
        started_ = hasId_ = hasStr_ = false;
        continuation_ = Field::None;
    }

    std::string_view fileName_;
    std::string* error_;
    std::vector<PoEntry>* out_ = nullptr;
    // Run raises this before each line, so messages count from 1.
    int line_ = 0;
    PoEntry entry_;
    bool started_ = false, hasId_ = false, hasStr_ = false;
    bool fuzzy_ = false;  // a "#, fuzzy" seen for the entry being read or the next one
    Field continuation_ = Field::None;
};

}  // namespace

std::optional<PoFile> PoFile::Parse(std::string_view text, std::string_view fileName,
                                    std::string* error) {
    PoFile file;
    if (!Parser(fileName, error).Run(text, file.entries_)) return std::nullopt;
    return file;
}

std::optional<PoFile> PoFile::Load(const std::filesystem::path& file, std::string* error) {
    const auto bytes = storage::ReadFile(file, error);
    if (!bytes) return std::nullopt;
    // The view borrows from `bytes`, which outlives the call; the entries hold their own strings.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return Parse(text, file.string(), error);
}

}  // namespace engine
