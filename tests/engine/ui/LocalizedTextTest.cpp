#include <gtest/gtest.h>

#include <string>

#include "UiTestKit.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/ScopedCurrent.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using testing::UiFixture;

PoFile Po(const std::string& text) {
    std::string error;
    auto file = PoFile::Parse(text, "test.po", &error);
    EXPECT_TRUE(file) << error;
    return file ? *file : PoFile{};
}

// The texts outlive the scene, as the game's do: the labels leave them when the scene ends.
struct Texts {
    Localization texts;
    ScopedCurrent<Localization> current{texts};
};

class LocalizedTextTest : public ::testing::Test, public Texts, public UiFixture {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(texts.AddLanguage("English", Po(R"(
msgctxt "buy_button"
msgid "Buy"
msgstr ""

msgctxt "equipped_button"
msgid "Equipped"
msgstr ""
)"),
                                      "en.po", &error))
            << error;
        ASSERT_TRUE(texts.AddLanguage("Spanish", Po(R"(
msgctxt "buy_button"
msgid "Buy"
msgstr "Comprar"
)"),
                                      "es.po", &error))
            << error;
    }
};

TEST_F(LocalizedTextTest, FollowsTheLanguage) {
    GameObject& g = Box("Label", {0, 0, 200, 40});
    auto& text = g.AddComponent<Text>();
    auto& bound = g.AddComponent<LocalizedText>();
    bound.setTerm("buy_button");
    EXPECT_EQ(text.text, "Buy");
    texts.SetLanguage("Spanish");
    EXPECT_EQ(text.text, "Comprar");

    // A term Spanish lacks shows nothing, never the term.
    log::Capture capture;
    bound.setTerm("equipped_button");
    EXPECT_EQ(text.text, "");

    // A hidden label no longer listens, and catches up when shown.
    g.SetActive(false);
    texts.SetLanguage("English");
    EXPECT_EQ(text.text, "");
    g.SetActive(true);
    EXPECT_EQ(text.text, "Equipped");
}

TEST_F(LocalizedTextTest, ADestroyedLabelStopsListening) {
    GameObject& g = Box("Label", {0, 0, 200, 40});
    g.AddComponent<Text>();
    g.AddComponent<LocalizedText>().setTerm("buy_button");
    scene.Destroy(g);
    scene.Step(0.02);
    EXPECT_TRUE(texts.SetLanguage("Spanish"));  // reaches no freed label (the sanitizer would tell)
}

}  // namespace
}  // namespace engine::ui
