// The rate pop-up's two buttons: the store page with its one-time bonus, and
// the support mail with its escaped subject and body.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "ads/RateManage.h"
#include "engine/GameObject.h"
#include "engine/OpenAddress.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "frontend/GamePlayManage.h"
#include "hud/GuiManage.h"
#include "scene/GameScene.h"
#include "scene/GameStatics.h"

namespace {

// The mail's subject and body, escaped by the playing screen's support mail.
TEST(RateManageTest, EscapingWritesBlanksAsPercentTwentyNeverPlus) {
    const std::pair<const char*, const char*> cases[] = {
        {"Moltrax", "Moltrax"},
        {" ", "%20"},
        {"Moltrax help me", "Moltrax%20help%20me"},
        {"a+b&c=d?", "a%2Bb%26c%3Dd%3F"},
        {"caf\xc3\xa9", "caf%C3%A9"},  // the bytes of UTF-8
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(GuiManage::MyEscapeURL(text), escaped);
}

class RateButtonsTest : public ::testing::Test {
  protected:
    RateButtonsTest() {
        GameStatics::Reset();
        engine::GameObject& popUp = scene->CreateObject("feedAndRatePopUp");
        rate = &popUp.AddComponent<RateManage>();
        rate->ratePopUp = popUp.id();
        rate->storePage = "https://moltrax.example.com/store";
        // The support mail is the playing screen's.
        scene->CreateObject("GuiManage").AddComponent<GuiManage>().supportMail =
            "support@moltrax.example.com";
    }
    ~RateButtonsTest() override {
        scene.reset();
        GameStatics::Reset();
    }

    engine::Prefs prefs{""};
    engine::ScopedCurrent<engine::Prefs> installedPrefs{prefs};
    engine::OpenAddress opener;
    engine::ScopedCurrent<engine::OpenAddress> installedOpener{opener};
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    RateManage* rate;
};

TEST_F(RateButtonsTest, TheFirstRatingEarnsTheBonusOnceAndEveryPressOpensTheStore) {
    rate->RateApplicationOpen();
    EXPECT_EQ(prefs.GetInt("isRateApp"), 1);
    EXPECT_EQ(GamePlayManage::isRateMoneyAdd, 1);

    GamePlayManage::isRateMoneyAdd = 0;  // the next load paid it
    rate->OpenRatePopUp();
    rate->RateApplicationOpen();
    EXPECT_EQ(GamePlayManage::isRateMoneyAdd, 0) << "rated before: nothing more";
    EXPECT_EQ(opener.opened(), std::vector<std::string>(2, "https://moltrax.example.com/store"));
    EXPECT_FALSE(scene->Find(rate->ratePopUp)->activeSelf());
}

TEST_F(RateButtonsTest, TheMailGoesToSupportWithTheProductAsSubject) {
    rate->MailOpen();
    EXPECT_EQ(opener.opened(), std::vector<std::string>{
                                   "mailto:support@moltrax.example.com?subject=Moltrax&body=%20"});
    EXPECT_EQ(prefs.GetInt("isRateApp"), 0);
}

}  // namespace
