#pragma once
// The metallurgy site's selling panel, a single instance reached through
// `instance`, living on the panel. It lists every mineral of the catalogue
// with its unit price, the quantity in the hold and the line total, and sells
// the whole hold at once: the total is credited, the hold emptied and the
// game saved. A rewarded advertisement doubles every unit price until the
// next sale or the end of its countdown.

#include <string>
#include <vector>

#include "economy/MineralSellData.h"
#include "engine/Component.h"
#include "engine/ObjectId.h"

class SellManager : public engine::Component {
  public:
    static SellManager* instance;

    engine::ObjectId adTimerTxt;      // the bonus countdown (written by the advertising)
    engine::ObjectId totalSellValue;  // the grand total
    /// One row per mineral kind, in catalogue order (row i is cargo slot i).
    std::vector<MineralSellData> itemData;
    /// Unit prices of the rows, from the catalogue when the panel is created.
    std::vector<int> sellItemObj;
    /// The price multiplier: 1, or 2 while the bonus runs (also while the panel is closed).
    static float extraPrice;
    static bool isWatchAds;
    engine::ObjectId watchadsObj;  // offers the rewarded advertisement
    /// The grand total of the hold at the current prices.
    int totalSellPrice = 0;
    /// Paying sales since the panel was created; every fifth shows an interstitial.
    int sellItemIndex = 0;
    /// 1 while the panel is shown.
    static int isSellOpen;

    /// Claims the instance and takes the unit prices from the mine's
    /// catalogue (the panel is first made active once its rows are set).
    void Awake() override;
    /// Shown: the list is redrawn; the advertisement is offered unless the bonus runs.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Recomputes every row and the total from the hold and the prices.
    void QuatAndPriceSet();
    /// The sell button.
    void SellClick();
    /// Credits the total, empties the hold, ends the bonus and saves behind
    /// the saving overlay (0.2 s later; the overlay goes at 1.75 s). An empty
    /// hold is sold too: it credits 0.
    void SellSuccess();
    /// The rewarded video was watched to the end: every price doubles.
    void WatchAdReward();
    /// The bonus ends: prices back to normal, the advertisement offered again.
    void StopAds();
    void SaveProcess();
    void SavingLoad();

  private:
    void SetText(engine::ObjectId text, const std::string& value);
    void SetShown(engine::ObjectId object, bool shown);
    void ShowTotal();
};
