/*
 * Draws the UI into a recorder that keeps lines of text instead of pixels, then looks for words
 * that do not belong to the language. The ScreenTexts constructor gathers the vocabulary and the
 * term names from the localization, and Faults holds the drawn lines against them. Vocabulary and
 * screen both pass through Words, so they are split and lower-cased alike; a change there affects
 * both sides.
 */
#include "support/ScreenTexts.h"

#include <algorithm>
#include <cctype>

#include "engine/Localization.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace testsupport {
namespace {

// Records the lines the UI draws inside the screen and its clips.
class TextRecorder : public engine::DrawContext {
  public:
    explicit TextRecorder(engine::Vec2 size) : size_(size) {
        // The whole screen is the bottom clip, so text placed outside it is dropped by the same
        // test as text in a scroll view.
        clips_.push_back({0, 0, size.x, size.y});
    }

    std::vector<std::string> lines;

    engine::Vec2 targetSize() const override { return size_; }
    void DrawImage(const std::string&, engine::Rect, engine::Rect, engine::Color, float,
                   engine::Vec2) override {}
    void DrawPolygon(const std::string&, std::span<const engine::Vec2>,
                     std::span<const engine::Vec2>, engine::Color) override {}
    void FillRect(engine::Rect, engine::Color) override {}
    // Glyphs about half as wide as high, as in the game's font.
    engine::Vec2 MeasureText(std::string_view utf8, int fontSize, bool) override {
        // Counts characters, not bytes, so accents do not widen a line: 4 characters at size 20
        // measure 40 by 20.
        return {static_cast<float>(engine::ui::utf8::Count(utf8)) * fontSize * 0.5f,
                static_cast<float>(fontSize)};
    }
    void DrawText(std::string_view utf8, engine::Vec2 topLeft, int fontSize, bool,
                  engine::Color color) override {
        if (color.a <= 0.01f) return;  // faded out
        const engine::Vec2 size = MeasureText(utf8, fontSize, false);
        const engine::Rect& clip = clips_.back();
        // A line counts if its middle lies inside the clip.
        const float x = topLeft.x + size.x / 2, y = topLeft.y + size.y / 2;
        if (x < clip.x || y < clip.y || x > clip.x + clip.width || y > clip.y + clip.height) return;
        lines.emplace_back(utf8);
    }
    // A nested clip can only shrink the current one: 0 to 100 cut with 80 to 150 leaves 80 to 100.
    // Where the two do not meet, the size is held at zero instead of going negative.
    void PushClip(engine::Rect r) override {
        const engine::Rect& c = clips_.back();
        const float left = std::max(c.x, r.x), top = std::max(c.y, r.y);
        const float right = std::min(c.x + c.width, r.x + r.width);
        const float bottom = std::min(c.y + c.height, r.y + r.height);
        clips_.push_back({left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)});
    }
    void PopClip() override {
        // The screen's own clip is never popped, so clips_.back() stays valid even after one pop
        // too many.
        if (clips_.size() > 1) clips_.pop_back();
    }

  private:
    engine::Vec2 size_;
    std::vector<engine::Rect> clips_;
};

// Words are runs of letters, underscores and any non-ASCII character (accented
// letters); ASCII letters are compared in lower case. Figures are the same in
// every language and are left out, so that "x3" (a count) is the word "x".
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> out;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) out.push_back(std::move(word));
        // A moved-from string has unspecified content, so it is cleared before it is used again.
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A rich-text colour tag is markup, not a word.
        if (c == '<') {
            const std::size_t end = text.find('>', i);
            // "<b>Fuel</b>" yields just "fuel". A "<" that is never closed falls through and
            // separates words like any other sign.
            if (end != std::string_view::npos) {
                flush();
                i = end;
                continue;
            }
        }
        // A digit is skipped without ending the word, so "a1b" gives "ab".
        if (std::isdigit(c)) continue;
        if (std::isalpha(c) || c == '_' || c >= 0x80) {
            word += static_cast<char>(std::tolower(c));
        } else {
            flush();
        }
    }
    flush();
    return out;
}

}  // namespace

std::vector<std::string> DrawnTexts(engine::ui::UiSystem& ui) {
    TextRecorder recorder(ui.screenSize());
    ui.Draw(recorder);
    return recorder.lines;
}

ScreenTexts::ScreenTexts(const engine::Localization& texts, std::string_view language,
                         const AllowList& allowed)
    : language_(language) {
    const engine::Localization::Terms& english = texts.TermsOf("English");
    for (const auto& [term, text] : texts.TermsOf(language)) {
        terms_.insert(term);
        const auto original = english.find(term);
        // The term's name was stored before this skip, so an untranslated term still counts as a
        // raw term in Faults.
        if (original != english.end() && original->second == text) continue;
        for (std::string& w : Words(text)) words_.insert(std::move(w));
    }
    for (const auto& [word, reason] : allowed) {
        // An allowed phrase is split too, so each of its words is then let through on its own, in
        // any line.
        for (std::string& w : Words(word)) words_.insert(std::move(w));
    }
}

std::vector<std::string> ScreenTexts::Faults(const std::vector<std::string>& lines) const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        // The whole line is compared first, which also catches term names that have no underscore.
        if (terms_.contains(line)) {
            out.push_back("\"" + line + "\" is a raw term");
            continue;
        }
        for (const std::string& word : Words(line)) {
            if (word.find('_') != std::string::npos) {
                out.push_back("\"" + line + "\" shows the raw term \"" + word + "\"");
                // Stops at the first bad word, so a line gives at most one message.
                break;
            }
            if (!words_.contains(word)) {
                out.push_back("\"" + line + "\": \"" + word + "\" is in no " + language_ + " text");
                break;
            }
        }
    }
    return out;
}

}  // namespace testsupport
