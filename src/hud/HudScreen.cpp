#include "hud/HudScreen.h"

#include <string>
#include <vector>

#include "art/Sprites.h"
#include "economy/CargoUpgrade.h"
#include "economy/CoolerUpgrade.h"
#include "economy/DrillUpgrade.h"
#include "economy/FuelUpgrade.h"
#include "economy/HealthHullUpgrade.h"
#include "economy/SpeedUpgrade.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "frontend/ControlsPanel.h"
#include "frontend/PanelManager.h"
#include "frontend/PlayerStatistics.h"
#include "frontend/UiSkin.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "hud/LeaveGamePrompt.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace engine::ui;
using namespace skin;

const Color kPlate{1, 1, 1, 0.88f};               // the panels behind the gauges
const Color kSocket{0.02f, 0.02f, 0.05f, 0.55f};  // an unlit heat layer's place
const Color kFuelBar{1.f, 0.62f, 0.16f, 1};       // the station's fuel bar (the hull's is green)
const Color kOwnedLevel{0.42f, 0.82f, 0.40f, 1};  // a level box of a level the vehicle has

// Warning texts start faded out; their pulse brings them in.
const Color kLowFuelInk{1.f, 0.78f, 0.20f, 0};
const Color kCargoFullInk{0.55f, 0.85f, 1.f, 0};
const Color kOverheatInk{1.f, 0.32f, 0.22f, 0};
const Color kWarningRim{0.08f, 0.05f, 0.04f, 0.9f};

// [SECTION] layout helpers

enum class Corner { TopLeft, Top, TopRight, Center };

// Holds an element to a corner (or the centre) of its parent, keeping its
// size: x and y run inward from that corner, y down (the centre: y up).
RectTransform& Place(GameObject& g, Corner corner, float x, float y) {
    RectTransform* rt = RectOf(g);
    switch (corner) {
        case Corner::TopLeft:
            PlaceTopLeft(g, x, y);
            break;
        case Corner::Top:
            rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 1};
            rt->anchoredPosition = {x, -y};
            break;
        case Corner::TopRight:
            rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
            rt->anchoredPosition = {-x, -y};
            break;
        case Corner::Center:
            rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
            rt->anchoredPosition = {x, y};
            break;
    }
    return *rt;
}

template <class C>
C& Place(C& c, Corner corner, float x, float y) {
    Place(c.gameObject(), corner, x, y);
    return c;
}

Image& Plate(Transform& parent, const std::string& name, Vec2 size) {
    Image& plate = SlicedPanel(Picture(parent, name, {}, size));
    plate.color = kPlate;
    return plate;
}

// A full-screen shade that takes every press meant for what lies behind it.
Image& Shade(Transform& parent, const std::string& name, float alpha) {
    Image& shade = CreateImage(parent, name, {0, 0}, {0, 0, 0, alpha});
    RectOf(shade.gameObject())->StretchToParent();
    return shade;
}

// A button of the game's skin with a localized label, calling `click` on
// the screen's GuiManage.
Button& HudButton(Transform& parent, const std::string& name, const std::string& term,
                  const std::string& handler, Vec2 size, int fontSize, void (GuiManage::*click)()) {
    Button& b = SkinnedButton(parent, name, term, handler, size, fontSize);
    b.onClick.AddListener([click] {
        if (GuiManage* gui = engine::Needed(GuiManage::instance)) (gui->*click)();
    });
    return b;
}

// A horizontal bar: the hull frame with its fill 8 units inside, filled from
// the left; the hull's green picture, or a plain `fill` colour.
Image& Bar(Transform& parent, const std::string& name, const std::string& fillName,
           const std::string& sprite, Color fill) {
    Image& frame = Picture(parent, name, "hud/hull_frame", {208, 32});
    Image& bar = Picture(frame.transform(), fillName, sprite, {192, 16});
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillOrigin = 0;
    bar.color = fill;
    Place(bar, Corner::TopLeft, 8, 8);
    return bar;
}

// [SECTION] the parts of the screen

// A dial face with its needle over it, the needle turning about the face's centre.
engine::ObjectId Dial(Transform& plate, const std::string& name, const std::string& face,
                      const std::string& needle, float x, const std::string& captionTerm) {
    Image& dial = Picture(plate, name, face, {128, 128});
    Place(dial, Corner::TopLeft, x, 8);
    Image& hand = Picture(dial.transform(), name + "Needle", needle, {0, 0});
    RectOf(hand.gameObject())->StretchToParent();
    Text& caption = Label(plate, name + "Caption", captionTerm, 18, {128, 22},
                          Text::Align::MiddleCenter, kDimInk);
    Place(caption, Corner::TopLeft, x, 136);
    return hand.gameObject().id();
}

void Gauges(Transform& root, GuiManage& gui) {
    Image& plate = Plate(root, "GaugePlate", {304, 204});
    Place(plate, Corner::TopLeft, 12, 12);
    Transform& p = plate.transform();
    gui.fuelMeterObj = Dial(p, "fuelDial", "hud/fuel_dial", "hud/fuel_needle", 16, "hud_fuel");
    gui.cargoMeterObj =
        Dial(p, "cargoDial", "hud/cargo_dial", "hud/cargo_needle", 160, "hud_cargo");

    Text& hull =
        Label(p, "hullCaption", "hud_hull", 16, {70, 32}, Text::Align::MiddleLeft, kDimInk);
    Place(hull, Corner::TopLeft, 16, 162);
    Image& frame = Picture(p, "hullFrame", "hud/hull_frame", {208, 32});
    Place(frame, Corner::TopLeft, 88, 162);
    Image& fill = Picture(frame.transform(), "healthMeter", "hud/hull_fill", {192, 16});
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    Place(fill, Corner::TopLeft, 8, 8);
    gui.healthMeter = fill.gameObject().id();

    // The two warning pictures hang under the gauges, hidden until they pulse.
    Image& health = Picture(root, "lowHealthWarningImage", "hud/warning_health", {96, 96});
    Place(health, Corner::TopLeft, 28, 228);
    health.color.a = 0.5f;
    health.gameObject().SetActive(false);
    gui.lowHealthWarningImage = health.gameObject().id();
    Image& radiation = Picture(root, "warningImage", "hud/warning_radiation", {96, 96});
    Place(radiation, Corner::TopLeft, 140, 228);
    radiation.color.a = 0.5f;
    radiation.gameObject().SetActive(false);
    gui.warningImage = radiation.gameObject().id();
}

void DepthAndWarnings(Transform& root, GuiManage& gui) {
    Image& plate = Plate(root, "DepthPlate", {236, 132});
    Place(plate, Corner::Top, 0, 12);
    Transform& p = plate.transform();

    // Seven layers stacked from the bottom (0, cool) to the top (6, hot), 2 apart.
    constexpr float kLayerH = 14, kGap = 2, kTop = 11;
    gui.heatMeterObj.clear();
    for (int i = 0; i < art::kHeatLayers; ++i) {
        const float y = kTop + static_cast<float>(art::kHeatLayers - 1 - i) * (kLayerH + kGap);
        Image& socket = CreateImage(p, "heatSocket" + std::to_string(i), {40, kLayerH}, kSocket);
        socket.raycastTarget = false;
        Place(socket, Corner::TopLeft, 18, y);
        Image& layer = Picture(socket.transform(), "heatMeterObj" + std::to_string(i),
                               "hud/heat_" + std::to_string(i), {0, 0});
        RectOf(layer.gameObject())->StretchToParent();
        layer.gameObject().SetActive(false);
        gui.heatMeterObj.push_back(layer.gameObject().id());
    }

    // Up to "2505 M" on one line.
    Text& depth = Readout(p, "MeterTxt", "0 M", 38, {150, 60}, Text::Align::MiddleLeft, kInk);
    depth.wrap = false;
    Place(depth, Corner::TopLeft, 74, 18);
    gui.MeterTxt = depth.gameObject().id();
    Text& caption =
        Label(p, "depthCaption", "hud_depth", 18, {150, 24}, Text::Align::MiddleLeft, kDimInk);
    Place(caption, Corner::TopLeft, 76, 80);

    struct Warning {
        const char* name;
        const char* term;
        Color ink;
        engine::ObjectId GuiManage::*field;
    } const warnings[] = {
        {"fuelLowMessage", "hud_low_fuel", kLowFuelInk, &GuiManage::fuelLowMessage},
        {"cargoFullMessage", "hud_cargo_full", kCargoFullInk, &GuiManage::cargoFullMessage},
        {"overHittingMessage", "hud_overheating", kOverheatInk, &GuiManage::overHittingMessage},
    };
    float y = 156;
    for (const Warning& w : warnings) {
        Text& t = Label(root, w.name, w.term, 32, {560, 42}, Text::Align::MiddleCenter, w.ink);
        t.bold = true;
        t.outline = kWarningRim;  // readable over the sky, the earth and the stations
        Place(t, Corner::Top, 0, y);
        gui.*w.field = t.gameObject().id();
        y += 44;
    }
}

void MoneyAndPause(Transform& root, GuiManage& gui) {
    Button& pause = CreateButton(root, "pauseButton", "", "PauseClick", {64, 64});
    Image* face = pause.gameObject().GetComponent<Image>();
    face->sprite = "icon/pause";
    face->color = kWhite;
    face->preserveAspect = true;
    Place(pause, Corner::TopRight, 16, 16);
    pause.onClick.AddListener([] {
        if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->PauseClick();
    });

    // Room for eight figures on one line: every upgrade together costs
    // millions, and a player's coins run well past them.
    Image& plate = Plate(root, "MoneyPlate", {300, 64});
    Place(plate, Corner::TopRight, 92, 16);
    Image& coin = Picture(plate.transform(), "coin", "icon/coin", {44, 44});
    Place(coin, Corner::TopLeft, 12, 10);
    Text& money = Readout(plate.transform(), "ttlMoneyTxt", "$ 0", 32, {226, 64},
                          Text::Align::MiddleLeft, kGold, false);
    Place(money, Corner::TopLeft, 64, 0);
    gui.ttlMoneyTxt = money.gameObject().id();
}

void Flyers(Transform& root, GuiManage& gui) {
    // The mineral's name rises from just above the vehicle; the money flyer
    // from under the counter, towards it.
    Text& mineral =
        Readout(root, "mineralNameTxt", "", 34, {600, 48}, Text::Align::MiddleCenter, {1, 1, 1, 0});
    mineral.outline = kWarningRim;  // readable over the sky, like the warnings
    Place(mineral, Corner::Center, 0, 70);
    gui.mineralNameTxt = mineral.gameObject().id();
    Text& money =
        Readout(root, "addlMoneyTxt", "", 30, {300, 44}, Text::Align::MiddleCenter, {1, 1, 1, 0});
    money.outline = kWarningRim;
    Place(money, Corner::Center, 400, 220);
    gui.addlMoneyTxt = money.gameObject().id();
}

// The osmium counter slides in under the money counter at each osmium
// collected; the fly-out button waits under it once all are found.
void OsmiumCounterAndFlyOut(Transform& root, GuiManage& gui) {
    Image& plate = Plate(root, "osmiumPopUp", {200, 64});
    RectTransform* rt = RectOf(plate.gameObject());
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    rt->anchoredPosition = GuiManage::kOsmiumHiddenPosition;
    Image& icon = Picture(plate.transform(), "osmiumIcon", "pickup/osmium_button", {48, 48});
    Place(icon, Corner::TopLeft, 10, 8);
    Text& count = Readout(plate.transform(), "ttlOSmiumText", "0/18", 32, {130, 64},
                          Text::Align::MiddleLeft, kInk);
    Place(count, Corner::TopLeft, 66, 0);
    gui.osmiumPopUp = plate.gameObject().id();
    gui.ttlOSmiumText = count.gameObject().id();
    plate.gameObject().SetActive(false);

    Button& flyOut = HudButton(root, "flyOutBtn", "osmium_fly_out", "FlyOutClickEvent", {248, 64},
                               26, &GuiManage::FlyOutClickEvent);
    Place(flyOut, Corner::TopRight, 92, 168);
    flyOut.gameObject().SetActive(false);
    gui.flyOutBtn = flyOut.gameObject().id();
}

// The eighteenth osmium: a dimmed screen with the news and the way out. It
// rests above the screen and slides down.
void OsmiumCompleted(Transform& root, GuiManage& gui) {
    Image& shade = Shade(root, "osmiumTtlCollectPopUp", 0.6f);
    RectOf(shade.gameObject())->anchoredPosition = GeneralMessagePopUp::kHiddenPosition;
    Image& panel = Plate(shade.transform(), "osmiumCompletedPanel", {680, 400});
    panel.color = kWhite;
    Place(panel, Corner::Center, 0, 0);
    Transform& p = panel.transform();
    Image& icon = Picture(p, "osmiumIcon", "pickup/osmium_button", {96, 96});
    Place(icon, Corner::Top, 0, 24);
    Text& title = Label(p, "osmiumCompletedTitle", "osmium_complete_title", 38, {600, 56},
                        Text::Align::MiddleCenter, kGold);
    title.bold = true;
    Place(title, Corner::Top, 0, 126);
    Text& message = Label(p, "osmiumCompletedMessage", "osmium_complete_message", 26, {600, 96},
                          Text::Align::MiddleCenter, kInk);
    Place(message, Corner::Top, 0, 186);
    Button& flyOut = HudButton(p, "flyOutAtPopUp", "osmium_fly_out", "FlyOutClickAtPopUp",
                               {300, 72}, 28, &GuiManage::FlyOutClickAtPopUp);
    Place(flyOut, Corner::Top, -160, 300);
    Button& later = HudButton(p, "osmiumCompletedLater", "osmium_later", "BackOsmiumCompletedPopUp",
                              {260, 72}, 28, &GuiManage::BackOsmiumCompletedPopUp);
    Place(later, Corner::Top, 160, 300);
    gui.osmiumTtlCollectPopUp = shade.gameObject().id();
}

// Calls `op` on another screen's single instance, found through engine::Needed by the caller.
template <class T>
void Call(T* owner, void (T::*op)()) {
    if (owner) (owner->*op)();
}

void PauseMenu(Transform& root, GuiManage& gui) {
    Image& shade = Shade(root, "pausePopUp", 0.6f);
    Image& panel = Plate(shade.transform(), "pausePanel", {440, 512});
    panel.color = kWhite;
    Place(panel, Corner::Center, 0, 0);
    Transform& p = panel.transform();
    Text& title =
        Label(p, "pauseTitle", "pause_title", 44, {380, 64}, Text::Align::MiddleCenter, kInk);
    title.bold = true;
    Place(title, Corner::Top, 0, 30);
    struct Row {
        const char* name;
        const char* term;
        const char* handler;
        void (GuiManage::*click)();
    } const rows[] = {
        {"resumeButton", "pause_resume", "ResumeClick", &GuiManage::ResumeClick},
        {"saveButton", "pause_save", "SaveVisitClick", &GuiManage::SaveVisitClick},
    };
    float y = 120;
    for (const Row& r : rows) {
        Button& b = HudButton(p, r.name, r.term, r.handler, {320, 72}, 30, r.click);
        Place(b, Corner::Top, 0, y);
        y += 92;
    }
    // Quit asks whether to save first; the keys and the record open over the menu.
    Button& quit = SkinnedButton(p, "quitButton", "pause_quit", "QuitAskClick", {320, 72}, 30);
    Place(quit, Corner::Top, 0, y);
    quit.onClick.AddListener(
        [] { Call(engine::Needed(LeaveGamePrompt::instance), &LeaveGamePrompt::QuitAskClick); });
    // Two half-width buttons: their labels a size smaller, so that the longest
    // (Spanish "Estadísticas") keeps clear of the frame.
    Button& keys =
        SkinnedButton(p, "controlsButton", "menu_controls", "OpenControlsClick", {156, 64}, 20);
    Place(keys, Corner::Top, -82, y + 92);
    keys.onClick.AddListener(
        [] { Call(engine::Needed(ControlsPanel::instance), &ControlsPanel::OpenControlsClick); });
    Button& record = SkinnedButton(p, "statisticsButton", "menu_statistics", "OpenStatisticsClick",
                                   {156, 64}, 20);
    Place(record, Corner::Top, 82, y + 92);
    record.onClick.AddListener([] {
        Call(engine::Needed(PlayerStatistics::instance), &PlayerStatistics::OpenStatisticsClick);
    });
    shade.gameObject().SetActive(false);
    gui.pausePopUp = shade.gameObject().id();
}

// [SECTION] the upgrade shop

// One part of the shop: its caption, how many levels it sells, the level
// toggles' handler, its pictures' tint and its table's pictures by level.
struct ShopPart {
    const char* term;
    const char* levelHandler;
    int levels;
    void (GuiManage::*pick)(int);
    Color tint;
    const int* animIndex;
    int animCount;
};

template <class Table>
ShopPart PartOf(const char* term, const char* levelHandler, void (GuiManage::*pick)(int),
                Color tint) {
    return {term,
            levelHandler,
            Table::levelCount - 1,
            pick,
            tint,
            Table::animIndex.data(),
            Table::levelCount};
}

// The tint over a part button's own: waiting to be picked, and pressed.
constexpr Color kPartWaiting{0.8f, 0.8f, 0.8f, 1};
constexpr Color kPartPressed{0.64f, 0.64f, 0.64f, 1};

const std::vector<ShopPart>& ShopParts() {
    static const std::vector<ShopPart> parts = {
        PartOf<FuelUpgrade>("shop_fuel_tank", "FuelClick", &GuiManage::FuelClick,
                            {1.f, 0.62f, 0.16f, 1}),
        PartOf<CargoUpgrade>("shop_cargo_hold", "CargoClick", &GuiManage::CargoClick,
                             {0.55f, 0.85f, 1.f, 1}),
        PartOf<DrillUpgrade>("shop_drill", "DrillClick", &GuiManage::DrillClick,
                             {0.85f, 0.85f, 0.9f, 1}),
        PartOf<SpeedUpgrade>("shop_engine_speed", "SpeedClick", &GuiManage::SpeedClick,
                             {0.5f, 1.f, 0.5f, 1}),
        PartOf<HealthHullUpgrade>("shop_hull", "HealthClick", &GuiManage::HealthClick,
                                  {1.f, 0.45f, 0.45f, 1}),
        PartOf<CoolerUpgrade>("shop_cooler", "CoolerClick", &GuiManage::CoolerClick,
                              {0.6f, 0.7f, 1.f, 1}),
    };
    return parts;
}

// The 34 level pictures, one per picture number of the tables: the upgrade
// emblem in the colour of the part that shows it.
GameObject& LevelPictures(Transform& parent, Vec2 size) {
    constexpr int kPictures = 34;
    std::vector<Color> tints(kPictures, kWhite);
    for (const ShopPart& part : ShopParts()) {
        for (int level = 1; level < part.animCount; ++level) {
            const int at = part.animIndex[level];
            if (at >= 0 && at < kPictures) tints[static_cast<std::size_t>(at)] = part.tint;
        }
    }
    GameObject& holder = CreateGroup(parent, "upgradeItemAnim", size);
    for (int i = 0; i < kPictures; ++i) {
        Image& picture =
            Picture(holder.transform(), "levelPicture" + std::to_string(i), "power/upgrade", size);
        picture.color = tints[static_cast<std::size_t>(i)];
        picture.preserveAspect = true;
        Place(picture, Corner::TopLeft, 0, 0);
    }
    holder.AddComponent<PanelManager>();  // shows picture 0 until a level is picked
    return holder;
}

// The column of six part buttons, each with its row of level toggles, and
// beneath the refuel and repair rows the picked level's picture, price,
// description and the Buy button.
void UpgradeShop(Transform& bay, GuiManage& gui) {
    GameObject& inner = CreateGroup(bay, "upgradeItemPanel", {1200, 660});
    RectOf(inner)->StretchToParent();
    GameObject& shop = CreateGroup(inner.transform(), "upgradeShop", {1200, 660});
    RectOf(shop)->StretchToParent();
    Transform& s = shop.transform();

    Text& title = Label(s, "shopTitle", "shop_title", 34, {300, 52}, Text::Align::MiddleLeft, kInk);
    title.bold = true;
    Place(title, Corner::TopLeft, 640, 22);
    // What the green level boxes mean, between the title and the close cross.
    Image& legendBox = CreateImage(s, "ownedLegendBox", {22, 22}, kOwnedLevel);
    legendBox.raycastTarget = false;
    Place(legendBox, Corner::TopLeft, 944, 38);
    Text& legend = Label(s, "ownedLegend", "bay_owned_legend", 18, {164, 44},
                         Text::Align::MiddleLeft, kDimInk);
    Place(legend, Corner::TopLeft, 972, 27);

    gui.upgradeBtns.clear();
    gui.itemLevelTglGrp.clear();
    gui.firstItemLevelTgl.clear();
    gui.ownedLevelMarks.clear();
    float y = 90;
    int index = 0;
    for (const ShopPart& part : ShopParts()) {
        GameObject& row = CreateGroup(s, std::string("partRow") + std::to_string(index), {560, 72});
        Place(row, Corner::TopLeft, 600, y);
        const std::string suffix = std::to_string(index);
        // The part's own tint on the button, with a dark label to stand out on it.
        Button& b = SkinnedButton(row.transform(), "upgradeBtn" + suffix, part.term,
                                  "UpgradeItemClick" + suffix, {200, 64}, 20);
        b.gameObject().GetComponent<Image>()->color = part.tint;
        b.gameObject().GetComponentInChildren<Text>(true)->color = {0.08f, 0.08f, 0.12f, 1};
        // The part on show cannot be pressed again: it wears its tint at full
        // strength, the five others a shade quieter, as buttons still to press.
        b.colors.normalColor = kPartWaiting;
        b.colors.pressedColor = kPartPressed;
        b.colors.disabledColor = kWhite;
        Place(b, Corner::TopLeft, 124, 4);
        b.onClick.AddListener([index] {
            if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->UpgradeItemClick(index);
        });
        gui.upgradeBtns.push_back(b.gameObject().id());

        GameObject& levels = CreateGroup(row.transform(), "itemLevelTglGrp" + suffix, {280, 72});
        Place(levels, Corner::TopLeft, 320, 0);
        auto& group = levels.AddComponent<ToggleGroup>();
        std::vector<engine::ObjectId> marks;
        group.allowSwitchOff = true;  // the shop switches a row off and on itself
        for (int level = 1; level <= part.levels; ++level) {
            Toggle& t = CreateToggle(levels.transform(), "level" + std::to_string(level),
                                     std::to_string(level), {40, 40}, &group);
            t.handler = part.levelHandler + std::to_string(level);
            Place(t, Corner::TopLeft, static_cast<float>(level - 1) * 44, 16);
            // The level's number sits on its box, over the mark of the picked one.
            Text* number = t.gameObject().GetComponentInChildren<Text>(true);
            RectOf(number->gameObject())->setOffsetMin({0, 0});
            number->alignment = Text::Align::MiddleCenter;
            number->fontSize = 20;
            number->bold = true;
            number->color = {0.08f, 0.08f, 0.12f, 1};
            const auto pick = part.pick;
            t.onValueChanged.AddListener([pick, level](bool on) {
                if (!on) return;
                if (GuiManage* gui = engine::Needed(GuiManage::instance)) (gui->*pick)(level);
            });
            // The vehicle has this level: the box turns green, under the pick's mark.
            Image& mark = CreateImage(*t.transform().GetChild(0), "ownedMark", {0, 0}, kOwnedLevel);
            RectOf(mark.gameObject())->StretchToParent();
            mark.raycastTarget = false;
            mark.transform().SetSiblingIndex(0);
            mark.gameObject().SetActive(false);
            marks.push_back(mark.gameObject().id());
            if (level == 1) gui.firstItemLevelTgl.push_back(t.gameObject().id());
        }
        gui.itemLevelTglGrp.push_back(levels.id());
        gui.ownedLevelMarks.push_back(std::move(marks));
        y += 84;
        ++index;
    }

    GameObject& pictures = LevelPictures(s, {128, 128});
    Place(pictures, Corner::TopLeft, 32, 340);
    gui.upgradeItemAnim = pictures.id();
    Text& price = Readout(s, "priceTxt", "$ 0", 30, {360, 44}, Text::Align::MiddleLeft, kGold);
    Place(price, Corner::TopLeft, 180, 336);
    gui.priceTxt = price.gameObject().id();
    Text& detail = Readout(s, "itemdetailTxt", "", 20, {400, 130}, Text::Align::UpperLeft, kInk);
    detail.bold = false;
    Place(detail, Corner::TopLeft, 180, 384);
    gui.itemdetailTxt = detail.gameObject().id();
    Button& buy =
        HudButton(s, "buyBtn", "buy_button", "BuyItems", {220, 64}, 26, &GuiManage::BuyItems);
    Place(buy, Corner::TopLeft, 180, 540);
    gui.buyBtn = buy.gameObject().id();
    gui.btnTxt = buy.gameObject().GetComponentInChildren<Text>(true)->gameObject().id();
    Text& reason = Readout(s, "buyReasonTxt", "", 18, {410, 46}, Text::Align::UpperLeft, kDimInk);
    reason.bold = false;
    Place(reason, Corner::TopLeft, 180, 608);
    gui.buyReasonTxt = reason.gameObject().id();

    // The bay's close control: the next visit opens on the fuel tank, and the
    // playing screen comes back.
    Button& close = CornerCloseButton(bay, "closeUpgradePanel", "CloseUpgradePanel");
    close.onClick.AddListener([] {
        GuiManage* g = engine::Needed(GuiManage::instance);
        if (!g) return;
        g->CloseUpgradePanel();
        if (GameObject* panels = g->scene().Find(g->playerPanel)) {
            if (auto* switcher = panels->GetComponent<PanelManager>()) switcher->DismissAll();
        }
    });

    inner.AddComponent<PanelManager>();
    gui.upgradeItemPanel = inner.id();
}

GameObject& StationBay(Transform& root, GuiManage& gui) {
    Image& panel = Plate(root, "stationBayPanel", {1200, 660});
    panel.color = kWhite;
    panel.raycastTarget = true;
    Place(panel, Corner::Center, 0, 0);
    Transform& p = panel.transform();
    Text& title = Label(p, "stationBayTitle", "station_refuel_repair", 34, {596, 52},
                        Text::Align::MiddleLeft, kInk);
    title.bold = true;
    Place(title, Corner::TopLeft, 32, 22);
    Image& coin = Picture(p, "coin", "icon/coin", {36, 36});
    Place(coin, Corner::TopLeft, 32, 82);
    Text& money =
        Readout(p, "ttlMoneyAtStationBayTxt", "$ 0", 26, {200, 44}, Text::Align::MiddleLeft, kGold);
    Place(money, Corner::TopLeft, 76, 78);
    gui.ttlMoneyAtStationBayTxt = money.gameObject().id();

    struct Row {
        const char* name;
        const char* captionTerm;
        const char* buttonTerm;
        const char* handler;
        void (GuiManage::*click)();
        const char* sprite;
        Color fill;
        engine::ObjectId GuiManage::*bar;
        engine::ObjectId GuiManage::*price;
    } const rows[] = {
        {"refuel", "hud_fuel", "station_refuel", "RefuelClick", &GuiManage::RefuelClick, "",
         kFuelBar, &GuiManage::fuelBarMeter, &GuiManage::refuelPrice_Txt},
        {"repair", "hud_hull", "station_repair", "RepairClick", &GuiManage::RepairClick,
         "hud/hull_fill", kWhite, &GuiManage::repairBarMeter, &GuiManage::repairPrice_Txt},
    };
    float y = 140;
    for (const Row& r : rows) {
        const std::string name = r.name;
        Text& caption = Label(p, name + "Caption", r.captionTerm, 18, {124, 72},
                              Text::Align::MiddleLeft, kDimInk);
        caption.wrap = false;
        Place(caption, Corner::TopLeft, 32, y);
        Image& bar = Bar(p, name + "Bar", name + "BarMeter", r.sprite, r.fill);
        Place(bar.transform().parent()->gameObject(), Corner::TopLeft, 164, y + 20);
        gui.*r.bar = bar.gameObject().id();
        Text& price =
            Readout(p, name + "Price_Txt", "$ 0", 26, {104, 72}, Text::Align::MiddleLeft, kGold);
        Place(price, Corner::TopLeft, 384, y);
        gui.*r.price = price.gameObject().id();
        Button& b = HudButton(p, name + "Button", r.buttonTerm, r.handler, {140, 64}, 22, r.click);
        Place(b, Corner::TopLeft, 494, y + 4);
        y += 96;
    }
    UpgradeShop(p, gui);
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

void SavingOverlay(Transform& root, GuiManage& gui) {
    Image& shade = Shade(root, "savingLoadObj", 0.7f);
    Text& saving = Label(shade.transform(), "savingText", "hud_saving", 40, {600, 64},
                         Text::Align::MiddleCenter, kInk);
    saving.bold = true;
    Place(saving, Corner::Center, 0, 0);
    shade.gameObject().SetActive(false);
    gui.savingLoadObj = shade.gameObject().id();
}

}  // namespace

HudScreen BuildHudScreen(engine::Scene& scene, const HudConfig& config) {
    HudScreen out;
    GameObject& owner = scene.CreateObject("GuiManage");
    GuiManage& gui = owner.AddComponent<GuiManage>();
    config.Apply(gui);
    out.gui = &gui;

    Canvas& canvas = ScreenCanvas(scene, "HudCanvas", HudScreen::kHudSortingOrder);
    out.canvas = &canvas;
    Transform& root = canvas.transform();

    GameObject& play = CreateGroup(root, "playPanel", kReference);
    RectOf(play)->StretchToParent();
    out.playPanel = &play;
    Transform& p = play.transform();
    Gauges(p, gui);
    DepthAndWarnings(p, gui);
    MoneyAndPause(p, gui);
    Flyers(p, gui);
    OsmiumCounterAndFlyOut(p, gui);

    out.stationBayPanel = &StationBay(root, gui);
    OsmiumCompleted(root, gui);
    PauseMenu(root, gui);
    SavingOverlay(root, gui);
    return out;
}
