// Selling the hold at the metallurgy site: the list of the game's catalogue
// (Coal 15, Manganese 25, Iron 40 ... Erbium 1900 coins a piece), the sale
// with its save, and the doubled prices of the advertisement's bonus.

#include "StationsFixture.h"
#include "persistence/PrefKeys.h"

namespace {

// The panel is reached through SellManager::instance at each call, without a check, so it has to
// exist before Sell() or Row() is used.
class SellPanelTest : public StationsTest {
  protected:
    /// Loads `counts` into the first cargo slots and opens the panel afresh
    /// (the list is drawn when the panel comes in).
    void OpenWithHold(const std::vector<int>& counts) {
        // A panel left open would not come in again and would keep the list of the previous hold.
        Panels().DismissAll();
        // The slots not given are filled with zeros. `counts` must not be longer than kCargoSlots,
        // or the copy would run past the end.
        std::vector<int> hold(PlayerData::kCargoSlots, 0);
        std::copy(counts.begin(), counts.end(), hold.begin());
        pd->LoadMineStoreData(hold);
        gui->SellVisitClick();
    }
    SellManager& Sell() const { return *SellManager::instance; }
    const MineralSellData& Row(std::size_t i) const { return Sell().itemData[i]; }
};

TEST_F(SellPanelTest, TheListShowsEveryMineralWithItsPriceQuantityAndLineTotal) {
    OpenWithHold({3, 0, 2});
    // Stops the test here if the size is wrong, since Row(15) is read without a bounds check.
    ASSERT_EQ(Sell().itemData.size(), 16u);
    EXPECT_EQ(Shown(Row(0).mineralNameTxt), "Coal");
    EXPECT_EQ(Shown(Row(15).mineralNameTxt), "Erbium");
    struct Line {
        std::size_t row;
        const char *value, *quantity, *total;
    } const lines[] = {
        {0, "$20", "x3", "$60"},
        {1, "$35", "x0", "$0"},
        {2, "$55", "x2", "$110"},
        {15, "$1900", "x0", "$0"},
    };
    for (const Line& l : lines) {
        EXPECT_EQ(Shown(Row(l.row).mineralValueTxt), l.value) << l.row;
        EXPECT_EQ(Shown(Row(l.row).mineralQuantityTxt), l.quantity) << l.row;
        EXPECT_EQ(Shown(Row(l.row).mineralTotalTxt), l.total) << l.row;
    }
    // 3 x 20 for the coal plus 2 x 55 for the iron; the empty rows are listed but add nothing.
    EXPECT_EQ(Sell().totalSellPrice, 170);
    EXPECT_EQ(Shown(Sell().totalSellValue), "Total :$ 170");
}

TEST_F(SellPanelTest, TheMineralsAreNamedInTheLanguageOfTheGame) {
    OpenWithHold({});
    for (const auto& [language, iron, erbium] :
         {std::tuple{"Italian", "Ferro", "Erbio"}, std::tuple{"Spanish", "Hierro", "Erbio"}}) {
        ASSERT_TRUE(texts_.SetLanguage(language));
        // The open panel takes up the new language within a step, without being opened again.
        Step();
        EXPECT_EQ(Shown(Row(2).mineralNameTxt), iron) << language;
        EXPECT_EQ(Shown(Row(15).mineralNameTxt), erbium) << language;
    }
}

TEST_F(SellPanelTest, SellingCreditsTheTotalEmptiesTheHoldAndSavesBehindTheOverlay) {
    SaveAndLoadData& save = MakeSave();
    MoneyManage::totalMoney(1000);
    // The 1 is in slot 15, one Erbium at 1900 coins, on top of the 170 for coal and iron.
    OpenWithHold({3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    ASSERT_TRUE(Click("SellClick"));
    EXPECT_EQ(MoneyManage::totalMoney(), 1000 + 170 + 1900);
    EXPECT_EQ(prefs_.GetInt(PrefKeys::SaveMoney.key), 3070);
    EXPECT_EQ(Shown(gui->ttlMoneyTxt), "$ 3070");
    EXPECT_EQ(pd->MineItem, std::vector<int>(PlayerData::kCargoSlots, 0));
    EXPECT_EQ(pd->totalItemStore, 0);
    EXPECT_EQ(Shown(Row(15).mineralQuantityTxt), "x0");
    EXPECT_EQ(Shown(Sell().totalSellValue), "Total :$ 0");
    // The first sound comes from opening the panel in OpenWithHold, the second from the sale.
    EXPECT_EQ(Played("clickSource"), (std::vector<std::string>{"visitClick", "buyClick"}));

    EXPECT_TRUE(Active(gui->savingLoadObj));
    RunFor(0.19);
    // Any save already begun would be finished here, so the missing file shows that 0.19 s is too
    // early; 0.21 s is enough.
    save.FinishSaving();
    EXPECT_FALSE(std::filesystem::exists(save.saveFile));
    RunFor(0.02);
    save.FinishSaving();
    EXPECT_TRUE(std::filesystem::exists(save.saveFile));
    // 1.76 s after the sale, by when the overlay has gone.
    RunFor(1.55);
    EXPECT_FALSE(Active(gui->savingLoadObj));
}

TEST_F(SellPanelTest, AnEmptyHoldIsSoldForNothingAndStillSaved) {
    SaveAndLoadData& save = MakeSave();
    MoneyManage::totalMoney(40);
    OpenWithHold({});
    Sell().SellClick();
    // Long enough for the delayed save, which comes a fifth of a second after the sale.
    RunFor(0.25);
    EXPECT_EQ(MoneyManage::totalMoney(), 40);
    save.FinishSaving();
    EXPECT_TRUE(std::filesystem::exists(save.saveFile));
}

TEST_F(SellPanelTest, TheBonusDoublesPricesUntilTheNextSaleEvenWithThePanelClosed) {
    OpenWithHold({3});
    // Coal goes from 20 to 40 and the open list is redrawn at once: 3 x 40 makes 120.
    Sell().WatchAdReward();
    EXPECT_EQ(Shown(Row(0).mineralValueTxt), "$40");
    EXPECT_EQ(Shown(Row(0).mineralTotalTxt), "$120");
    // The bonus is kept in statics, so closing and opening the panel does not lose it; only the
    // sale puts the factor back to 1.
    gui->CloseStationPanel();
    gui->SellVisitClick();
    EXPECT_EQ(Sell().totalSellPrice, 120);
    Sell().SellClick();
    EXPECT_EQ(MoneyManage::totalMoney(), 120);
    EXPECT_FALSE(SellManager::isWatchAds);
    EXPECT_FLOAT_EQ(SellManager::extraPrice, 1);
    EXPECT_EQ(Shown(Row(0).mineralValueTxt), "$20");
}

TEST_F(SellPanelTest, OnlyPayingSalesAreCounted) {
    OpenWithHold({});
    for (int sale = 0; sale < 3; ++sale) Sell().SellClick();  // nothing to pay: not counted
    for (int sale = 0; sale < 10; ++sale) {
        // Each sale empties the hold, so it is loaded again before the next.
        OpenWithHold({1});  // 20 coins
        Sell().SellClick();
    }
    // Thirteen sales were made, but the three empty ones do not count.
    EXPECT_EQ(Sell().sellItemIndex, 10);
}

}  // namespace
