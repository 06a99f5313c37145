// The language buttons of the menu: the pop-up covers every switch for
// 2 seconds, and the menu's texts follow the new language.

#include "FrontendFixture.h"
#include "engine/ui/Text.h"
#include "frontend/ChangeLanguage.h"
#include "frontend/MenuScreen.h"
#include "frontend/SelectGame.h"

namespace {

class ChangeLanguageTest : public FrontendTest {
  protected:
    void SetUp() override {
        menu_ = BuildMenuScreen(scene(), OutsideLinks{});
        Step();
    }
    bool PopUpShown() const { return menu_.languageLoadingObj->activeSelf(); }
    /// The label of the New game button shown on a first run.
    std::string NewGameLabel() const {
        engine::GameObject* button = scene_->Find(menu_.selectGame->firstNewGameObj);
        return button->GetComponentInChildren<engine::ui::Text>(true)->text;
    }

    MenuScreen menu_;
};

TEST_F(ChangeLanguageTest, TheButtonsSwitchTheMenuTextsBehindATwoSecondPopUp) {
    EXPECT_EQ(NewGameLabel(), "New game");
    ASSERT_TRUE(Click("SetItali"));
    EXPECT_TRUE(PopUpShown());
    EXPECT_EQ(texts_.CurrentLanguage(), "Italian");
    EXPECT_EQ(NewGameLabel(), "Nuova partita");
    RunFor(1.99);
    EXPECT_TRUE(PopUpShown());
    RunFor(0.02);
    EXPECT_FALSE(PopUpShown());

    ASSERT_TRUE(Click("SetSpanish"));
    EXPECT_EQ(NewGameLabel(), "Nueva partida");
    RunFor(2.01);
    ASSERT_TRUE(Click("SetEnglish"));
    EXPECT_EQ(NewGameLabel(), "New game");
}

TEST_F(ChangeLanguageTest, TheCurrentOrAnUnknownLanguageStillShowsThePopUpForTwoSeconds) {
    for (const char* name : {"English", "Klingon"}) {
        SCOPED_TRACE(name);
        menu_.changeLanguage->ApplyLanguage(name);
        EXPECT_TRUE(PopUpShown());
        RunFor(1.99);
        EXPECT_TRUE(PopUpShown());
        RunFor(0.02);
        EXPECT_FALSE(PopUpShown());
        EXPECT_EQ(texts_.CurrentLanguage(), "English");
    }
    // A language named with its region is the language.
    menu_.changeLanguage->ApplyLanguage("Spanish (Mexico)");
    EXPECT_EQ(texts_.CurrentLanguage(), "Spanish");
}

}  // namespace
