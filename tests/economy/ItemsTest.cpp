// The resource shop and the item bar on a real 10 x 5 mine with the vehicle
// in it, the English texts installed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../world/TileDrillFixture.h"
#include "economy/BazarManage.h"
#include "economy/InventoryManage.h"
#include "economy/ItemInventory.h"
#include "engine/Localization.h"
#include "engine/ui/DefaultControls.h"
#include "scene/GameStatics.h"
#include "vehicle/CameraShake.h"

// Each test gets a shop, an item bar and a camera shake built here on top of the mine from
// TileDrillTest. The game's state lives in statics that outlast a test, so the constructor and the
// destructor both reset them.
class ItemsTest : public TileDrillTest {
  protected:
    ItemsTest() {
        std::string error;
        // The members are built before this body runs, so the texts are already installed as
        // current while they load.
        EXPECT_TRUE(texts_.LoadDirectory(std::filesystem::path(MOLTRAX_ASSET_DIR) / "i18n", &error))
            << error;
        GameStatics::Reset();
        engine::GameObject& canvas =
            engine::ui::CreateCanvas(scene_, "canvas", {1280, 720}).gameObject();
        engine::Transform& root = canvas.transform();

        bar = &scene_.CreateObject("ItemInventory").AddComponent<ItemInventory>();
        // The index is the item number used throughout: 0 pulse, 1 repair kit, 2 fuel pack, 3
        // speed, 4 teleport, 5 small nuke, 6 big nuke. The shop slots and InventoryManage::Counts
        // follow the same order.
        for (std::size_t i = 0; i < bar->ttlItemTxt.size(); ++i)
            bar->ttlItemTxt[i] =
                engine::ui::CreateText(root, "count" + std::to_string(i), "", 20, {40, 20});
        bar->speedCounterTxt = engine::ui::CreateText(root, "speed", "", 20, {200, 20});

        engine::GameObject& panel = engine::ui::CreateGroup(root, "shop", {100, 100});
        shop = &panel.AddComponent<BazarManage>();
        shop->inventoryDetailTxt = engine::ui::CreateText(root, "detail", "", 20, {400, 200});
        shop->totalItemBuyTxt = engine::ui::CreateText(root, "owned", "", 20, {200, 20});
        shop->selectObj = engine::ui::CreateGroup(root, "marker", {10, 10}).id();
        const char* items[] = {"pulse",    "repair",   "fuelpack", "speed",
                               "teleport", "seminuke", "bignuke"};
        // The bound must match the length of items[]. The slot ids are kept because the shop hangs
        // its marker under the slot of the selected item.
        for (std::size_t i = 0; i < 7; ++i) {
            shop->itmes[i] =
                engine::ui::CreateGroup(root, "slot" + std::to_string(i), {10, 10}).id();
            // These are text terms, not shown words; the tests look up the same terms through L().
            shop->itmesName[i] = std::string("item_name_") + items[i];
            shop->itmesDetail[i] = std::string("item_detail_") + items[i];
        }

        engine::GameObject& camera = *scene_.FindByName("camera");
        auto& shake = camera.AddComponent<CameraShake>();
        // The component shakes the very object it sits on.
        shake.mainCameraObj = camera.id();

        // GuiManage::instance has to be set by now, as it is used without a check. The teleport
        // test reads this object's position.
        GuiManage::instance->teleporterPoint = scene_.CreateObject("teleporterPoint").id();
    }
    ~ItemsTest() override { GameStatics::Reset(); }

    std::string Shown(const engine::ui::ComponentRef<engine::ui::Text>& text) const {
        return text.get() ? text.get()->text : std::string("<none>");
    }
    std::string L(std::string_view term) const { return texts_.Get(term); }
    void OpenShop() { shop->gameObject().SetActive(true); }
    // Takes an item number from 0 to 6; any other number ends up at the big nuke as well.
    void Select(int item) {
        switch (item) {
            case 0:
                shop->PulseClick();
                break;
            case 1:
                shop->RepairClick();
                break;
            case 2:
                shop->FuelPackClick();
                break;
            case 3:
                shop->OverSpeedClick();
                break;
            case 4:
                shop->TeleportClick();
                break;
            case 5:
                shop->SemiNukeClick();
                break;
            default:
                shop->BigNukeClick();
                break;
        }
    }
    /// Presses all seven item buttons.
    void UseAll() {
        bar->UsePulseItem();
        bar->UseRepairItem();
        bar->UseFuelPackItem();
        bar->UseSpeedItem();
        bar->UseTelePortItem();
        bar->UseSemiNukeItem();
        bar->UseBigNukeItem();
    }
    /// Down from the surface to row `row`.
    void DriveDownTo(int row) {
        // Row 0 already takes one drive from the surface, so reaching `row` takes row + 1 drives:
        // DriveDownTo(1) drives twice.
        for (int r = 0; r <= row; ++r) Drive(1);
    }

    // Must stay declared before useTexts_: it is then built before it is installed and destroyed
    // only after it is uninstalled.
    engine::Localization texts_;
    engine::ScopedCurrent<engine::Localization> useTexts_{texts_};
    ItemInventory* bar = nullptr;
    BazarManage* shop = nullptr;
};

TEST_F(ItemsTest, TheShopOpensClosedAndEachOpeningSelectsThePulse) {
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(BazarManage::instance, shop);
    // Activating the panel is all it takes to select the pulse; no button is pressed before the
    // checks.
    OpenShop();
    EXPECT_EQ(shop->selectItm, 0);
    EXPECT_EQ(shop->price, 300);
    shop->FuelPackClick();
    // The name and the price share one colour tag, and the detail follows outside it on a third
    // line.
    EXPECT_EQ(Shown(shop->inventoryDetailTxt), "<color=#FFE400FF>" + L("item_name_fuelpack") +
                                                   "\n$ 500</color>\n" + L("item_detail_fuelpack"));
    EXPECT_EQ(Shown(shop->totalItemBuyTxt),
              L("bazzar_currentInventory") + " : <color=#FFE400FF>0</color>");
    // The marker shows the selection by becoming a child of the chosen slot, here slot 2 for the
    // fuel pack.
    EXPECT_EQ(scene_.Find(shop->selectObj)->transform().parent(),
              &scene_.Find(shop->itmes[2])->transform());
    // Closed with the fuel pack still selected, so the next opening shows that the choice is not
    // remembered.
    shop->gameObject().SetActive(false);
    OpenShop();
    EXPECT_EQ(shop->selectItm, 0);
    EXPECT_EQ(scene_.Find(shop->selectObj)->transform().parent(),
              &scene_.Find(shop->itmes[0])->transform());
}

TEST_F(ItemsTest, BuyingTakesThePriceOneAtATimeUnlessTheBalanceIsShort) {
    OpenShop();
    const struct {
        int item, balance, left, count;
    } cases[] = {
        {4, 1200, 0, 1},     // a teleport for exactly its price
        {4, 1199, 1199, 1},  // one coin short: the message only
        {6, 2500, 500, 1},
        {1, 600, 0, 1},
    };
    // Running totals over all cases, because the messages and the counted purchases add up too:
    // refused goes 0, 1, 1, 1 and bought goes 1, 1, 2, 3.
    int bought = 0, refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " at " + std::to_string(c.balance));
        MoneyManage::totalMoney(c.balance);
        // The stored balance is set along with the live one. A refused purchase need not write
        // anything, and the check of the stored value below would otherwise see the amount from
        // the case before.
        prefs_.SetInt("SaveMoney", c.balance);
        // BuyInventory buys whatever is selected, so the selection comes first.
        Select(c.item);
        shop->BuyInventory();
        // No item here is free, so an unchanged balance means a refusal: 1199 stays 1199, while
        // 2500 becomes 500.
        const bool paid = c.left != c.balance;
        (paid ? bought : refused) += 1;
        EXPECT_EQ(MoneyManage::totalMoney(), c.left);
        EXPECT_EQ(prefs_.GetInt("SaveMoney"), c.left);  // the balance is kept at once
        // The inventory is not cleared between cases. The refused teleport therefore still counts
        // 1, the one bought in the first case.
        EXPECT_EQ(InventoryManage::ItemCounts()[static_cast<std::size_t>(c.item)], c.count);
        EXPECT_EQ(Shown(bar->ttlItemTxt[static_cast<std::size_t>(c.item)]),
                  std::to_string(c.count));
        EXPECT_EQ(MessagesWith("bazzar_notEnoghCoin"), refused);
        EXPECT_EQ(Counted(23), bought);
    }

    // No limit: ten pulses in a row.
    MoneyManage::totalMoney(3000);
    shop->PulseClick();
    // Ten pulses at 300 use up the 3000 exactly, so the last one is bought with just its price
    // left.
    for (int i = 0; i < 10; ++i) shop->BuyInventory();
    EXPECT_EQ(InventoryManage::ttlPulse, 10);
    EXPECT_EQ(MoneyManage::totalMoney(), 0);
    // The owned count follows every purchase without selecting the item again.
    EXPECT_EQ(Shown(shop->totalItemBuyTxt),
              L("bazzar_currentInventory") + " : <color=#FFE400FF>10</color>");
}

TEST_F(ItemsTest, AnAdvertisementRewardGrantsOneItemWithTheShopClosed) {
    // The shop has not been opened yet in this test, so granting an item must not depend on a
    // selection or an active panel.
    shop->EarnRewardFromAds(6);
    EXPECT_EQ(InventoryManage::ttlBigNuke, 1);
    EXPECT_EQ(Shown(bar->ttlItemTxt[6]), "1");
    EXPECT_EQ(popup->text2, L("item_earn") + " " + L("item_name_bignuke"));
    EXPECT_EQ(MoneyManage::totalMoney(), 0);

    // With the shop open on the pulse, its count stays the pulse's.
    OpenShop();
    // The reward goes to item 2 while item 0 is selected; the owned text must keep describing the
    // selection.
    shop->EarnRewardFromAds(2);
    EXPECT_EQ(InventoryManage::ttlFuelpack, 1);
    EXPECT_EQ(Shown(shop->totalItemBuyTxt),
              L("bazzar_currentInventory") + " : <color=#FFE400FF>0</color>");
    // The item numbers end at 6, so 7 must leave all counts alone. The fuel pack and the big nuke
    // below come from the two rewards before it.
    shop->EarnRewardFromAds(7);  // coins are not the shop's to grant
    EXPECT_EQ(InventoryManage::ItemCounts(), (InventoryManage::Counts{0, 0, 1, 0, 0, 0, 1}));
}

TEST_F(ItemsTest, AnItemWorksOnlyBelowTheSurfaceAndWhileThePlayerHasOne) {
    StartGame();
    InventoryManage::SetItemCounts({1, 1, 1, 1, 1, 1, 1});
    // One of each is in stock, so only the position can hold the items back. Neither a count nor
    // an effect may change.
    UseAll();  // on the surface
    EXPECT_EQ(InventoryManage::ItemCounts(), (InventoryManage::Counts{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(PlayerMovement::isSpeedPower);
    EXPECT_EQ(playerTravelPosition::isUseTeleportItem, 0);
    EXPECT_FALSE(CameraShake::isShaking);

    DriveDownTo(1);
    // Now the vehicle is below the surface and the stock is empty, so only the counts can hold the
    // items back. They must stay at zero and not go negative.
    InventoryManage::SetItemCounts({});
    UseAll();  // none left
    EXPECT_EQ(InventoryManage::ItemCounts(), InventoryManage::Counts{});
    EXPECT_FALSE(PlayerMovement::isSpeedPower);
    EXPECT_EQ(playerTravelPosition::isUseTeleportItem, 0);
    EXPECT_FALSE(CameraShake::isShaking);
}

TEST_F(ItemsTest, TheRepairKitTheFuelPackAndTheTeleportAtFiveMetres) {
    StartGame();
    DriveDownTo(0);
    ASSERT_EQ(pd->deepMeter, 5);
    InventoryManage::SetItemCounts({0, 1, 1, 0, 2, 0, 0});
    // Without some damage the repair kit would have nothing to show.
    pd->DecreaseHealth(20);
    // The level after one drive. The EXPECT_GT below holds only if that drive has burnt fuel.
    const float tank = pd->fuelCapacity;
    bar->UseRepairItem();
    bar->UseFuelPackItem();
    EXPECT_FLOAT_EQ(pd->totalHealth, pd->healthCapacity);
    EXPECT_GT(pd->fuelCapacity, tank);
    // fuelCapacity is the current level and StoreFuelCapacity the full tank, so the pack fills up
    // to exactly full.
    EXPECT_FLOAT_EQ(pd->fuelCapacity, pd->StoreFuelCapacity);
    EXPECT_EQ(Shown(bar->ttlItemTxt[1]), "0");
    EXPECT_EQ(Shown(bar->ttlItemTxt[2]), "0");

    // The teleport marks the tile last entered, and the marker goes there.
    bar->UseTelePortItem();
    EXPECT_EQ(playerTravelPosition::isUseTeleportItem, 1);
    const engine::Vec3 tile = Tile(0, kStartColumn).position();
    EXPECT_EQ(playerTravelPosition::playerTravelPoinSet, tile);
    // The marker takes x and y from the tile but keeps its own depth of 10, both here and after
    // the reset.
    EXPECT_EQ(scene_.Find(GuiManage::instance->teleporterPoint)->transform().position(),
              (engine::Vec3{tile.x, tile.y, 10}));
    // Two were in stock and one use takes one.
    EXPECT_EQ(InventoryManage::ttlTeleport, 1);

    // A new game takes the marker out of the mine with the point.
    save->ResetAllData();
    EXPECT_EQ(playerTravelPosition::isUseTeleportItem, 0);
    const engine::Vec3 away = playerTravelPosition::kNewGameTravelPoint;
    EXPECT_EQ(scene_.Find(GuiManage::instance->teleporterPoint)->transform().position(),
              (engine::Vec3{away.x, away.y, 10}));
}

TEST_F(ItemsTest, ASpeedBoostLastsTenSecondsFromItsLastUse) {
    StartGame();
    DriveDownTo(0);
    // Two boosts, so that the second can be used while the first is still running.
    InventoryManage::ttlSpeed = 2;
    bar->UseSpeedItem();
    EXPECT_TRUE(PlayerMovement::isSpeedPower);
    EXPECT_EQ(Shown(bar->speedCounterTxt), L("overdriveSec_") + " 10s");
    // 3.99 s are left and the text says 4s: a begun second is shown as a whole one. The extra
    // hundredth keeps the check off the exact second.
    RunFor(6.01);
    EXPECT_EQ(Shown(bar->speedCounterTxt), L("overdriveSec_") + " 4s");
    // The time starts over and is not added up, so the text says 10s and not 14s.
    bar->UseSpeedItem();  // the count starts again at 10
    EXPECT_EQ(Shown(bar->speedCounterTxt), L("overdriveSec_") + " 10s");
    // This is 15.99 s after the first use but only 9.98 s after the second. The first boost alone
    // would have ended long before.
    RunFor(9.98);
    EXPECT_TRUE(PlayerMovement::isSpeedPower);
    EXPECT_EQ(Shown(bar->speedCounterTxt), L("overdriveSec_") + " 1s");
    // Brings the second boost to 10.01 s, just past its end.
    RunFor(0.03);
    EXPECT_FALSE(PlayerMovement::isSpeedPower);
    EXPECT_EQ(Shown(bar->speedCounterTxt), "");
}

TEST_F(ItemsTest, ANukeShakesTheCameraAndBlastsAroundTheVehicleAndAPulseReveals) {
    Put(3, kStartColumn, Minerals::Ruby, 0);
    StartGame();
    // The vehicle stands in row 1, so a tile's distance straight below is its row minus 1: row 5
    // is at 4, row 6 at 5, row 7 at 6 and row 9 at 8.
    DriveDownTo(1);
    InventoryManage::SetItemCounts({1, 0, 0, 0, 0, 1, 0});
    bar->UseSemiNukeItem();
    EXPECT_TRUE(CameraShake::isShaking);
    EXPECT_EQ(InventoryManage::ttlSeminuke, 0);
    pm->DownClick(true);
    Step();
    EXPECT_EQ(pm->isMove, 0);  // no move while the camera shakes
    // Released before time goes on, so that no drive starts when the shaking ends and the
    // distances still count from row 1.
    pm->DownClick(false);
    RunFor(0.25);
    EXPECT_EQ(Tile(5, kStartColumn).colorIndex, 2);  // distance 4: destroyed
    EXPECT_EQ(Tile(6, kStartColumn).colorIndex, 1);  // the ring at 5
    // At distance 2 the ruby lies well within the destroyed range, yet it ends at 1 and not at 2.
    EXPECT_EQ(Tile(3, kStartColumn).colorIndex, 1);  // the ruby, uncovered
    // The recorded grid has to agree with the tile on show.
    EXPECT_EQ(RecordedColour(5, kStartColumn), 2);
    // Distance 6 is past the ring and stays untouched, which leaves row 9 for the pulse to reveal.
    EXPECT_EQ(Tile(7, kStartColumn).colorIndex, 0);

    bar->UsePulseItem();
    RunFor(0.25);
    EXPECT_EQ(Tile(9, kStartColumn).colorIndex, 1);  // distance 8 of 10
    EXPECT_EQ(InventoryManage::ttlPulse, 0);
    ASSERT_TRUE(StepUntil([] { return !CameraShake::isShaking; }));
}

TEST_F(ItemsTest, TheNumberKeysUseTheItemsDuringAGame) {
    StartGame();
    DriveDownTo(0);
    InventoryManage::SetItemCounts({0, 0, 1, 0, 0, 0, 0});
    input_.Set(engine::Action::Item3, engine::InputSource::Keyboard, 0, true);
    // The release makes the later press a new one, so that its failure can only come from
    // isPlayGame. No Step() is needed: the item is used within Set().
    input_.Set(engine::Action::Item3, engine::InputSource::Keyboard, 0, false);
    EXPECT_EQ(InventoryManage::ttlFuelpack, 0);
    InventoryManage::ttlFuelpack = 1;
    GamePlayManage::isPlayGame = false;  // on the menu a key does nothing
    input_.Set(engine::Action::Item3, engine::InputSource::Keyboard, 0, true);
    EXPECT_EQ(InventoryManage::ttlFuelpack, 1);
}

TEST_F(ItemsTest, TheCountsComeBackWithTheSavedGameAndTheBarShowsThem) {
    StartGame();
    InventoryManage::SetItemCounts({4, 0, 2, 0, 1, 0, 3});
    save->SaveData();
    InventoryManage::Reset();
    // The bar is opened on the cleared counts and not again, so after LoadData its texts have to
    // follow the loaded counts by themselves.
    bar->OpenInventory();
    save->LoadData();
    EXPECT_EQ(InventoryManage::ItemCounts(), (InventoryManage::Counts{4, 0, 2, 0, 1, 0, 3}));
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(Shown(bar->ttlItemTxt[i]), std::to_string(InventoryManage::ItemCounts()[i]));
}
