#include "economy/StationsScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/MineralSellData.h"
#include "economy/SellManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Triggers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldAnchor.h"
#include "frontend/PanelManager.h"
#include "frontend/UiSkin.h"
#include "hud/GuiManage.h"
#include "hud/HudScreen.h"
#include "world/MineConfig.h"
#include "world/Minerals.h"

namespace {

using engine::GameObject;
using engine::Transform;
using namespace engine::ui;
using namespace skin;

// The surface art is drawn at 50 pixels per world unit.
constexpr float kUnitsPerPixel = 1.f / 50.f;

// A visit button, as wide as a station's picture shows on the screen. It
// steps right of the gauges' plate where it would cover it (a station near
// the left edge, or the plate moved in by a notch), and left of a drawer slid
// out over it.
constexpr engine::Vec2 kVisitButtonSize{220, 64};

using Kind = MachineTrigger::setMachiene;

struct Station {
    const char* picture;  // the surface picture's object
    Kind kind;
    int columnFromStart;  // from the vehicle's start column, the middle one
    const char* visitTerm;
    const char* handler;
    void (GuiManage::*visit)();
};

// In kind order.
const Station kStations[] = {
    {"station/mission", Kind::mission, -9, "visit_mission", "MissionClick",
     &GuiManage::MissionClick},
    {"station/upgrade", Kind::upgrade, -5, "visit_upgrade", "UpgradeClick",
     &GuiManage::UpgradeClick},
    {"station/teleport", Kind::teleport, 4, "visit_teleport", "GotoTeleportPoint",
     &GuiManage::GotoTeleportPoint},
    {"station/sell", Kind::sell, 8, "visit_sell", "SellVisitClick", &GuiManage::SellVisitClick},
    {"station/bazar", Kind::bazar, 12, "visit_bazar", "BazarVisitClick",
     &GuiManage::BazarVisitClick},
};

// [SECTION] layout helpers

void PlaceCentre(GameObject& g, float x, float y) {
    RectTransform* rt = RectOf(g);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {x, y};
}

GameObject& Holder(Transform& parent, const std::string& name) {
    GameObject& g = CreateGroup(parent, name, {0, 0});
    RectOf(g)->StretchToParent();
    g.SetActive(false);
    return g;
}

// [SECTION] the selling panel

// Sixteen rows in two columns of eight: icon, name, unit price, quantity and
// line total; the grand total and the sell button beneath.
GameObject& SellPanel(Transform& parent, const MineConfig& mine) {
    Image& panel = SlicedPanel(CreateImage(parent, "sellPanel", {1160, 600}, kWhite));
    PlaceCentre(panel.gameObject(), 0, 0);
    Transform& p = panel.transform();
    Text& title = Label(p, "sellTitle", "sell_title", 34, {700, 52}, Text::Align::MiddleLeft, kInk);
    title.bold = true;
    PlaceTopLeft(title, 32, 22);
    CornerCloseButton(p, "close", "CloseStationPanel").onClick.AddListener([] {
        if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->CloseStationPanel();
    });

    constexpr int kRowsPerColumn = 8;
    constexpr float kColumnWidth = 560, kRowHeight = 46, kTop = 120;
    struct Column {
        const char* term;
        float x, width;
        Text::Align align;
    } const heads[] = {
        {"sell_head_mineral", 48, 190, Text::Align::MiddleLeft},
        {"sell_head_price", 240, 100, Text::Align::MiddleRight},
        {"sell_head_quantity", 350, 70, Text::Align::MiddleRight},
        {"sell_head_total", 430, 110, Text::Align::MiddleRight},
    };
    for (int c = 0; c < 2; ++c) {
        for (const Column& h : heads) {
            Text& head = Label(p, std::string(h.term) + std::to_string(c), h.term, 18,
                               {h.width, 30}, h.align, kDimInk);
            PlaceTopLeft(head, 24 + c * kColumnWidth + h.x, kTop - 36);
        }
    }

    std::vector<MineralSellData> rows;
    for (std::size_t i = 0; i < mine.mineObj.size(); ++i) {
        const Minerals& m = mine.mineObj[i];
        const float x = 24 + static_cast<float>(i / kRowsPerColumn) * kColumnWidth;
        const float y = kTop + static_cast<float>(i % kRowsPerColumn) * kRowHeight;
        const std::string n = std::to_string(i);
        Image& icon = CreateImage(p, "mineralIcon" + n, {40, 40}, kWhite,
                                  "tile/" + std::string(Minerals::TypeName(m.mineralIndex)));
        icon.raycastTarget = false;
        PlaceTopLeft(icon, x, y + 3);
        MineralSellData row;
        Text& name = Readout(p, "mineralNameTxt" + n, "", 22, {190, kRowHeight},
                             Text::Align::MiddleLeft, kInk, false);
        // In the language of the game, following a switch.
        name.gameObject().AddComponent<engine::ui::LocalizedText>().setTerm(m.NameTerm());
        PlaceTopLeft(name, x + heads[0].x, y);
        row.mineralNameTxt = name.gameObject().id();
        engine::ObjectId MineralSellData::*fields[] = {&MineralSellData::mineralValueTxt,
                                                       &MineralSellData::mineralQuantityTxt,
                                                       &MineralSellData::mineralTotalTxt};
        for (int f = 0; f < 3; ++f) {
            const Column& h = heads[f + 1];
            Text& t = Readout(p, std::string(h.term) + "Txt" + n, "", 22, {h.width, kRowHeight},
                              h.align, f == 1 ? kInk : kGold, false);
            PlaceTopLeft(t, x + h.x, y);
            row.*fields[f] = t.gameObject().id();
        }
        rows.push_back(row);
    }

    Text& total =
        Readout(p, "totalSellValue", "", 30, {540, 56}, Text::Align::MiddleLeft, kGold, false);
    PlaceTopLeft(total, 40, 510);
    // The sale bonus's time left, where its offer stands while the bonus is
    // not running: beside the sell button, under the rows.
    Text& timer =
        Readout(p, "adTimerTxt", "", 22, {260, 68}, Text::Align::MiddleCenter, kDimInk, false);
    PlaceTopLeft(timer, 600, 506);
    Button& sell = SkinnedButton(p, "sellButton", "sell_button", "SellClick", {240, 68}, 28);
    PlaceTopLeft(sell, 880, 506);

    // Made inactive before the component joins, so that it wakes (and takes
    // its prices) when the panel is first shown, with its rows set.
    panel.gameObject().SetActive(false);
    auto& manager = panel.gameObject().AddComponent<SellManager>();
    manager.itemData = std::move(rows);
    manager.totalSellValue = total.gameObject().id();
    manager.adTimerTxt = timer.gameObject().id();
    sell.onClick.AddListener([] {
        if (SellManager* sell = engine::Needed(SellManager::instance)) sell->SellClick();
    });
    return panel.gameObject();
}

// [SECTION] the surface

// The zone sits on the station's own column, from the grass up two tiles,
// so only the vehicle resting at or driving past that column is inside.
// The zone takes in every column whose middle stands in front of the
// station's picture (its own column alone without one), less a quarter tile
// at each side, so that the vehicle in the next column never touches it.
void AddZone(GameObject& station, float tile) {
    int columnsEachSide = 0;
    if (const auto* s = station.GetComponent<engine::SpriteRenderer>()) {
        const float halfWidth = s->size.x * std::abs(station.transform().lossyScale().x) / 2;
        columnsEachSide = std::max(0, static_cast<int>(std::ceil(halfWidth / tile)) - 1);
    }
    auto& zone = station.AddComponent<engine::TriggerZone>();
    zone.resting = true;
    zone.size = {(2 * columnsEachSide + 1) * tile - tile / 2, 2 * tile};
    zone.offset = {0, tile};
    zone.layerMask = 1u << MachineTrigger::kVehicleLayer;
    zone.Refresh();
}

// The place of a visit button's foot: the middle of the top of the station's
// picture (two tiles above the grass without one).
engine::Vec2 AboveStation(const GameObject& station, float tile) {
    const engine::Vec3 at = station.transform().position();
    float top = 2 * tile;
    if (const auto* s = station.GetComponent<engine::SpriteRenderer>())
        top = s->size.y * (1 - s->pivot.y) * std::abs(station.transform().lossyScale().y);
    return {at.x, at.y + top};
}

// The teleport hub's dish, at (96, 58) pixels of the hub's 192 x 160 picture
// that stands on its bottom centre.
GameObject& Dish(engine::Scene& scene, GameObject& hub) {
    GameObject& dish = scene.CreateObject("station/teleport_rotor", &hub.transform());
    dish.transform().setLocalPosition({0, (160 - 58) * kUnitsPerPixel, 0});
    auto& s = dish.AddComponent<engine::SpriteRenderer>();
    s.sprite = "station/teleport_rotor";
    s.size = {96 * kUnitsPerPixel, 96 * kUnitsPerPixel};
    const auto* hubSprite = hub.GetComponent<engine::SpriteRenderer>();
    s.sortingOrder = hubSprite ? hubSprite->sortingOrder + 1 : 0;
    s.Refresh();
    return dish;
}

}  // namespace

StationsScreen BuildStations(engine::Scene& scene, const HudScreen& hud, const MineConfig& mine) {
    StationsScreen out;
    GuiManage& gui = *hud.gui;
    Transform& root = hud.canvas->transform();

    // The switcher takes the station bay's place among the screen's layers,
    // under the pause menu and the saving overlay.
    const int layer = hud.stationBayPanel->transform().GetSiblingIndex();
    GameObject& panels = CreateUiObject(scene, "playerPanel", &root, {0, 0});
    RectOf(panels)->StretchToParent();
    panels.transform().SetSiblingIndex(layer);
    Transform& pp = panels.transform();
    Holder(pp, "noStationPanel");
    out.sellPanel = &SellPanel(pp, mine);
    out.sell = out.sellPanel->GetComponent<SellManager>();
    hud.stationBayPanel->transform().SetParent(&pp, false);
    out.missionPanel = &Holder(pp, "missionPanel");
    out.bazarPanel = &Holder(pp, "bazarPanel");
    panels.AddComponent<PanelManager>().DismissAll();
    gui.playerPanel = panels.id();
    out.playerPanel = &panels;

    const float tile = mine.gridTileDistanceOffset;
    const int start = mine.GridCollumns / 2;
    Transform& play = hud.playPanel->transform();
    for (std::size_t i = 0; i < std::size(kStations); ++i) {
        const Station& s = kStations[i];
        GameObject* station = scene.FindByName(s.picture);
        if (!station) {
            station = &scene.CreateObject(s.picture);
            station->transform().setPosition(
                {static_cast<float>(start + s.columnFromStart) * tile, tile / 2, 0});
        }
        AddZone(*station, tile);
        auto& trigger = station->AddComponent<MachineTrigger>();
        trigger.machieneType = s.kind;
        Button& b = SkinnedButton(play, std::string(s.handler) + "Button", s.visitTerm, s.handler,
                                  kVisitButtonSize, 24);
        // Over the station's picture, wherever the camera shows it.
        RectTransform* rt = RectOf(b.gameObject());
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0};
        auto& anchor = b.gameObject().AddComponent<WorldAnchor>();
        anchor.worldPoint = AboveStation(*station, tile);
        if (const GameObject* gauges = scene.FindByName("GaugePlate")) {
            anchor.keepClearOf.push_back(gauges->id());
        } else {
            engine::log::Error(
                "BuildStations: no gauges' plate on the playing screen to keep clear of");
        }
        const auto visit = s.visit;
        b.onClick.AddListener([visit] {
            if (GuiManage* gui = engine::Needed(GuiManage::instance)) (gui->*visit)();
        });
        b.gameObject().SetActive(false);
        trigger.buttonObject = b.gameObject().id();
        if (s.kind == Kind::teleport) {
            trigger.isTeleport = true;
            trigger.rotateObj = Dish(scene, *station).id();
        }
        out.triggers[i] = &trigger;
    }
    return out;
}
