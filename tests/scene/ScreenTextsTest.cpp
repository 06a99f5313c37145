// The audit behind the walk through the screens in Italian and Spanish, on a
// catalogue of four terms: what it lets through and what it names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/PoFile.h"
#include "support/ScreenTexts.h"

namespace {

void Add(engine::Localization& texts, const char* language, const char* po) {
    std::string error;
    const auto file = engine::PoFile::Parse(po, language, &error);
    ASSERT_TRUE(file) << error;
    ASSERT_TRUE(texts.AddLanguage(language, *file, language, &error)) << error;
}

TEST(ScreenTextsTest, OnlyWordsOfTranslatedTextsAndAllowedWordsPass) {
    engine::Localization texts;
    Add(texts, "English", R"(
msgctxt "cargo_full"
msgid "Cargo full!"
msgstr ""

msgctxt "sell_title"
msgid "Metallurgy site"
msgstr ""

msgctxt "power_laser"
msgid "Laser"
msgstr ""
)");
    // The laser's name is copied unchanged: it lends the audit no word.
    Add(texts, "Italian", R"(
msgctxt "cargo_full"
msgid "Cargo full!"
msgstr "Stiva piena!"

msgctxt "sell_title"
msgid "Metallurgy site"
msgstr "Fonderia"

msgctxt "power_laser"
msgid "Laser"
msgstr "Laser"
)");
    const testsupport::ScreenTexts audit(texts, "Italian", {{"Moltrax", "the game's name"}});
    const struct {
        const char* line;
        bool passes;
    } cases[] = {
        {"Stiva piena!", true},
        {"STIVA   piena", true},                      // case and spacing are the layout's
        {"$ 120", true},                              // figures only
        {"Fonderia x12", false},                      // "x" is in no Italian text here
        {"Moltrax 2", true},                          // allowed
        {"<color=#FFD04AFF>Fonderia</color>", true},  // markup is not a word
        {"Cargo full!", false},                       // the English text left over
        {"Laser 25", false},                          // a copied text lends nothing
        {"Stiva piena! Metallurgy", false},           // one English word is enough
        {"cargo_full", false},                        // a term shown raw
        {"sell_title piena", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(audit.Faults({c.line}).empty(), c.passes) << c.line;
    }
    // Each fault names its line and the word that gave it away.
    EXPECT_EQ(
        audit.Faults({"Stiva Metallurgy"}),
        std::vector<std::string>{"\"Stiva Metallurgy\": \"metallurgy\" is in no Italian text"});
    EXPECT_EQ(audit.Faults({"cargo_full"}),
              std::vector<std::string>{"\"cargo_full\" is a raw term"});
}

}  // namespace
