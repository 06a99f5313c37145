/*
 * Builds the resource shop's panel, the bar of usable items, the teleport marker, bigger effect
 * pools and the nukes' camera shake, and adds the play script's dump fields for them. One table,
 * kItems, feeds both the shop's slots and the bar's buttons, so an item's index there also picks
 * its slot, its texts and its count. A press looks up BazarManage, ItemInventory or GuiManage
 * through its instance at that moment, not when the button is built. BuildShop expects the HUD,
 * the stations, the pool and the camera in the scene already; without the panel, the pool or the
 * camera it logs an error and builds the rest.
 */
#include "scene/BuildShop.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/Sprites.h"
#include "economy/BazarManage.h"
#include "economy/InventoryManage.h"
#include "economy/ItemInventory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/PanelManager.h"
#include "frontend/UiSkin.h"
#include "hud/GuiManage.h"
#include "hud/HudScreen.h"
#include "powers/playerTravelPosition.h"
#include "scene/CountdownPlate.h"
#include "vehicle/CameraShake.h"
#include "vehicle/PlayerMovement.h"
#include "world/MineData.h"
#include "world/NewGridSpawner.h"
#include "world/Spawner.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace engine::ui;
using namespace skin;

// One consumable as the shop and the item bar show it, in item order.
struct Item {
    // The picture is shared by both places; the two terms and `select` serve the shop, `use`
    // serves the item bar.
    const char* sprite;
    const char* nameTerm;
    const char* detailTerm;
    // The handler strings are names handed to the button. What a press runs is the member pointer
    // next to each name, added as a listener, so a renamed method has to be changed in both.
    const char* selectHandler;
    void (BazarManage::*select)();
    const char* useHandler;
    void (ItemInventory::*use)();
};
// The position in this table is the index into the shop's itmes arrays and the bar's ttlItemTxt,
// so rows can't be reordered on their own. If kItemCount grew without a new row, the array would
// still compile and its last entry would hold null pointers.
const std::array<Item, InventoryManage::kItemCount> kItems = {{
    {"item/pulse", "item_name_pulse", "item_detail_pulse", "PulseClick", &BazarManage::PulseClick,
     "UsePulseItem", &ItemInventory::UsePulseItem},
    {"item/repair", "item_name_repair", "item_detail_repair", "RepairClick",
     &BazarManage::RepairClick, "UseRepairItem", &ItemInventory::UseRepairItem},
    {"item/fuelpack", "item_name_fuelpack", "item_detail_fuelpack", "FuelPackClick",
     &BazarManage::FuelPackClick, "UseFuelPackItem", &ItemInventory::UseFuelPackItem},
    {"item/speed", "item_name_speed", "item_detail_speed", "OverSpeedClick",
     &BazarManage::OverSpeedClick, "UseSpeedItem", &ItemInventory::UseSpeedItem},
    {"item/teleport", "item_name_teleport", "item_detail_teleport", "TeleportClick",
     &BazarManage::TeleportClick, "UseTelePortItem", &ItemInventory::UseTelePortItem},
    {"item/seminuke", "item_name_seminuke", "item_detail_seminuke", "SemiNukeClick",
     &BazarManage::SemiNukeClick, "UseSemiNukeItem", &ItemInventory::UseSemiNukeItem},
    {"item/bignuke", "item_name_bignuke", "item_detail_bignuke", "BigNukeClick",
     &BazarManage::BigNukeClick, "UseBigNukeItem", &ItemInventory::UseBigNukeItem},
}};

const engine::Color kSocket{0.02f, 0.02f, 0.05f, 0.55f};  // behind an item's picture
const engine::Color kBadge{0.05f, 0.05f, 0.09f, 0.85f};   // under an item's key number
const engine::Color kMarker{1.f, 0.85f, 0.30f, 0.40f};    // the shop's selection glow

// The biggest blast (the big nuke's diamond of 8) and a full pulse (10) draw
// one effect per visit of a cell: the pool holds that many from the start.
constexpr int kExplosionCache = 160;
// A diamond reaching 8 cells each way covers 2 * 8 * 9 + 1 = 145 cells, so 160 leaves 15 to spare
// when each cell is visited once.
constexpr int kSonarCache = 240;

// The resource shop's place among the station panels (GuiManage::playerPanel).
constexpr int kShopPanel = 4;

// The shake after a nuke.
constexpr float kShakeSeconds = 0.6f;
constexpr float kShakeMagnitude = 0.25f;

// The marker is drawn over the tiles and under the vehicle.
constexpr int kMarkerOrder = 15;
constexpr float kMarkerSize = 0.9f;

// An untinted button showing `sprite`, calling nothing yet.
Button& PictureButton(Transform& parent, const std::string& name, const std::string& sprite,
                      const std::string& handler, Vec2 size) {
    // The dark socket is the outer object and the button fills it. The button is what callers get
    // back, so they go through its parent to place the slot or to keep its id.
    Image& socket = CreateImage(parent, name, size, kSocket);
    Button& b = CreateButton(socket.transform(), name + "Button", "", handler, size);
    RectOf(b.gameObject())->StretchToParent();
    Image* face = b.gameObject().GetComponent<Image>();
    face->sprite = sprite;
    // White leaves the picture's own colours as they are, where another colour would tint it.
    face->color = kWhite;
    face->preserveAspect = true;
    return b;
}

// Anchors and pivot sit in the parent's top right corner, and x and y count inwards from there.
// Both are negated because anchored positions grow to the right and upwards: (12, 88) puts the
// corner of `g` 12 left of and 88 below the parent's.
RectTransform& PlaceTopRight(GameObject& g, float x, float y) {
    RectTransform* rt = RectOf(g);
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    rt->anchoredPosition = {-x, -y};
    return *rt;
}

// [SECTION] the shop panel

void ShopPanel(GameObject& holder) {
    Transform& root = holder.transform();
    Image& panel = SlicedPanel(CreateImage(root, "bazarShopPanel", {1160, 600}, kWhite));
    RectTransform* prt = RectOf(panel.gameObject());
    prt->anchorMin = prt->anchorMax = prt->pivot = {0.5f, 0.5f};
    prt->anchoredPosition = {0, 0};
    Transform& p = panel.transform();
    Text& title =
        Label(p, "bazarTitle", "bazar_title", 34, {700, 52}, Text::Align::MiddleLeft, kInk);
    title.bold = true;
    PlaceTopLeft(title, 32, 22);
    CornerCloseButton(p, "closeBazar", "CloseStationPanel").onClick.AddListener([] {
        if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->CloseStationPanel();
    });

    // Made while the holder is shown, so that it claims its instance at once
    // (rewards arrive with the shop closed) and closes its panel itself.
    holder.SetActive(true);
    // The component sits on the switcher's holder, not on the panel inside it, so whether the shop
    // is open can be read from its own object, as the "shop" dump field does.
    auto& shop = holder.AddComponent<BazarManage>();

    constexpr float kSlot = 128, kGap = 24, kSlotsTop = 96;
    // Centres the row of seven slots: (1160 - 896 - 144) / 2 = 60. Slot i starts at 60 + 152 * i,
    // so the last one runs from 972 to 1100 and leaves 60 free on the right as well. The 7 and the
    // 6 have to follow kItemCount, and 1160 the panel's width.
    const float left = (1160 - 7 * kSlot - 6 * kGap) / 2;
    // Made before the slots, so as an earlier sibling it is drawn beneath them. It has a slot's
    // size and the same parent, so a slot's coordinates fit it too; until it is moved it lies in
    // the panel's corner.
    Image& marker = CreateImage(p, "selectObj", {kSlot, kSlot}, kMarker);
    marker.raycastTarget = false;
    PlaceTopLeft(marker, 0, 0);
    shop.selectObj = marker.gameObject().id();
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        const Item& item = kItems[i];
        Button& slot = PictureButton(p, std::string("itmes") + std::to_string(i), item.sprite,
                                     item.selectHandler, {kSlot, kSlot});
        PlaceTopLeft(slot.transform().parent()->gameObject(),
                     left + static_cast<float>(i) * (kSlot + kGap), kSlotsTop);
        // The listener keeps its own copy of the member pointer, and it finds the shop again on
        // each press instead of holding on to `shop`.
        const auto select = item.select;
        slot.onClick.AddListener([select] {
            if (BazarManage* shop = engine::Needed(BazarManage::instance)) (shop->*select)();
        });
        // The socket's id is stored, not the button's, so whoever uses itmes gets the object that
        // carries the slot's position in the panel.
        shop.itmes[i] = slot.transform().parent()->gameObject().id();
        shop.itmesName[i] = item.nameTerm;
        shop.itmesDetail[i] = item.detailTerm;
    }

    // The text starts empty, as does the count beside it; neither has content until BazarManage
    // writes to it. Its left edge, 60, lines up with the first slot.
    Text& detail =
        Readout(p, "inventoryDetailTxt", "", 26, {720, 250}, Text::Align::UpperLeft, kInk);
    detail.bold = false;
    PlaceTopLeft(detail, 60, 260);
    shop.inventoryDetailTxt = detail;
    Text& owned = Readout(p, "totalItemBuyTxt", "", 26, {320, 44}, Text::Align::MiddleLeft, kInk);
    PlaceTopLeft(owned, 820, 300);
    shop.totalItemBuyTxt = owned;
    Button& buy = SkinnedButton(p, "buybtn", "buy_button", "BuyInventory", {260, 72}, 30);
    // 840 + 260 = 1100, the right edge of the last slot.
    PlaceTopLeft(buy, 840, 420);
    buy.onClick.AddListener([] {
        if (BazarManage* shop = engine::Needed(BazarManage::instance)) shop->BuyInventory();
    });
    shop.buybtn = buy.gameObject().id();
}

// [SECTION] the item bar

void ItemBar(engine::Scene& scene, Transform& play) {
    // ItemInventory gets an object of its own outside the playing screen, so hiding that screen
    // doesn't deactivate it.
    auto& bar = scene.CreateObject("ItemInventory").AddComponent<ItemInventory>();
    // Seven slots under the pause button, short enough for a phone's safe
    // area (40 pixels of 720 kept clear at the bottom) to hold them.
    constexpr float kButton = 76, kStep = 80;
    // Seven steps of 80 make 560. Starting 88 below the top, the column ends at 648, above the 680
    // that remains of 720 once 40 are kept clear.
    GameObject& column = CreateGroup(play, "inventoryItmObj", {84, 7 * kStep});
    PlaceTopRight(column, 12, 88);
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        const Item& item = kItems[i];
        Button& b = PictureButton(column.transform(), std::string("itemSlot") + std::to_string(i),
                                  item.sprite, item.useHandler, {kButton, kButton});
        GameObject& slot = b.transform().parent()->gameObject();
        // Buttons of 76 on a step of 80 leave a gap of 4 between neighbours.
        PlaceTopLeft(slot, 4, static_cast<float>(i) * kStep);
        const auto use = item.use;
        b.onClick.AddListener([use] {
            if (ItemInventory* items = engine::Needed(ItemInventory::instance)) (items->*use)();
        });
        // The key that uses it, and how many are left.
        Image& badge = CreateImage(slot.transform(), "keyBadge", {22, 22}, kBadge);
        badge.raycastTarget = false;
        PlaceTopLeft(badge, 0, 0);
        // The label is the index plus one, so the pulse shows 1 and the big nuke 7. Badge, key and
        // count ignore presses because they lie over the button and would otherwise take them from
        // it.
        Text& key = Readout(badge.transform(), "key", std::to_string(i + 1), 16, {22, 22},
                            Text::Align::MiddleCenter, kInk, false);
        key.raycastTarget = false;
        PlaceTopLeft(key, 0, 0);
        Text& count = Readout(slot.transform(), "ttlItemTxt", "0", 22, {kButton - 6, 26},
                              Text::Align::MiddleRight, kGold, false);
        count.raycastTarget = false;
        // The count is 26 high and ends at the slot's lower edge (76 - 26 = 50). Its width of 70
        // keeps the right-aligned digits 6 clear of the right edge.
        PlaceTopLeft(count, 0, kButton - 26);
        bar.ttlItemTxt[i] = count;
    }
    // On a plate above the powers' and the maze's, clear of the item bar.
    bar.speedCounterTxt = CountdownPlate(play, "speedCounterTxt");
    // Comes last, once the count texts and the speed countdown have been assigned.
    bar.OpenInventory();
}

// [SECTION] the mine

void TeleportMarker(engine::Scene& scene, GuiManage& gui) {
    GameObject& marker = scene.CreateObject("teleporterPoint");
    auto& sprite = marker.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "item/teleport";
    sprite.sortingOrder = kMarkerOrder;
    sprite.size = {kMarkerSize, kMarkerSize};
    sprite.color = {1, 1, 1, 0.8f};
    sprite.Refresh();
    gui.teleporterPoint = marker.id();
    // Follows the assignment of teleporterPoint, so that GuiManage already knows the marker when
    // it is asked to load it. BuildTeleportReturn later finds the marker by the same id, so this
    // has to be built before it.
    gui.LoadTeleportObj();
}

void BlastEffects(engine::Scene& scene) {
    GameObject* manager = scene.FindByName("GridManager");
    Spawner* pool = manager ? manager->GetComponent<Spawner>() : nullptr;
    if (!pool) {
        engine::log::Error("BuildShop: no effect pool; blasts and pulses show no effects");
        return;
    }
    // Sizes are raised and never lowered: an explosion cache of 100 becomes 160, while one of 200
    // stays at 200. A template missing from the pool is passed over without a message, since no
    // cache is added here.
    for (ObjectCache& cache : pool->caches) {
        if (cache.templateName == "fx/explosion")
            cache.cacheSize = std::max(cache.cacheSize, kExplosionCache);
        if (cache.templateName == "fx/sonar")
            cache.cacheSize = std::max(cache.cacheSize, kSonarCache);
    }
}

void Shake(engine::Scene& scene) {
    GameObject* camera = scene.FindByName("Main Camera");
    if (!camera) {
        engine::log::Error("BuildShop: no game camera; the nukes shake nothing");
        return;
    }
    // The component is told to shake the very object it sits on.
    auto& shake = camera->AddComponent<CameraShake>();
    shake.mainCameraObj = camera->id();
    shake.duration = kShakeSeconds;
    shake.magnitude = kShakeMagnitude;
}

}  // namespace

// hud.gui and hud.playPanel are used unchecked, so both must be set by the time this runs.
void BuildShop(engine::Scene& scene, const HudScreen& hud) {
    // Station panel 4 of the switcher is the resource shop's (BuildStations).
    GameObject* panels = scene.Find(hud.gui->playerPanel);
    // GetChild(4) needs at least five children, hence the strict comparison. Without them the shop
    // alone is left out; the item bar and the rest are still built.
    if (panels && panels->transform().childCount() > kShopPanel) {
        ShopPanel(panels->transform().GetChild(kShopPanel)->gameObject());
    } else {
        engine::log::Error("BuildShop: no station panel for the resource shop");
    }
    ItemBar(scene, hud.playPanel->transform());
    TeleportMarker(scene, *hud.gui);
    BlastEffects(scene);
    Shake(scene);
}

// [SECTION] dump

void AddShopDumpFields(engine::ScriptRunner& script) {
    script.AddDumpField("shop", [] {
        const BazarManage* shop = engine::Needed(BazarManage::instance);
        // Without a shop the field is null, which a script can tell apart from a shop that is
        // closed.
        if (!shop) return nlohmann::json();
        return nlohmann::json{{"open", shop->gameObject().activeInHierarchy()},
                              {"selected", shop->selectItm},
                              {"price", shop->price}};
    });
    script.AddDumpField("speedBoost", [] {
        const ItemInventory* items = engine::Needed(ItemInventory::instance);
        // The timer counts only while the boost is on; otherwise the field is 0, whatever value
        // speedTimer still holds.
        return PlayerMovement::isSpeedPower && items ? items->speedTimer : 0;
    });
    script.AddDumpField("teleportPoint", [] {
        const engine::Vec3 p = playerTravelPosition::playerTravelPoinSet;
        // Row, column and position are reported even when no point is marked, so a script should
        // look at "marked" before it relies on them.
        return nlohmann::json{{"marked", playerTravelPosition::isUseTeleportItem == 1},
                              {"row", playerTravelPosition::telepoertRowIndex},
                              {"col", playerTravelPosition::teleportColomIndex},
                              {"x", p.x},
                              {"y", p.y}};
    });
    // Content and colour of the tiles within 10 rows and columns of the
    // vehicle, as the mine lists (and so the save) hold them: what a big nuke
    // or a pulse reached.
    script.AddDumpField("area", [] {
        constexpr int kReach = 10;
        nlohmann::json out = nlohmann::json::object();
        const MineData* mine = engine::Needed(MineData::instance);
        const NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance);
        const PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance);
        // With no mine, grid or vehicle, or before the mine lists are filled, the field is an
        // empty object with none of its four keys.
        if (!mine || !grid || !vehicle || mine->mineColorIndex.empty()) return out;
        const int columns = grid->GridCollumns;
        // A negative row or column counts as 0. The window is then cut off at the grid's edges: at
        // row 3 of a deep mine it spans rows 0 to 13, not 21 rows.
        const int r = std::max(vehicle->currentRow, 0), c = std::max(vehicle->curentColom, 0);
        const int firstRow = std::max(r - kReach, 0),
                  lastRow = std::min(r + kReach, grid->GridRows - 1);
        const int firstColumn = std::max(c - kReach, 0),
                  lastColumn = std::min(c + kReach, columns - 1);
        nlohmann::json colors = nlohmann::json::array(), contents = nlohmann::json::array();
        for (int row = firstRow; row <= lastRow; ++row) {
            nlohmann::json colorRow = nlohmann::json::array(), contentRow = nlohmann::json::array();
            for (int col = firstColumn; col <= lastColumn; ++col) {
                // Tiles are stored row after row: with 30 columns, row 2, column 5 is entry 65.
                // Both lists are read with this index, so mineTileNo must be as long as
                // mineColorIndex.
                const auto i = static_cast<std::size_t>(row * columns + col);
                colorRow.push_back(mine->mineColorIndex[i]);
                contentRow.push_back(mine->mineTileNo[i]);
            }
            colors.push_back(std::move(colorRow));
            contents.push_back(std::move(contentRow));
        }
        // These two turn list positions back into tiles: tile (row, col) is at colors[row -
        // firstRow][col - firstColumn]. For a vehicle at row 25, column 4 they are 15 and 0, so
        // its own tile is colors[10][4].
        out["firstRow"] = firstRow;
        out["firstColumn"] = firstColumn;
        out["colors"] = std::move(colors);
        out["contents"] = std::move(contents);
        return out;
    });
}
