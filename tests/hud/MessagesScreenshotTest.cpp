// The pop-ups drawn headless by the same renderer as the window, in the
// language with the longest texts. The pictures are saved (to
// $MOLTRAX_SHOT_DIR, or the temporary directory) for people to look at.

#include <cstdlib>
#include <filesystem>

#include "../support/ScreenshotHost.h"
#include "MessagesFixture.h"
#include "art/Sprites.h"
#include "engine/Host.h"
#include "engine/Image.h"
#include "engine/render/Textures.h"

namespace {

class MessagesScreenshotTest : public MessagesTest {
  protected:
    void SetUp() override {
        std::string error;
        // The hook holds this fixture and draws its ui_, so the pop-ups land in the same picture
        // as the scene whenever the host renders.
        host_ = OpenScreenshotHost([this](engine::DrawContext& d) { ui_.Draw(d); }, error);
        ASSERT_TRUE(host_) << error;
    }
    void TearDown() override { host_->SetUiDrawHook(nullptr); }

    // Bright, light pixels (the panels' texts) inside `box` of the picture.
    static int InkPixels(const engine::Image& im, engine::Rect box) {
        int n = 0;
        // The box comes from ScreenRect and is used directly as picture coordinates, cut down to
        // whole pixels. Nothing here clips it, so the text must lie fully on the screen.
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) {
                const std::uint8_t* px = im.pixel(x, y);
                // The comparison adds 1 or 0. A pixel of 230, 220, 190 counts, while 190, 255, 255
                // fails on its first value.
                n += px[0] > 200 && px[1] > 190 && px[2] > 160;
            }
        return n;
    }
    engine::Rect Where(const GeneralMessagePopUp::TextRef& t) {
        return t.get()->rectTransform()->ScreenRect();
    }
    // A failed ASSERT leaves only this helper: the test is marked as failed but goes on to its
    // next line.
    void Shoot(const std::string& name) {
        std::string error;
        ASSERT_TRUE(host_->Screenshot(*scene_, ShotDir() / ("moltrax-" + name + ".png"), error))
            << error;
    }

    std::unique_ptr<engine::Host> host_;
};

TEST_F(MessagesScreenshotTest, WelcomeTutorialOffersAndCreditsInSpanish) {
    texts_.SetLanguage("Spanish");
    engine::Image im;

    p->StartWelcome();
    p->GemPopUpShow("+3 gemas", "Esmeralda", "+3", 7);
    RunFor(0.31);
    Shoot("messages-welcome");
    ASSERT_TRUE(host_->Capture(*scene_, im));
    EXPECT_GT(InkPixels(im, Where(p->generalMessageTxt)), 500);
    EXPECT_GT(InkPixels(im, Where(p->messgaeTxt)), 100);

    ASSERT_TRUE(Click("SkipTutorial"));
    // With the value at 1, closing the next message starts the tutorial instead of bringing
    // another welcome page.
    prefs_.SetInt(PrefKeys::GamePopShow.key, 1);
    p->GeneralMessageShow("welcome_title", "welcome_m2");
    RunFor(0.31);
    ASSERT_TRUE(Click("GeneralPopUpBack"));
    // The tutorial opens on step 1, so three clicks reach step 4; the two further clicks below
    // pass steps 4 and 5 and close it.
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(Click("NextTutorial"));
    RunFor(0.21);
    Shoot("messages-tutorial-4");  // the step with the longest text
    ASSERT_TRUE(host_->Capture(*scene_, im));
    EXPECT_GT(InkPixels(im, Where(p->tutorialMessageTxt)), 1000);
    for (int step = 3; step < 5; ++step) ASSERT_TRUE(Click("NextTutorial"));

    // Reward 7 is paid in coins and uses the general message, so the offer can lie over it and be
    // closed first.
    p->GeneralMessageShowForReward(7, 900);
    p->WatchAdShowPopUp();
    RunFor(0.31);
    Shoot("messages-free-fuel");
    ASSERT_TRUE(Click("WatchAdPopUpBack"));
    RunFor(0.21);
    Shoot("messages-coin-reward");

    ASSERT_TRUE(Click("GeneralPopUpBack"));
    screen_.creditScreen->SetActive(true);
    Step();
    Shoot("messages-credits");
}

}  // namespace
