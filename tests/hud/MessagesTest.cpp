// The message pop-ups as the player meets them: timed pop-ups, general
// messages, the welcome pages, the tutorial, rewards and the free-fuel offer.

#include "MessagesFixture.h"
#include "economy/BazarManage.h"
#include "engine/ui/Image.h"
#include "hud/GameMessagesManage.h"
#include "vehicle/PlayerData.h"

namespace {

TEST_F(MessagesTest, EveryPanelRestsAboveTheScreenAndNoneCanBePressed) {
    for (const auto* panel : {&p->gemMessageShowPopup, &p->generalMessageShowPopup,
                              &p->rewardMessageShowPopup, &p->watchAdShowPopup})
        EXPECT_TRUE(Away(*panel));
    // FindControl gives nothing for a button that cannot be pressed at the moment, so these checks
    // cover the buttons and not only the panels' positions.
    for (const char* handler : {"BackPopUp", "GeneralPopUpBack", "SkipTutorial", "NextTutorial",
                                "RewardGeneralPopUpBack", "WatchAdPopUpBack", "RewardAd2"})
        EXPECT_FALSE(ui_.FindControl(handler)) << handler;
    EXPECT_FALSE(Shown(p->tutPopupObj));
    EXPECT_FALSE(screen_.creditScreen->activeSelf());
    // Step objects and titles are paired by index, so a step added to one list needs its partner
    // in the other.
    EXPECT_EQ(p->tutorialPopUp.size(), GameMessagesManage::newTutorialTitle.size());
}

TEST_F(MessagesTest, ATimedPopUpAskedForWhileOneIsUpIsDroppedNotQueued) {
    // The last argument is the pop-up's life in seconds, counted from this call: 0.31 + 3 + 3.68 =
    // 6.99 s is still inside it, and 0.02 s more is past it.
    p->GemPopUpShow("+2 gems", "Gem found", "2", 7);
    RunFor(0.31);
    EXPECT_TRUE(Up(p->gemMessageShowPopup));
    RunFor(3);
    // This request comes 3.31 s into the first pop-up's life. It must neither change the texts nor
    // extend the time, which the checks at 6.99 and 7.01 s confirm.
    p->GemPopUpShow("+5 gems", "Gem found", "5", 7);
    EXPECT_EQ(TextOf(p->messgaeTxt), "+2 gems");
    EXPECT_EQ(TextOf(p->rewardTxt), "2");

    RunFor(3.68);  // 6.99 s after the first
    EXPECT_TRUE(GeneralMessagePopUp::isPopUpShow);
    EXPECT_TRUE(Up(p->gemMessageShowPopup));
    RunFor(0.02);
    // The flag falls when closing begins, before the panel has slid out; the position is therefore
    // checked only after another 0.21 s.
    EXPECT_FALSE(GeneralMessagePopUp::isPopUpShow);
    RunFor(0.21);
    EXPECT_TRUE(Away(p->gemMessageShowPopup));
    RunFor(5);  // the dropped one never comes
    EXPECT_TRUE(Away(p->gemMessageShowPopup));

    // A new request is accepted once the flag is down, so the earlier drop has no lasting effect.
    p->GemPopUpShow("Teleport point set", "Teleport", "", 7);
    RunFor(0.31);
    EXPECT_EQ(TextOf(p->messgaeTxt), "Teleport point set");
    ASSERT_TRUE(Click("BackPopUp"));  // closed early by its own button
    RunFor(0.21);
    EXPECT_TRUE(Away(p->gemMessageShowPopup));
    EXPECT_FALSE(GeneralMessagePopUp::isPopUpShow);
}

TEST_F(MessagesTest, AGeneralMessageShowsLocalizedTextsAndASecondReplacesThem) {
    // The title and the message are both terms to look up, but an empty title stays an empty text.
    p->GeneralMessageShow("", GameMessagesManage::hittingRockMessage);
    EXPECT_EQ(TextOf(p->generalTitleTxt), "");
    EXPECT_EQ(TextOf(p->generalMessageTxt), L("hitting_rock"));
    texts_.SetLanguage("Italian");
    // Unlike a timed pop-up, a general message does not wait for or yield to the one before it: it
    // overwrites the texts at once. They are looked up at this call, so the language set just
    // above already applies.
    p->GeneralMessageShow("STATION BAY", "machine_m2");
    EXPECT_EQ(p->text1, "Officina");
    EXPECT_EQ(TextOf(p->generalTitleTxt), p->text1);
    EXPECT_EQ(TextOf(p->generalMessageTxt), L("machine_m2"));
    RunFor(0.31);
    EXPECT_TRUE(Up(p->generalMessageShowPopup));
    // Closing a general message decides what follows from this value, so it has to be set before
    // the click. At 2 the welcome and the tutorial count as done.
    prefs_.SetInt(PrefKeys::GamePopShow.key, 2);
    ASSERT_TRUE(Click("GeneralPopUpBack"));
    RunFor(0.21);
    EXPECT_TRUE(Away(p->generalMessageShowPopup));
    RunFor(1);  // with the welcome and the tutorial done, nothing follows
    EXPECT_TRUE(Away(p->generalMessageShowPopup));
    EXPECT_FALSE(Shown(p->tutPopupObj));
}

TEST_F(MessagesTest, TheWelcomeGoesOnAfterAStationMessageIsClosed) {
    p->StartWelcome();
    RunFor(0.31);
    EXPECT_EQ(TextOf(p->generalTitleTxt), L("welcome_title"));
    EXPECT_EQ(TextOf(p->generalMessageTxt), L("welcome_m1"));
    EXPECT_TRUE(ui_.FindControl("SkipTutorial"));

    // The first visit to a station replaces the first page; closing it brings the second.
    p->GeneralMessageShow("STATION BAY", "machine_m2");
    ASSERT_TRUE(Click("GeneralPopUpBack"));
    // The next page comes half a second after the click. At 0.49 s the old text is still in place,
    // and at 0.51 s the second page has replaced it.
    RunFor(0.49);
    EXPECT_EQ(TextOf(p->generalMessageTxt), L("machine_m2"));
    RunFor(0.02);
    EXPECT_EQ(TextOf(p->generalMessageTxt), L("welcome_m2"));
    // The stored value tracks the progress: 0 while the first page is current, 1 once the last
    // page is up, 2 when the welcome has ended.
    EXPECT_EQ(GamePopShow(), 1);
    RunFor(0.31);
    EXPECT_FALSE(ui_.FindControl("SkipTutorial"));  // the last page has no skip

    // Closing the last page starts the tutorial at its first step.
    ASSERT_TRUE(Click("GeneralPopUpBack"));
    // The value moves to 2 at the click itself, and the tutorial appears without the half-second
    // wait that separates the pages.
    EXPECT_EQ(GamePopShow(), 2);
    EXPECT_TRUE(Shown(p->tutPopupObj));
    EXPECT_EQ(StepsShown(), "1");
    EXPECT_EQ(TextOf(p->tutorialTitleTxt), L("new_tut_1"));
}

TEST_F(MessagesTest, ATimedPopUpClosingMeanwhileHoldsTheWelcomeUntilTheNextMessageCloses) {
    p->StartWelcome();
    RunFor(0.31);
    // The timed pop-up and the general message are separate panels, so both can be up together.
    p->GemPopUpShow("+1 gem", "Gem found", "1", 7);
    RunFor(0.31);
    ASSERT_TRUE(Click("GeneralPopUpBack"));  // first page closed
    RunFor(0.2);
    // This click falls 0.2 s after the first page was closed, while the second page is still
    // waiting to come. After it the page does not arrive, even 2 s later.
    ASSERT_TRUE(Click("BackPopUp"));  // the gem pop-up goes within the half second
    RunFor(2);
    EXPECT_EQ(TextOf(p->generalMessageTxt), L("welcome_m1"));
    EXPECT_TRUE(Away(p->generalMessageShowPopup));
    // The progress stays at 0, so the second page is still owed and not lost.
    EXPECT_EQ(GamePopShow(), 0);

    // Closing any general message picks the welcome up again: half a second after this one closes,
    // the second page arrives and the value becomes 1.
    p->GeneralMessageShow("", "first_dig _resource");
    RunFor(0.31);
    ASSERT_TRUE(Click("GeneralPopUpBack"));
    RunFor(0.5);
    EXPECT_EQ(TextOf(p->generalMessageTxt), L("welcome_m2"));
    EXPECT_EQ(GamePopShow(), 1);
}

TEST_F(MessagesTest, SkipEndsTheWelcomeWithoutATutorial) {
    p->StartWelcome();
    RunFor(0.31);
    ASSERT_TRUE(Click("SkipTutorial"));
    // Skipping jumps from 0 straight to 2, past the value from which a closed message starts the
    // tutorial.
    EXPECT_EQ(GamePopShow(), 2);
    EXPECT_FALSE(Shown(p->SkipBtnObj));
    RunFor(0.21);
    EXPECT_TRUE(Away(p->generalMessageShowPopup));

    // An ordinary message closed afterwards shows that nothing was left waiting. One second is
    // twice the delay between welcome pages.
    p->GeneralMessageShow("", "cargo_full");
    RunFor(0.31);
    ASSERT_TRUE(Click("GeneralPopUpBack"));
    RunFor(1);
    EXPECT_FALSE(Shown(p->tutPopupObj));
    EXPECT_TRUE(Away(p->generalMessageShowPopup));
}

TEST_F(MessagesTest, TheTutorialShowsItsFiveStepsInOrderAndALaterOneStartsAfresh) {
    // The second pass proves that finishing the tutorial leaves it ready to start at step 1 again.
    // The first pass ends with the stored value at 2, so each pass has to put it back to 1.
    for (int game = 0; game < 2; ++game) {
        prefs_.SetInt(PrefKeys::GamePopShow.key, 1);  // the welcome's last page is up
        p->GeneralMessageShow("welcome_title", "welcome_m2");
        RunFor(0.31);
        ASSERT_TRUE(Click("GeneralPopUpBack"));
        RunFor(0.31);
        for (int step = 1; step <= 5; ++step) {
            SCOPED_TRACE("game " + std::to_string(game) + ", step " + std::to_string(step));
            // The index counts from 0 and StepsShown from 1: on step 3 the index is 2 and the text
            // is "3". Comparing the whole text also proves that the other four steps are hidden.
            EXPECT_EQ(p->tutorialIndex, step - 1);
            EXPECT_EQ(StepsShown(), std::to_string(step));
            const auto i = static_cast<std::size_t>(step - 1);
            EXPECT_EQ(TextOf(p->tutorialTitleTxt), L(GameMessagesManage::newTutorialTitle[i]));
            EXPECT_EQ(TextOf(p->tutorialMessageTxt), L(GameMessagesManage::newTutorialMsg[i]));
            // Clicks one to four move on to the next step; the fifth hides the last step together
            // with the tutorial panel.
            ASSERT_TRUE(Click("NextTutorial"));
        }
        EXPECT_FALSE(Shown(p->tutPopupObj));
        EXPECT_EQ(StepsShown(), "");
        EXPECT_FALSE(ui_.FindControl("NextTutorial"));
    }
}

TEST_F(MessagesTest, RewardsShowTheItemPictureOrTheCoinsOnTheGeneralMessage) {
    // The reward names its item as the resource shop does; any term stands in.
    auto& shop = scene_->CreateObject("shop").AddComponent<BazarManage>();
    // The reward's message is expected to end with the localized text of this entry, so the name
    // must be a term the language files know.
    shop.itmesName[2] = "welcome_title";
    p->GeneralMessageShowForReward(2, 2);  // a fuel pack
    RunFor(0.31);
    EXPECT_TRUE(Up(p->rewardMessageShowPopup));
    // An item reward has a panel of its own and must leave the general message alone.
    EXPECT_TRUE(Away(p->generalMessageShowPopup));
    EXPECT_TRUE(p->itemImg.get()->gameObject().activeSelf());
    EXPECT_EQ(p->itemImg.get()->sprite, "item/fuelpack");
    EXPECT_EQ(TextOf(p->rewardEarnTxt), L("reward_earn"));
    EXPECT_EQ(TextOf(p->rewardEarnMessageTxt), L("item_earn") + " " + L("welcome_title"));
    ASSERT_TRUE(Click("RewardGeneralPopUpBack"));
    RunFor(0.21);
    EXPECT_TRUE(Away(p->rewardMessageShowPopup));

    // The coin reward is closed through the general message's button, which would otherwise go on
    // with the welcome.
    prefs_.SetInt(PrefKeys::GamePopShow.key, 2);
    p->GeneralMessageShowForReward(7, 900);
    RunFor(0.31);
    // For coins the second argument is the amount, set between two localized parts with a space on
    // either side.
    const std::string coins = L("coin_earn") + " 900 " + L("coins_");
    EXPECT_TRUE(Away(p->rewardMessageShowPopup));
    EXPECT_TRUE(Up(p->generalMessageShowPopup));
    EXPECT_FALSE(p->itemImg.get()->gameObject().activeSelf());
    EXPECT_EQ(TextOf(p->generalTitleTxt), L("reward_earn"));
    EXPECT_EQ(TextOf(p->generalMessageTxt), coins);
    ASSERT_TRUE(Click("GeneralPopUpBack"));

    // An unknown reward number leaves text2 as the coin reward set it.
    p->GeneralMessageShowForReward(9, 9);  // no such reward: the last text stays
    EXPECT_EQ(p->text2, coins);
}

TEST_F(MessagesTest, ClosingTheLowFuelHintOffersFreeFuel) {
    auto& vehicle = scene_->CreateObject("vehicle").AddComponent<PlayerData>();
    (void)vehicle;
    // At 2 no welcome page or tutorial can follow the click, so whatever comes next is the offer.
    prefs_.SetInt(PrefKeys::GamePopShow.key, 2);
    p->GeneralMessageShow("", GameMessagesManage::lowFuelMessage);
    // The offer depends on this flag and not on the text of the message being closed. The test
    // raises it by hand, after the message is shown and before the click.
    GamePlayManage::isLowFuelMessageShow = true;
    RunFor(0.31);
    ASSERT_TRUE(Click("GeneralPopUpBack"));
    // The click uses the flag up, so one hint leads to one offer. That is why the "cargo_full"
    // message closed at the end brings nothing.
    EXPECT_FALSE(GamePlayManage::isLowFuelMessageShow);
    RunFor(0.31);
    EXPECT_TRUE(Up(p->watchAdShowPopup));
    EXPECT_TRUE(ui_.FindControl("RewardAd2"));
    ASSERT_TRUE(Click("WatchAdPopUpBack"));
    RunFor(0.21);
    EXPECT_TRUE(Away(p->watchAdShowPopup));
    // Closing the offer must also clear its own marker, not just move the panel away.
    EXPECT_FALSE(p->isWatchAdShown);

    // Another message closed later offers nothing.
    p->GeneralMessageShow("", "cargo_full");
    RunFor(0.31);
    ASSERT_TRUE(Click("GeneralPopUpBack"));
    RunFor(0.31);
    EXPECT_TRUE(Away(p->watchAdShowPopup));
}

}  // namespace

TEST_F(MessagesTest, AMessageClosedOnTheMenuLeadsToNoWelcome) {
    // The fixture starts every test as a game in progress, so the menu has to be set here. The
    // welcome has not been marked as done, which leaves this flag to hold it back.
    GamePlayManage::isPlayGame = false;
    p->GeneralMessageShow("save_problem", "save_unreadable");
    RunFor(0.5);
    ASSERT_TRUE(Click("GeneralPopUpBack"));
    // Two seconds is well beyond the half second after which a welcome page would come.
    RunFor(2);
    EXPECT_NE(TextOf(p->generalMessageTxt), L("welcome_m1"));
    EXPECT_EQ(p->generalMessageShowPopup->anchoredPosition, GeneralMessagePopUp::kHiddenPosition);
}
