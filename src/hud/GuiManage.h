#pragma once
// The in-game screen controller. For now it holds the money operations —
// every change of the coin balance goes through them — and the two coin
// counters ("$ " followed by plain digits: $ 1500), the osmium count of the
// game, the teleport marker and the fly-out button. A single instance,
// reached through `instance`.

#include "engine/Component.h"
#include "engine/ObjectId.h"

class GuiManage : public engine::Component {
  public:
    static GuiManage* instance;

    // Objects with a ui::Text: the counter on the playing screen and the one
    // inside the station bay panel.
    engine::ObjectId ttlMoneyTxt;
    engine::ObjectId ttlMoneyAtStationBayTxt;
    /// The saving overlay shown while a save runs.
    engine::ObjectId savingLoadObj;
    /// The marker shown in the mine at the teleport point.
    engine::ObjectId teleporterPoint;
    /// The button that flies the vehicle out once all osmium is collected.
    engine::ObjectId flyOutBtn;

    /// Osmium deposits collected in this game (0 in a new game); saved.
    static int totalOsmiumCollect;

    void Awake() override;
    void OnDestroy() override;

    /// Credit: any amount is applied as it is; the new balance is stored in
    /// "SaveMoney", shown on both counters and posted to the leaderboard.
    void AddMoney(int adMoney);
    /// Debit, never below 0; stored and shown on both counters. Callers that
    /// sell something check the balance first.
    void BuyMoney(int adMoney);
    /// The balance becomes the total the account service holds; stored, shown
    /// on the playing-screen counter only, and posted to the leaderboard.
    void AddCoinByWebService(int totalUpdateCoins);
    /// The balance is read back from "SaveMoney" and shown; the saving overlay
    /// goes up, the game is saved 0.2 s later ("SaveProcess") and the overlay
    /// goes at 1.75 s ("SavingLoad").
    void UpdateCoins();

    void SaveProcess();
    void SavingLoad();

    /// Puts the teleport marker on the teleport point (x, y of
    /// playerTravelPosition.playerTravelPoinSet, z 10).
    void LoadTeleportObj();
    /// Shows the fly-out button when the preference "flyOut" is 1, else hides it.
    void CheckFlyOutbtn();

  private:
    void Store(int balance);
    void ShowMoney(engine::ObjectId text, int balance);
};
