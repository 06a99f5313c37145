/*
 * Checks that every change of the coin balance reaches the places that show or keep it. Credits,
 * debits, the account's total and gem rewards go in through GuiManage or GemManage; the tests then
 * read the live balance, the stored preference, the two counters and the score sent to a mock
 * service. The balance is static, so the fixture resets it around each test and installs its own
 * preferences and service before building the scene. The gem tests reuse that fixture and add a
 * mission and a pop-up. Time moves only through scene_.Step(), which lets the tests bracket delays
 * to a few hundredths of a second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "economy/GemManage.h"
#include "economy/MoneyManage.h"
#include "engine/GameServices.h"
#include "engine/Localization.h"
#include "engine/PoFile.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/ui/Text.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "missions/LeaderboardManage.h"
#include "missions/MissionManage.h"
#include "persistence/PrefKeys.h"
#include "persistence/SaveAndLoadData.h"
#include "scene/GameStatics.h"

namespace {

using ::testing::_;

// No method has an action by default, so the `done` callbacks are never called and a posted score
// gets no answer.
class MockGameServices : public engine::GameServices {
  public:
    MOCK_METHOD(void, Authenticate, (SignedIn done), (override));
    MOCK_METHOD(void, ReportProgress, (const std::string& id, double percent, Done done),
                (override));
    MOCK_METHOD(void, ReportScore, (const std::string& id, std::int64_t score, Done done),
                (override));
    MOCK_METHOD(void, ShowAchievementsUI, (), (override));
    MOCK_METHOD(void, ShowLeaderboardUI, (), (override));
};

// The in-game screen's money counters, a leaderboard on a mock service and a
// fresh preference store.
class MoneyTest : public ::testing::Test {
  protected:
    MoneyTest() : prefsInstalled_(prefs_), servicesInstalled_(services_) {
        GameStatics::Reset();
        auto& board = scene_.CreateObject("Leaderboard").AddComponent<LeaderboardManage>();
        // The id is in place before initialize() runs, and the first test expects scores under the
        // same id.
        board.googlePlayLeaderboardID = "mtx-lbd-0000000001";
        board.initialize();
        gui_ = &scene_.CreateObject("GuiManage").AddComponent<GuiManage>();
        playing_ = &Counter("ttlMoneyTxt");
        stationBay_ = &Counter("ttlMoneyAtStationBayTxt");
        // GuiManage finds its counters by object id, while the tests keep pointers to the text
        // components to read them directly.
        gui_->ttlMoneyTxt = playing_->gameObject().id();
        gui_->ttlMoneyAtStationBayTxt = stationBay_->gameObject().id();
    }
    ~MoneyTest() override { GameStatics::Reset(); }

    engine::ui::Text& Counter(const char* name) {
        return scene_.CreateObject(name).AddComponent<engine::ui::Text>();
    }

    // Sets the live and the stored balance behind GuiManage's back, so no score is posted. The
    // counters are left for the call under test to update.
    void Balance(int coins) {
        MoneyManage::totalMoney(coins);
        prefs_.SetInt(PrefKeys::SaveMoney.key, coins);
    }

    // The store and the service must stay declared above the two ScopedCurrent members that
    // install them, and those above the scene, whose components then find both from start to end.
    engine::Prefs prefs_{""};
    ::testing::NiceMock<MockGameServices> services_;
    engine::ScopedCurrent<engine::Prefs> prefsInstalled_;
    engine::ScopedCurrent<engine::GameServices> servicesInstalled_;
    engine::Scene scene_;
    GuiManage* gui_ = nullptr;
    engine::ui::Text* playing_ = nullptr;
    engine::ui::Text* stationBay_ = nullptr;
};

}  // namespace

TEST_F(MoneyTest, ACreditIsStoredShownAndPostedToTheLeaderboard) {
    // The expectation has to stand before the credit. The third argument is the callback, which
    // the test leaves open.
    EXPECT_CALL(services_, ReportScore("mtx-lbd-0000000001", 1200, _));
    gui_->AddMoney(1200);
    EXPECT_EQ(MoneyManage::totalMoney(), 1200);
    EXPECT_EQ(prefs_.GetInt("SaveMoney"), 1200);
    EXPECT_EQ(playing_->text, "$ 1200");
    EXPECT_EQ(stationBay_->text, "$ 1200");
}

TEST_F(MoneyTest, ADebitNeverLeavesTheBalanceBelowZero) {
    // A debit posts no score, not even when the balance changes.
    EXPECT_CALL(services_, ReportScore(_, _, _)).Times(0);
    struct Case {
        int balance, price, expected;
    };
    // Covers a price above, equal to and below the balance. In the last case 0 minus the smallest
    // int would be 2147483648, one more than an int holds, so the result has to stop at the
    // largest int.
    for (const Case c :
         {Case{300, 500, 0}, Case{300, 300, 0}, Case{300, 120, 180},
          Case{0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(std::to_string(c.balance) + " - " + std::to_string(c.price));
        Balance(c.balance);
        gui_->BuyMoney(c.price);
        EXPECT_EQ(MoneyManage::totalMoney(), c.expected);
        EXPECT_EQ(prefs_.GetInt("SaveMoney"), c.expected);
        EXPECT_EQ(playing_->text, "$ " + std::to_string(c.expected));
        EXPECT_EQ(stationBay_->text, "$ " + std::to_string(c.expected));
    }
}

TEST_F(MoneyTest, AHugeCreditStopsAtTheLargestBalance) {
    Balance(std::numeric_limits<int>::max() - 10);
    // The plain sum would be 90 above the largest int and would overflow.
    gui_->AddMoney(100);
    EXPECT_EQ(MoneyManage::totalMoney(), std::numeric_limits<int>::max());
}

TEST_F(MoneyTest, TheAccountsTotalLeavesTheStationBayCounterAsItWas) {
    // Comes before the expectation, so the score of 10 it posts is not held against the 5000. It
    // also gives the station counter a value that can be seen to stay.
    gui_->AddMoney(10);
    EXPECT_CALL(services_, ReportScore(_, 5000, _));
    gui_->AddCoinByWebService(5000);
    // The account's total replaces the balance: 5000 and not 5010.
    EXPECT_EQ(MoneyManage::totalMoney(), 5000);
    EXPECT_EQ(prefs_.GetInt("SaveMoney"), 5000);
    EXPECT_EQ(playing_->text, "$ 5000");
    EXPECT_EQ(stationBay_->text, "$ 10");
    // An ordinary debit draws both counters again, so the station catches up from 10 to 4999.
    gui_->BuyMoney(1);
    EXPECT_EQ(stationBay_->text, "$ 4999");
}

TEST_F(MoneyTest, ReloadingTheCoinsShowsTheOverlayAndSavesAFifthOfASecondLater) {
    engine::GameObject& overlay = scene_.CreateObject("savingLoadObj");
    overlay.SetActive(false);
    gui_->savingLoadObj = overlay.id();
    // The save of a one-tile game in progress, writing into this test's directory.
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("money-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto& save = scene_.CreateObject("SaveAndLoadData").AddComponent<SaveAndLoadData>();
    save.saveFile = dir / "PlayerInfo.dat";
    // One tile with a colour is enough for a game worth saving.
    save.gridIndex.Add(0, 0);
    save.gridColor.Add(0, 1);
    // Completes a save under way before looking for the file, so that a missing file means no save
    // was begun.
    const auto saved = [&] {
        save.FinishSaving();
        return std::filesystem::exists(save.saveFile);
    };
    // The live and the stored balance differ on purpose: the reload must take the stored 2500 and
    // drop the 40.
    MoneyManage::totalMoney(40);
    prefs_.SetInt("SaveMoney", 2500);

    scene_.Step(0);
    gui_->UpdateCoins();
    EXPECT_EQ(MoneyManage::totalMoney(), 2500);
    EXPECT_EQ(playing_->text, "$ 2500");
    EXPECT_EQ(stationBay_->text, "$ 2500");
    EXPECT_TRUE(overlay.activeSelf());
    scene_.Step(0.19);
    EXPECT_FALSE(saved());
    // 0.21 s in all, just past the fifth of a second; at 0.19 s there was no file yet.
    scene_.Step(0.02);
    EXPECT_TRUE(saved());
    // With the file gone, a second save would show up as a new one at the end.
    std::filesystem::remove(save.saveFile);
    for (int i = 0; i < 15; ++i) scene_.Step(0.1);  // 1.71 s
    EXPECT_TRUE(overlay.activeSelf());
    // 1.76 s in all. The overlay goes between this and the 1.71 s before it, long after the save.
    scene_.Step(0.05);
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_FALSE(saved());  // saved once only
    std::filesystem::remove_all(dir);
}

TEST_F(MoneyTest, AnAbsentBalanceReloadsAsZero) {
    // Only the live balance is set, so the reload finds nothing stored and must not keep the 40.
    MoneyManage::totalMoney(40);
    gui_->UpdateCoins();
    EXPECT_EQ(MoneyManage::totalMoney(), 0);
    EXPECT_EQ(playing_->text, "$ 0");
}

// Gems pay their price through the money counters, count for the missions
// and ask for the pop-up; anything else pays nothing.
class GemTest : public MoneyTest {
  protected:
    GemTest() : textsInstalled_(texts_) {
        std::string error;
        // The msgctxt is the term the game looks up and the msgid is the text expected on show.
        // Only gem_3 is given, so the wording is checked for gem 19 alone, the third from 17.
        const auto po = engine::PoFile::Parse(
            "msgctxt \"gems_title\"\nmsgid \"Gem found!\"\nmsgstr \"\"\n\n"
            "msgctxt \"gem_3\"\nmsgid \"A red beryl.\"\nmsgstr \"\"\n",
            "en.po", &error);
        EXPECT_TRUE(po) << error;
        EXPECT_TRUE(texts_.AddLanguage("English", *po, "en.po", &error)) << error;
        gems_ = &scene_.CreateObject("GemManage").AddComponent<GemManage>();
        // The gem mission counts every gem paid for.
        missions_ = &scene_.CreateObject("MissionManage").AddComponent<MissionManage>();
        Missions gem;
        gem.missionIndex = Missions::GemCollect;
        // Far more than the five gems a test collects, so the mission does not reach its total.
        gem.total = 100;
        missions_->missionObj = {gem};
        // The timed pop-up's three texts, without its panel.
        popUp_ = &scene_.CreateObject("GeneralMessagePopUp").AddComponent<GeneralMessagePopUp>();
        // Counter() serves here as a plain maker of text objects; these three show no money.
        popUp_->titleTxt = Counter("titleTxt");
        popUp_->messgaeTxt = Counter("messgaeTxt");
        popUp_->rewardTxt = Counter("rewardTxt");
    }
    /// What the timed pop-up shows: title|message|reward.
    std::string Shown() const {
        return popUp_->titleTxt->text + "|" + popUp_->messgaeTxt->text + "|" +
               popUp_->rewardTxt->text;
    }
    engine::Localization texts_;
    engine::ScopedCurrent<engine::Localization> textsInstalled_;
    GemManage* gems_ = nullptr;
    MissionManage* missions_ = nullptr;
    GeneralMessagePopUp* popUp_ = nullptr;
};

TEST_F(GemTest, EachGemPaysItsPrice) {
    const std::pair<int, int> prices[] = {
        {17, 1000}, {18, 1200}, {19, 1400}, {20, 1500}, {21, 1800}};
    // The balance is not reset between gems, so it is compared with the running sum: 1000, 2200,
    // 3600, 5100, 6900.
    int expected = 0;
    for (const auto& [gem, price] : prices) {
        gems_->GemPopUpShow(gem);
        expected += price;
        EXPECT_EQ(MoneyManage::totalMoney(), expected) << gem;
        EXPECT_TRUE(GeneralMessagePopUp::isPopUpShow) << gem;
        if (gem == 19) {
            EXPECT_EQ(Shown(), "Gem found!|A red beryl.|$1400");
        }
        popUp_->BackPopUp();  // closed before the next gem, which would otherwise not show
    }
    EXPECT_EQ(prefs_.GetInt("SaveMoney"), 6900);
    EXPECT_EQ(missions_->missionObj[0].collect, 5);
}

TEST_F(GemTest, ThePopUpStaysSevenSecondsAndAGemMeanwhileStillPays) {
    // Small steps let the pop-up's timer run as it would over many frames, and the argument counts
    // hundredths: 300 is three seconds.
    auto runFor = [this](int hundredths) {
        for (int i = 0; i < hundredths; ++i) scene_.Step(0.01);
    };
    gems_->GemPopUpShow(19);
    runFor(300);
    // Pays 1000 on top of the 1400, but the open pop-up keeps the text of the first gem.
    gems_->GemPopUpShow(17);
    EXPECT_EQ(MoneyManage::totalMoney(), 2400);
    EXPECT_EQ(Shown(), "Gem found!|A red beryl.|$1400");
    // 6.98 s since the first gem. The four steps after it reach 7.02 s, so the second gem has not
    // restarted the seven seconds.
    runFor(398);
    EXPECT_TRUE(GeneralMessagePopUp::isPopUpShow);
    runFor(4);
    EXPECT_FALSE(GeneralMessagePopUp::isPopUpShow);
}

TEST_F(GemTest, OsmiumAndOtherNumbersPayNothing) {
    EXPECT_CALL(services_, ReportScore(_, _, _)).Times(0);
    // 16 and 22 lie right next to the paying range of 17 to 21, one on each side.
    for (const int m : {5, 16, 22, 0, -1}) gems_->GemPopUpShow(m);
    EXPECT_EQ(MoneyManage::totalMoney(), 0);
    // Nothing may be written at all, not even a balance of zero.
    EXPECT_FALSE(prefs_.HasKey("SaveMoney"));
    EXPECT_EQ(missions_->missionObj[0].collect, 0);
    EXPECT_FALSE(GeneralMessagePopUp::isPopUpShow);
}
