// Every text of the menu, the playing screen and the pause menu keeps its
// words whole, in each language and on the screens people play at: a word too
// long for its place is drawn smaller, never cut in two (a gauge's title cut
// into "COMBUSTIBL" and "E" runs into the gauge below it).

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "support/ScreenshotHost.h"
#include "support/ShippedGame.h"

namespace {

struct Case {
    int width, height;
    const char* language;
    const char* button;  // the menu's language button
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.width << "x" << c.height << " " << c.language;
}

class WordsWholeTest : public ::testing::TestWithParam<Case> {
  protected:
    testsupport::ShippedGame game{
        {.screenWidth = GetParam().width, .screenHeight = GetParam().height}};

    // Draws the screen as the window does, keeps the picture, and checks each
    // shown text of the canvases.
    void Check(const std::string& screen) {
        SCOPED_TRACE(screen);
        const Case& c = GetParam();
        std::string error;
        auto host = OpenScreenshotHost([this](engine::DrawContext& d) { game.ui().Draw(d); }, error,
                                       true, c.width, c.height);
        ASSERT_TRUE(host) << error;
        const std::string file = "words-" + screen + "-" + c.language + "-" +
                                 std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
        ASSERT_TRUE(host->Screenshot(game.scene(), ShotDir() / file, error)) << error;
        host->SetUiDrawHook(nullptr);
        for (const char* canvas : {"MenuCanvas", "HudCanvas", "MessageCanvas", "DesktopCanvas"}) {
            if (engine::GameObject* g = game.scene().FindByName(canvas)) Walk(*g);
        }
    }

    void Walk(engine::GameObject& g) {
        if (!g.activeInHierarchy()) return;
        if (const auto* t = g.GetComponent<engine::ui::Text>()) {
            EXPECT_FALSE(t->cutWord()) << g.name() << " \"" << t->text << "\" cuts a word";
        }
        for (engine::Transform* child : g.transform().children()) Walk(child->gameObject());
    }
};

TEST_P(WordsWholeTest, MenuPlayingScreenAndPauseMenu) {
    ASSERT_TRUE(game.Start());
    game.RunSeconds(8);  // the login banner in and settled
    ASSERT_TRUE(game.Click(GetParam().button));
    game.RunSeconds(2.5);
    Check("menu");
    ASSERT_TRUE(game.NewGameWithoutTutorial());
    Check("game");
    ASSERT_TRUE(game.Click("PauseClick"));
    game.RunSeconds(0.5);
    Check("pause");
}

INSTANTIATE_TEST_SUITE_P(Screens, WordsWholeTest,
                         ::testing::Values(Case{800, 600, "Italian", "SetItali"},
                                           Case{800, 600, "Spanish", "SetSpanish"},
                                           Case{800, 600, "English", "SetEnglish"},
                                           Case{1280, 720, "Italian", "SetItali"},
                                           Case{1280, 720, "Spanish", "SetSpanish"},
                                           Case{1920, 1080, "Spanish", "SetSpanish"},
                                           Case{1920, 1080, "Italian", "SetItali"},
                                           Case{2560, 1080, "Spanish", "SetSpanish"},
                                           Case{2560, 1080, "Italian", "SetItali"}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + info.param.language;
                         });

}  // namespace
