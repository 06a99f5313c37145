/*
 * Checks how Localization turns parsed PoFile entries into texts looked up by term, and how it
 * switches language and tells its listeners. One fixture builds three languages in memory through
 * AddLanguage; the other writes .po files to a folder and reads them with LoadDirectory. In both,
 * the language is chosen first and Get then answers from it, giving an empty string and a log line
 * for a missing term. The last test runs over the game's own texts, so a missing translation there
 * fails the tests.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/ScopedCurrent.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Parses a text that is expected to be valid. ASSERT_TRUE cannot be used in a function that
// returns a value, so a failure is noted and an empty PoFile is returned instead of dereferencing
// an empty optional.
PoFile Parse(const std::string& text) {
    std::string error;
    auto file = PoFile::Parse(text, "test.po", &error);
    EXPECT_TRUE(file) << error;
    return file ? *file : PoFile{};
}

// Three small languages: Italian lacks "hitting_rock" and has an unchecked
// (fuzzy) and an untranslated term; English leaves one msgstr empty.
class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // English has to be added first, since the first language becomes the current one. A
        // failed ASSERT here also keeps the test body from running.
        ASSERT_TRUE(texts_.AddLanguage("English", Parse(R"(
msgctxt "cargo_full"
msgid "Cargo full!"
msgstr ""

msgctxt "hitting_rock"
msgid "Rock ahead"
msgstr "Rock ahead: upgrade the drill"

msgctxt "tip1"
msgid "Watch the fuel"
msgstr ""
)"),
                                       "en.po", &error))
            << error;
        ASSERT_TRUE(texts_.AddLanguage("Italian", Parse(R"(
msgctxt "cargo_full"
msgid "Cargo full!"
msgstr "Stiva piena!"

#, fuzzy
msgctxt "tip1"
msgid "Watch the fuel"
msgstr "Guarda il carburante"

msgctxt "tip2"
msgid "Untranslated"
msgstr ""
)"),
                                       "it.po", &error))
            << error;
        ASSERT_TRUE(texts_.AddLanguage("Spanish", Parse(R"(
msgctxt "cargo_full"
msgid "Cargo full!"
msgstr "¡Bodega llena!"
)"),
                                       "es.po", &error))
            << error;
    }

    Localization texts_;
};

TEST_F(LocalizationTest, LooksTermsUpInTheCurrentLanguage) {
    EXPECT_EQ(texts_.CurrentLanguage(), "English") << "the first language added is current";
    // This fallback belongs to English: an empty msgstr in another language counts as a missing
    // term.
    EXPECT_EQ(texts_.Get("cargo_full"), "Cargo full!") << "an empty English msgstr is the msgid";
    EXPECT_EQ(texts_.Get("hitting_rock"), "Rock ahead: upgrade the drill");

    ASSERT_TRUE(texts_.SetLanguage("Spanish"));
    EXPECT_EQ(texts_.Get("cargo_full"), "¡Bodega llena!");
}

TEST_F(LocalizationTest, AMissingTermIsEmptyAndLoggedOncePerLanguage) {
    ASSERT_TRUE(texts_.SetLanguage("Italian"));
    log::Capture capture;
    // Absent, unchecked (fuzzy) and untranslated terms are all missing: no English shows through.
    for (const char* term : {"hitting_rock", "tip1", "tip2", "hitting_rock", "tip1"}) {
        // The repeats of "hitting_rock" and "tip1" are there for the check below that a second
        // lookup logs nothing new.
        EXPECT_EQ(texts_.Get(term), "") << term;
    }
    const std::string& log = capture.text();
    EXPECT_NE(log.find("warning: no text for the term \"hitting_rock\" in Italian"),
              std::string::npos)
        << log;
    for (const char* term : {"\"hitting_rock\"", "\"tip1\"", "\"tip2\""}) {
        EXPECT_NE(log.find(term), std::string::npos) << term;
        // The first and the last place found are the same just when the term occurs once. The
        // quotes are part of the search, so a longer term cannot match.
        EXPECT_EQ(log.find(term), log.rfind(term)) << term << " is logged once";
    }

    ASSERT_TRUE(texts_.SetLanguage("Spanish"));
    // Already logged for Italian, but the count is kept per language, so Spanish logs it again.
    EXPECT_EQ(texts_.Get("hitting_rock"), "");
    EXPECT_TRUE(capture.Contains("\"hitting_rock\" in Spanish"));
}

TEST_F(LocalizationTest, KnowsLanguageNamesAlsoWithARegion) {
    // A region is accepted as a space and a name in brackets, and is dropped: "Spanish (Mexico)"
    // selects "Spanish". A missing closing bracket, a missing space or a different case makes the
    // name unknown.
    const struct {
        const char* name;
        const char* language;  // nullptr: not known
    } cases[] = {
        {"English", "English"},
        {"Italian", "Italian"},
        {"English (United States)", "English"},
        {"Spanish (Mexico)", "Spanish"},
        {"Italian (Switzerland)", "Italian"},
        {"French", nullptr},
        {"French (Canada)", nullptr},
        {"english", nullptr},
        {"Spanish (Mexico", nullptr},
        {"Spanish(Mexico)", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts_.IsLanguageKnown(c.name), c.language != nullptr);
        // Going back to Italian in each round shows that a refused name leaves the current
        // language as it was.
        ASSERT_TRUE(texts_.SetLanguage("Italian"));
        EXPECT_EQ(texts_.SetLanguage(c.name), c.language != nullptr);
        EXPECT_EQ(texts_.CurrentLanguage(), c.language ? c.language : "Italian");
    }
}

TEST_F(LocalizationTest, ListenersHearChangesInSubscriptionOrder) {
    std::vector<std::string> heard;
    // Declared up front because the third listener captures both ids by reference and fills in
    // late while it is being called.
    Localization::ListenerId second = 0;
    Localization::ListenerId late = 0;
    texts_.Subscribe([&] { heard.push_back("first:" + texts_.Get("cargo_full")); });
    second = texts_.Subscribe([&] { heard.push_back("second"); });
    texts_.Subscribe([&] {
        heard.push_back("third");
        // A text that goes away while being refreshed, and one that appears.
        texts_.Unsubscribe(second);
        // Zero means not subscribed yet, so the listener is added once however many changes
        // follow. This needs Subscribe to give out ids other than 0.
        if (!late) late = texts_.Subscribe([&] { heard.push_back("late"); });
    });

    ASSERT_TRUE(texts_.SetLanguage("Italian (Italy)"));
    // Second was called before third removed it, so it still appears. Late was added during this
    // round and has to wait for the next change.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:Stiva piena!", "second", "third"}));

    heard.clear();
    // "Italian (Italy)" already chose Italian, so this succeeds without calling a listener.
    ASSERT_TRUE(texts_.SetLanguage("Italian"));
    EXPECT_TRUE(heard.empty()) << "choosing the current language again changes nothing";
    EXPECT_FALSE(texts_.SetLanguage("German"));
    EXPECT_TRUE(heard.empty());

    ASSERT_TRUE(texts_.SetLanguage("English"));
    // The first listener reads the new text, so the language must have changed before listeners
    // are called.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:Cargo full!", "third", "late"}));

    heard.clear();
    texts_.Unsubscribe(late);
    texts_.Unsubscribe(late);  // twice is harmless
    ASSERT_TRUE(texts_.SetLanguage("Spanish"));
    // Late stays away for good: its id is not reset to 0, so the third listener does not subscribe
    // it again.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:¡Bodega llena!", "third"}));
}

TEST_F(LocalizationTest, TermsMustBeGivenOnceAndHaveAContext) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"msgid \"No term\"\nmsgstr \"\"\n",
         "xx.po:1: the entry has no term (msgctxt) for the English text \"No term\""},
        {"msgctxt \"\"\nmsgid \"Empty term\"\nmsgstr \"\"\n",
         "xx.po:1: the entry has no term (msgctxt) for the English text \"Empty term\""},
        {"msgctxt \"a\"\nmsgid \"A\"\nmsgstr \"\"\n\nmsgctxt \"a\"\nmsgid \"B\"\nmsgstr \"\"\n",
         "xx.po:5: the term \"a\" is given again (first at xx.po:1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(texts_.AddLanguage("English", Parse(c.text), "xx.po", &error));
        EXPECT_EQ(error, c.error);
    }
    EXPECT_EQ(texts_.Get("cargo_full"), "Cargo full!") << "a refused file changes nothing";
}

class LocalizationFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("i18n-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next load.
    void Write(const char* name, const std::string& text) { std::ofstream(dir_ / name) << text; }

    fs::path dir_;
};

TEST_F(LocalizationFilesTest, AFaultyFileIsNamedAndChangesNothing) {
    const std::string good = "msgctxt \"tip1\"\nmsgid \"Tip\"\nmsgstr \"\"\n";
    Write("en.po", good);
    Write("es.po", good);
    Localization texts;
    std::string error;
    // The files for English and Spanish are there, but the missing Italian one is enough to fail
    // the load.
    EXPECT_FALSE(texts.LoadDirectory(dir_, &error));
    EXPECT_NE(error.find((dir_ / "it.po").string()), std::string::npos) << error;

    Write("it.po", "msgctxt \"tip1\"\nmsgid \"Tip\"\nmsgstr \"Consiglio\n");
    EXPECT_FALSE(texts.LoadDirectory(dir_, &error));
    EXPECT_EQ(error, (dir_ / "it.po").string() + ":3: the string has no closing quote");
    // The English file was good in both attempts, yet no language was added: a load takes effect
    // as a whole or not at all.
    EXPECT_EQ(texts.CurrentLanguage(), "");
    EXPECT_FALSE(texts.IsLanguageKnown("English"));

    Write("it.po", "msgctxt \"tip1\"\nmsgid \"Tip\"\nmsgstr \"Consiglio\"\n");
    // The same object is used again, so failed loads must leave nothing behind that would make a
    // term look repeated.
    ASSERT_TRUE(texts.LoadDirectory(dir_, &error)) << error;
    EXPECT_EQ(texts.CurrentLanguage(), "English");
    ASSERT_TRUE(texts.SetLanguage("Italian"));
    EXPECT_EQ(texts.Get("tip1"), "Consiglio");
}

TEST_F(LocalizationFilesTest, FeaturesKeepTheirTextsInFilesOfTheirOwn) {
    for (const char* code : {"en", "it", "es"}) {
        Write((std::string(code) + ".po").c_str(),
              "msgctxt \"tip1\"\nmsgid \"Tip\"\nmsgstr \"\"\n");
    }
    // The language code stands before the extension, so this file adds to Italian alongside it.po.
    Write("menu.it.po", "msgctxt \"new_game\"\nmsgid \"New game\"\nmsgstr \"Nuova partita\"\n");
    Localization texts;
    std::string error;
    ASSERT_TRUE(texts.LoadDirectory(dir_, &error)) << error;
    ASSERT_TRUE(texts.SetLanguage("Italian"));
    EXPECT_EQ(texts.Get("new_game"), "Nuova partita");

    // The same term in two files of one language names both places.
    Write("shop.it.po", "\nmsgctxt \"new_game\"\nmsgid \"New game\"\nmsgstr \"Nuovo\"\n");
    EXPECT_FALSE(texts.LoadDirectory(dir_, &error));
    EXPECT_NE(error.find("shop.it.po:2: the term \"new_game\" is given again (first at "),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("menu.it.po:1"), std::string::npos) << error;
}

// The game's own texts: they load, and every English term is translated.
TEST(LocalizationAssetsTest, EveryTermIsTranslatedInEveryLanguage) {
    Localization texts;
    std::string error;
    ASSERT_TRUE(texts.LoadDirectory(fs::path(MOLTRAX_ASSET_DIR) / "i18n", &error)) << error;
    std::vector<PoEntry> english;
    for (const auto& item : fs::directory_iterator(fs::path(MOLTRAX_ASSET_DIR) / "i18n")) {
        const std::string name = item.path().filename().string();
        // The dot in ".en.po" matters: a name such as "screen.po" also ends in "en.po".
        if (name != "en.po" && !name.ends_with(".en.po")) continue;
        const auto file = PoFile::Load(item.path(), &error);
        ASSERT_TRUE(file) << error;
        english.insert(english.end(), file->entries().begin(), file->entries().end());
    }
    // With no English terms the loops below would check nothing and still pass.
    ASSERT_FALSE(english.empty());

    log::Capture capture;
    for (const auto& language : Localization::kLanguages) {
        ASSERT_TRUE(texts.SetLanguage(language.name));
        for (const PoEntry& entry : english) {
            // An empty answer covers terms that are absent, fuzzy or untranslated in that
            // language.
            EXPECT_NE(texts.Get(entry.context), "") << entry.context << " in " << language.name;
        }
    }
    EXPECT_FALSE(capture.Contains("no text for the term")) << capture.text();

    ScopedCurrent<Localization> installed(texts);
    ASSERT_TRUE(localization().SetLanguage("Italian"));
    EXPECT_EQ(localization().Get("settings_reset"),
              "Impostazioni azzerate: ogni preferenza è tornata al valore predefinito.");
}

}  // namespace
}  // namespace engine
