#pragma once
// The resource shop: seven consumable items for coins, picked in a row of
// seven slots (item order: 0 pulse, 1 repair kit, 2 fuel pack, 3 speed
// boost, 4 teleport, 5 semi nuke, 6 big nuke) and bought one at a time.
// Prices and counts are InventoryManage's; bought items reach the item bar
// (ItemInventory). A rewarded advertisement grants items through here too,
// with the shop open or not. A single instance, reached through `instance`,
// on the shop's panel: the panel starts closed, and every opening selects
// the pulse. A purchase is saved with the next save of the game.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"

class BazarManage : public engine::Component {
  public:
    static BazarManage* instance;

    /// The selected item's name and price (in yellow) and its description.
    engine::ui::ComponentRef<engine::ui::Text> inventoryDetailTxt;
    /// How many of the selected item the player owns.
    engine::ui::ComponentRef<engine::ui::Text> totalItemBuyTxt;
    /// The selection marker, moved into the selected slot.
    engine::ObjectId selectObj;
    /// The buy button.
    engine::ObjectId buybtn;
    /// Terms of each item's description and name, in item order (scene data;
    /// the reward message names its item from here).
    std::array<std::string, 7> itmesDetail, itmesName;
    /// The slot of each item, where the marker goes.
    std::array<engine::ObjectId, 7> itmes;

    int price = 0;       // of the selected item
    int selectItm = -1;  // the selected item, 0..6; -1 before the first opening

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The seven slots: select the item, with the option click.
    void PulseClick();
    void RepairClick();
    void FuelPackClick();
    void OverSpeedClick();
    void TeleportClick();
    void SemiNukeClick();
    void BigNukeClick();

    /// Writes "bazzar_currentInventory : <total>" with the total in yellow.
    void InvetoryShowTxt(int total);
    /// The buy button: one of the selected item for its price, or the
    /// "bazzar_notEnoghCoin" message when the balance is short.
    void BuyInventory();

    /// An advertisement's reward: one of item `no` (0..6) free, with the
    /// reward message; any other number grants nothing.
    void EarnRewardFromAds(int no);
    void RewardPulse();
    void RewardRepair();
    void RewardFuelPack();
    void RewardSpeedBoost();
    void RewardTeleport();
    void RewardSemiNuke();
    void RewardBigNuke();

  private:
    void Select(int item);
    void Reward(int item);
};
