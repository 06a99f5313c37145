/*
 * Checks text from markup to drawn glyph runs: colour tags are parsed into runs, runs are wrapped
 * into lines of pieces, and the text component draws them aligned, outlined, shrunk or truncated.
 * The parsing and wrapping tests call the functions directly and measure one unit per character,
 * so widths there are counts of characters. The component tests draw through the UI system into a
 * recording context, where a character is half the font size wide. AllText joins what was drawn
 * and ends a line with a bar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {
namespace {

using testing::FakeDrawContext;
using testing::UiFixture;

const Color kWhite{1, 1, 1, 1};
const Color kRed = Color::FromRgba8(255, 0, 0);

TEST(RichTextTest, ColourTagsMakeRuns) {
    // Closing an inner tag returns to the colour of the outer one, not to the base colour. Six
    // digits mean full alpha, and the last two of eight give it, as 80 in hex is 128. A tag that
    // is never closed counts as unmatched and stays in the text.
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"plain", {{"plain", kWhite}}},
        {"a <color=#FF0000FF>red</color> b", {{"a ", kWhite}, {"red", kRed}, {" b", kWhite}}},
        {"<color=#FF0000>red <color=#00FF0080>half green</color> red</color>",
         {{"red ", kRed}, {"half green", Color::FromRgba8(0, 255, 0, 128)}, {" red", kRed}}},
        // Malformed, unknown or unmatched tags are shown as written.
        {"<color=#FF00>x</color>", {{"<color=#FF00>x</color>", kWhite}}},
        {"<b>x</b> </color>", {{"<b>x</b> </color>", kWhite}}},
        {"<color=#FF0000FF>open", {{"<color=#FF0000FF>open", kWhite}}},
    };
    for (const Case& c : cases) {
        const auto runs = ParseRichText(c.text, kWhite);
        // The sizes must agree before the loop, which indexes both lists by the same i.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
            EXPECT_EQ(runs[i].color, c.runs[i].color) << c.text << " run " << i;
        }
    }
    // A fading text fades its coloured runs too.
    EXPECT_FLOAT_EQ(ParseRichText("<color=#FF0000FF>x</color>", {1, 1, 1, 0.5f})[0].color.a, 0.5f);
}

// One unit per character.
float Chars(std::string_view s) { return static_cast<float>(utf8::Count(s)); }

// Wraps a plain white text and joins the pieces of a line again, so that a test can compare whole
// lines.
std::vector<std::string> Lines(std::string_view text, float width) {
    std::vector<std::string> out;
    for (const TextLine& line : LayoutLines({{std::string(text), kWhite}}, width, Chars)) {
        std::string s;
        for (const TextPiece& p : line.pieces) s += p.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextWrapTest, WrapsBetweenWordsAndNeverInsideACharacter) {
    using V = std::vector<std::string>;
    // "fuel tank" has exactly 9 characters: a line as wide as the limit still fits.
    EXPECT_EQ(Lines("fuel tank full", 9), (V{"fuel tank", "full"}));
    // A width of 0 means no limit, not a line for every character.
    EXPECT_EQ(Lines("fuel tank full", 0), (V{"fuel tank full"}));
    // A newline breaks the line even where the words would fit together.
    EXPECT_EQ(Lines("one\ntwo three", 20), (V{"one", "two three"}));
    // A word longer than a line is cut between characters, never inside one.
    EXPECT_EQ(Lines("ñññññ", 2), (V{"ññ", "ññ", "ñ"}));
    EXPECT_EQ(Lines("Perforación", 5), (V{"Perfo", "ració", "n"}));
    // The spaces at a break go; a run of colours inside a word stays one word.
    const auto lines =
        LayoutLines(ParseRichText("ab <color=#FF0000>c</color>d ef", kWhite), 2, Chars);
    // The text reads "ab cd ef". The middle word changes colour after c, so its line has two
    // pieces, the second placed at x 1, where the first ends.
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines[1].pieces.size(), 2u);
    EXPECT_EQ(lines[1].pieces[0].text, "c");
    EXPECT_EQ(lines[1].pieces[0].color, kRed);
    EXPECT_EQ(lines[1].pieces[1].text, "d");
    EXPECT_EQ(lines[1].pieces[1].x, 1);
    EXPECT_EQ(lines[1].width, 2);
}

class TextTest : public ::testing::Test, public UiFixture {
  protected:
    Text& Make(Rect r, std::string s) {
        auto& t = Box("Text", r).AddComponent<Text>();
        t.text = std::move(s);
        t.fontSize = 20;  // 10 pixels a character in the fake
        return t;
    }
};

TEST_F(TextTest, DrawsRichTextRunsInTheirColours) {
    Text& t = Make({100, 100, 400, 100}, "Fuel <color=#FF0000FF>low</color>!");
    t.color = {1, 1, 1, 1};
    FakeDrawContext dc;
    ui.Draw(dc);
    const auto texts = dc.Of("text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].name, "Fuel ");
    EXPECT_EQ(texts[0].color, kWhite);
    EXPECT_EQ(texts[1].name, "low");
    EXPECT_EQ(texts[1].color, kRed);
    // Five characters of 10 pixels, the space among them, after the left edge at 100.
    EXPECT_EQ(texts[1].rect.x, 150);  // after "Fuel "
    EXPECT_EQ(texts[2].name, "!");

    // With rich text off the tags are ordinary characters, and the whole string is drawn as one
    // run.
    t.richText = false;
    dc.calls.clear();
    ui.Draw(dc);
    EXPECT_EQ(dc.AllText(), "Fuel <color=#FF0000FF>low</color>!|");
}

TEST_F(TextTest, AWordWiderThanItsPlaceShrinksTheTextRatherThanBreaking) {
    // 11 letters of 10 pixels in 100: drawn smaller, the word whole.
    Text& t = Make({100, 100, 100, 60}, "COMBUSTIBLE");
    FakeDrawContext dc;
    ui.Draw(dc);
    EXPECT_EQ(dc.AllText(), "COMBUSTIBLE|");
    // The flag tells how the last draw went, so it is read after drawing.
    EXPECT_FALSE(t.cutWord());
    // Words that fit keep the size and wrap between them.
    t.text = "FUEL GAUGES";
    dc.calls.clear();
    ui.Draw(dc);
    EXPECT_EQ(dc.AllText(), "FUEL|GAUGES|");
    // Not even at half the size: cut, and said.
    t.text = "SUPERCALIFRAGILISTICEXPIALIDOCIOUS";
    dc.calls.clear();
    ui.Draw(dc);
    // At half the size a character takes 5 pixels, and 34 of them need 170 where 100 are free.
    EXPECT_TRUE(t.cutWord());
}

TEST_F(TextTest, AnOutlineRimsEveryLetterUnderTheTextAndFadesWithIt) {
    Text& t = Make({100, 100, 400, 100}, "HOT");
    t.color = {1, 0.3f, 0.2f, 0.5f};  // half faded, as a pulsing warning
    t.outline = {0, 0, 0, 0.8f};
    t.outlineWidth = 2;
    FakeDrawContext dc;
    ui.Draw(dc);
    const auto texts = dc.Of("text");
    // The rim is the same word drawn eight times around the text, and the text itself makes nine.
    ASSERT_EQ(texts.size(), 9u);
    const auto& text = texts.back();
    EXPECT_EQ(text.color, t.color) << "the text itself comes last, over its rim";
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        // The outline's alpha is multiplied by that of the text, 0.8 x 0.5 = 0.4, so the rim fades
        // along with the letters.
        EXPECT_EQ(texts[i].color, (Color{0, 0, 0, 0.4f})) << i;
        // The larger of the two offsets is compared, as a diagonal copy is moved by 2 on both axes
        // and a straight one on a single axis.
        EXPECT_EQ(std::max(std::abs(texts[i].rect.x - text.rect.x),
                           std::abs(texts[i].rect.y - text.rect.y)),
                  2)
            << i;
    }
    t.outline.a = 0;
    dc.calls.clear();
    ui.Draw(dc);
    EXPECT_EQ(dc.Of("text").size(), 1u) << "no rim without an outline colour";
}

TEST_F(TextTest, AlignsInItsRectangle) {
    Text& t = Make({100, 100, 200, 100}, "ab");  // 20 wide, 20 high
    // The spare room is 200 - 20 = 180 across and 100 - 20 = 80 down. Upper or left takes none of
    // it, middle half and lower or right the whole, so MiddleCenter is at 100 + 90 and 100 + 40.
    struct Case {
        Text::Align align;
        Vec2 at;
    } cases[] = {{Text::Align::UpperLeft, {100, 100}},
                 {Text::Align::MiddleCenter, {190, 140}},
                 {Text::Align::LowerRight, {280, 180}},
                 {Text::Align::UpperRight, {280, 100}},
                 {Text::Align::LowerCenter, {190, 180}}};
    for (const Case& c : cases) {
        t.alignment = c.align;
        FakeDrawContext dc;
        ui.Draw(dc);
        ASSERT_EQ(dc.Of("text").size(), 1u);
        EXPECT_EQ(dc.Of("text")[0].rect.x, c.at.x) << int(c.align);
        EXPECT_EQ(dc.Of("text")[0].rect.y, c.at.y) << int(c.align);
    }
}

TEST_F(TextTest, WrapsAtTheWidthAndTruncatesWhenAsked) {
    Text& t = Make({0, 0, 100, 50}, "depth meter reading");  // 10 characters a line
    FakeDrawContext dc;
    ui.Draw(dc);
    // "depth meter" has 11 characters, one too many for a line, so the words stand alone. The
    // three lines need 60 pixels in a height of 50, and by default the last one is drawn all the
    // same.
    EXPECT_EQ(dc.AllText(), "depth|meter|reading|");
    // Two lines take 40 of the 50 pixels; a third would need 60 and is dropped whole.
    t.verticalOverflow = Text::VerticalOverflow::Truncate;  // room for two lines
    dc.calls.clear();
    ui.Draw(dc);
    EXPECT_EQ(dc.AllText(), "depth|meter|");
    // Truncation concerns the height alone: the single line is 190 pixels wide in a box of 100 and
    // is still drawn in full.
    t.wrap = false;
    dc.calls.clear();
    ui.Draw(dc);
    EXPECT_EQ(dc.AllText(), "depth meter reading|");
}

TEST_F(TextTest, FontSizeFollowsTheCanvasScale) {
    Make({0, 0, 100, 50}, "x");
    // The screen is twice the fixture's in both directions, yet the expected 20 is the font size
    // set in Make, unchanged.
    ui.SetScreen({2560, 1440});  // no scaler: units stay pixels
    FakeDrawContext dc;
    ui.Draw(dc);
    EXPECT_EQ(dc.Of("text")[0].rect.width, 20);
}

}  // namespace
}  // namespace engine::ui
