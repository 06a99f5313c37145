/*
 * Splits marked-up text into coloured runs, then breaks runs into measured lines. ParseRichText
 * first pairs the tags and then cuts the text at the pairs. LayoutLines walks the runs character
 * by character, gathers a word and the spaces before it, and places both when a space, a newline
 * or the end shows that the word is complete. Measuring goes through the callback, so the lines
 * are in its units.
 */
#include "engine/ui/TextLayout.h"

#include <optional>

#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    // A six-digit colour keeps the preset alpha of 255. Digits are read in pairs, so i = 4 writes
    // v[2].
    std::uint8_t v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color::FromRgba8(v[0], v[1], v[2], v[3]);
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
    // First pass: find the tags that pair up, so an unmatched one stays text.
    struct Tag {
        std::size_t begin, end;     // the tag's characters
        std::optional<Color> open;  // empty: a closing tag
        bool used = false;
    };
    std::vector<Tag> tags;
    // The search resumes one character on, so a stray '<' directly before a good tag does not hide
    // it.
    for (std::size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
        const std::size_t close = text.find('>', i);
        if (close == std::string_view::npos) break;
        const std::string_view inner = text.substr(i + 1, close - i - 1);
        if (inner == "/color") {
            tags.push_back({i, close + 1, std::nullopt});
        } else if (inner.starts_with("color=")) {
            if (auto c = ParseHexColor(inner.substr(6))) tags.push_back({i, close + 1, c});
        }
    }
    std::vector<std::size_t> stack;
    for (std::size_t k = 0; k < tags.size(); ++k) {
        if (tags[k].open) {
            stack.push_back(k);
        } else if (!stack.empty()) {
            // A closing tag pairs with the nearest open one, so used tags always nest and the
            // second pass never pops the base colour. Of two opening tags before a single closing
            // tag, the first stays text.
            tags[stack.back()].used = tags[k].used = true;
            stack.pop_back();
        }
    }

    std::vector<TextRun> runs;
    std::vector<Color> colors{base};
    auto emit = [&](std::string_view part) {
        if (part.empty()) return;
        if (!runs.empty() && runs.back().color == colors.back())
            runs.back().text += part;
        else
            runs.push_back({std::string(part), colors.back()});
    };
    std::size_t at = 0;
    for (const Tag& tag : tags) {
        if (!tag.used) continue;
        emit(text.substr(at, tag.begin - at));
        if (tag.open) {
            Color c = *tag.open;
            c.a *= base.a;
            colors.push_back(c);
        } else {
            colors.pop_back();
        }
        at = tag.end;
    }
    emit(text.substr(at));
    return runs;
}

namespace {

// A character of the text with the colour of its run.
struct Glyph {
    // Both members point into the caller's runs, which must outlive the glyphs; finished lines
    // hold copies.
    std::string_view ch;
    const Color* color;
};

// Groups glyphs into pieces and measures them. Width builds a throwaway line through the same
// Append and Close as the finished one, so a width tested while wrapping is the width the line
// gets.
class LineBuilder {
  public:
    explicit LineBuilder(const MeasureWidth& measure) : measure_(measure) {}

    // Width of a sequence of glyphs as pieces of a line.
    float Width(const std::vector<Glyph>& glyphs) const {
        TextLine probe;
        for (const Glyph& g : glyphs) Append(probe, g);
        Close(probe);
        return probe.width;
    }

    static void Append(TextLine& line, const Glyph& g) {
        if (line.pieces.empty() || line.pieces.back().color != *g.color) {
            line.pieces.push_back({std::string(g.ch), *g.color});
        } else {
            line.pieces.back().text += g.ch;
        }
    }

    // Measures the pieces and places them one after another.
    void Close(TextLine& line) const {
        float x = 0;
        for (TextPiece& p : line.pieces) {
            p.x = x;
            p.width = measure_(p.text);
            x += p.width;
        }
        line.width = x;
    }

  private:
    const MeasureWidth& measure_;
};

}  // namespace

std::vector<TextLine> LayoutLines(const std::vector<TextRun>& runs, float maxWidth,
                                  const MeasureWidth& measure, bool* cutWord) {
    if (cutWord) *cutWord = false;
    LineBuilder builder(measure);
    std::vector<TextLine> lines(1);
    std::vector<Glyph> current;  // glyphs of the line being filled
    // A word gathers across runs, so a colour change inside it is no place to break. Spaces wait
    // here until it is known whether the next word stays on the line.
    std::vector<Glyph> word, spaces;
    bool brokenHere = false;  // the current line began at a wrap

    auto finishLine = [&](bool byWrap) {
        TextLine& line = lines.back();
        for (const Glyph& g : current) LineBuilder::Append(line, g);
        builder.Close(line);
        current.clear();
        lines.emplace_back();
        brokenHere = byWrap;
    };
    auto placeWord = [&] {
        if (word.empty()) return;
        std::vector<Glyph> trial = current;
        trial.insert(trial.end(), spaces.begin(), spaces.end());
        trial.insert(trial.end(), word.begin(), word.end());
        // At width 100, a line of 60, a space of 10 and a word of 40 make 110, so the word starts
        // the next line. An empty line is not finished here, as that would leave a blank one.
        if (maxWidth > 0 && !current.empty() && builder.Width(trial) > maxWidth) {
            finishLine(true);
            trial = word;  // the spaces at the break go
        }
        if (maxWidth > 0 && builder.Width(trial) > maxWidth) {
            // A word longer than a whole line: cut it between characters.
            if (cutWord) *cutWord = true;
            std::vector<Glyph> fit;
            for (const Glyph& g : trial) {
                fit.push_back(g);
                // At least one character goes on each line, even one wider than maxWidth. With 10
                // units a character and a width of 30, seven characters give lines of 3 and 3, and
                // the last stays open for what follows.
                if (fit.size() > 1 && builder.Width(fit) > maxWidth) {
                    fit.pop_back();
                    current = fit;
                    finishLine(true);
                    fit.assign(1, g);
                }
            }
            trial = fit;
        }
        current = std::move(trial);
        word.clear();
        spaces.clear();
    };

    for (const TextRun& run : runs) {
        const std::string_view s = run.text;
        for (std::size_t i = 0; i < s.size();) {
            const std::size_t next = utf8::Next(s, i);
            const Glyph g{s.substr(i, next - i), &run.color};
            i = next;
            if (g.ch == "\n") {
                placeWord();
                current.insert(current.end(), spaces.begin(), spaces.end());
                spaces.clear();
                finishLine(false);
            } else if (g.ch == " " || g.ch == "\t") {
                placeWord();
                if (!(brokenHere && current.empty())) spaces.push_back(g);
            } else {
                word.push_back(g);
            }
        }
    }
    placeWord();
    current.insert(current.end(), spaces.begin(), spaces.end());
    // The last line is closed without opening another, so empty input gives one empty line.
    TextLine& last = lines.back();
    for (const Glyph& g : current) LineBuilder::Append(last, g);
    builder.Close(last);
    return lines;
}

}  // namespace engine::ui
