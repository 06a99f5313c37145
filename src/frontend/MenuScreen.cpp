#include "frontend/MenuScreen.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "frontend/ChangeLanguage.h"
#include "frontend/ControlsPanel.h"
#include "frontend/DrillFrames.h"
#include "frontend/LoadingTips.h"
#include "frontend/PlayerStatistics.h"
#include "frontend/SelectGame.h"
#include "frontend/SettingsRows.h"
#include "frontend/UiSkin.h"
#include "vehicle/DrillAnimation.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace engine::ui;
using namespace skin;

// [SECTION] layout helpers

// A big text with a drop shadow behind it (the title), the shadow first so
// that it draws underneath.
Text& ShadowedLabel(Transform& parent, const std::string& name, const std::string& term,
                    int fontSize, Vec2 size, float x, float y, Color color, float offset,
                    Text::Align align = Text::Align::MiddleLeft) {
    Text& shadow = Label(parent, name + "Shadow", term, fontSize, size, align, kShadow);
    shadow.bold = true;
    PlaceTopLeft(shadow, x + offset, y + offset);
    Text& t = Label(parent, name, term, fontSize, size, align, color);
    t.bold = true;
    return PlaceTopLeft(t, x, y);
}

// [SECTION] the parts of the menu

constexpr float kPanelX = 766, kPanelY = 96, kPanelW = 490, kPanelH = 560;
// The buttons in a row above and below the panel: three as wide as it.
constexpr float kRowButtonW = 158, kRowButtonGap = 8;
constexpr SettingsLayout kSettingsLayout{
    .panelWidth = kPanelW, .rowStep = 52, .labelWidth = 300, .captionDrop = 4, .choicesDrop = 44};

// The sky fills the whole screen, behind the menu's band. It takes the
// presses the menu's controls leave, so that nothing of the game behind the
// menu (the pad, the visit button of the station the vehicle stands at)
// answers them.
void Sky(Transform& screen) {
    Image& sky = CreateImage(screen, "Sky", {0, 0}, kWhite, "surface/sky");
    RectOf(sky.gameObject())->StretchToParent();
}

// The ground and the earth under it reach past the band's sides and its foot,
// so a screen wider or taller than the layout sees more of the surface.
constexpr int kGroundTiles = 11;
constexpr float kGroundTileW = 256, kGroundFirstX = -3 * kGroundTileW;
constexpr Color kEarth{0.36f, 0.24f, 0.16f, 1};

void Backdrop(Transform& root) {
    // The far hills of the mine's surface, over the lower part of the sky.
    for (int i = -1; i <= 1; ++i) {
        Image& hills =
            CreateImage(root, "Hills" + std::to_string(i + 1), {1280, 400}, kWhite, "bg/layer1");
        PlaceTopLeft(hills, 1280.f * i, 270);
        hills.raycastTarget = false;
    }
    Image& earth = CreateImage(root, "Earth", {kGroundTiles * kGroundTileW, 600}, kEarth);
    PlaceTopLeft(earth, kGroundFirstX, 700);
    earth.raycastTarget = false;
    // The ground the base stands on, tile by tile along the bottom edge.
    for (int i = 0; i < kGroundTiles; ++i) {
        Image& ground = CreateImage(root, "Ground" + std::to_string(i), {kGroundTileW, 64}, kWhite,
                                    "surface/ground");
        PlaceTopLeft(ground, kGroundFirstX + kGroundTileW * i, 656);
        ground.raycastTarget = false;
    }
    Image& station = CreateImage(root, "Station", {192, 160}, kWhite, "station/sell");
    PlaceTopLeft(station, 430, 500);
    station.raycastTarget = false;
    // The vehicle's drill turns at its nose, behind the body, while the menu is up.
    Image& drill = CreateImage(root, "VehicleDrill", {64, 48}, kWhite, "vehicle/drill_0_0");
    PlaceTopLeft(drill, 150 + 150 - 32, 564 + 56 - 24);
    drill.raycastTarget = false;
    GameObject& spinner = CreateGroup(drill.transform(), "drillSpinner", {0, 0});
    spinner.AddComponent<DrillAnimation>();
    auto& frames = drill.gameObject().AddComponent<DrillFrames>();
    frames.spinner = spinner.id();
    for (int frame = 0; frame < 4; ++frame)
        frames.frames.push_back("vehicle/drill_0_" + std::to_string(frame));
    Image& vehicle = CreateImage(root, "Vehicle", {160, 96}, kWhite, "vehicle/body_0");
    PlaceTopLeft(vehicle, 150, 564);
    vehicle.raycastTarget = false;
}

void GameButtons(Transform& root, SelectGame& menu) {
    ShadowedLabel(root, "Title", "menu_title", 124, {700, 140}, 60, 60, kGold, 5);
    // A tagline too long for one line goes on below it, clear of the title.
    ShadowedLabel(root, "Tagline", "menu_tagline", 28, {690, 76}, 66, 202, kInk, 2,
                  Text::Align::UpperLeft);

    const Vec2 size{340, 84};
    auto pair = [&](const std::string& prefix, engine::ObjectId& newObj, engine::ObjectId& loadObj,
                    bool shown) {
        Button& newGame =
            SkinnedButton(root, prefix + "NewGame", "menu_new_game", "NewGameClick", size, 36);
        PlaceTopLeft(newGame, 220, 280);
        newGame.onClick.AddListener([] {
            if (SelectGame* select = engine::Needed(SelectGame::instance)) select->NewGameClick();
        });
        Button& loadGame =
            SkinnedButton(root, prefix + "LoadGame", "menu_load_game", "LoadGameClick", size, 36);
        PlaceTopLeft(loadGame, 220, 384);
        loadGame.onClick.AddListener([] {
            if (SelectGame* select = engine::Needed(SelectGame::instance)) select->LoadGameClick();
        });
        newObj = newGame.gameObject().id();
        loadObj = loadGame.gameObject().id();
        newGame.gameObject().SetActive(shown);
        loadGame.gameObject().SetActive(shown);
        return &loadGame;
    };
    // A player who has started a game sees the normal pair; the menu switches
    // to the first-run pair itself on a first run.
    // The first-run Load game is only ever seen greyed out: it wears the
    // disabled skin as it is, with a label that stays legible on it.
    Button* firstLoad = pair("First", menu.firstNewGameObj, menu.firstLoadGameObj, false);
    firstLoad->gameObject().GetComponent<Image>()->sprite = "ui/button_disabled";
    firstLoad->colors.disabledColor = kWhite;
    firstLoad->gameObject().GetComponentInChildren<Text>(true)->color = kDisabledInk;
    pair("", menu.newGameObj, menu.loadGameObj, true);
}

void Settings(Transform& root, SelectGame& menu) {
    Image& panel = SlicedPanel(CreateImage(root, "SettingsPanel", {kPanelW, kPanelH}, kWhite));
    PlaceTopLeft(panel, kPanelX, kPanelY);
    Transform& p = panel.transform();
    Text& header =
        Label(p, "Header", "menu_settings", 34, {kPanelW, 60}, Text::Align::MiddleCenter, kGold);
    header.bold = true;
    PlaceTopLeft(header, 0, 10);

    BuildSettingsRows(p, menu, kSettingsLayout);
    menu.analyticsTgl = settings_rows::SwitchRow<SelectGame>(
        p, kSettingsLayout, 7, "analytics", "menu_analytics", "AnalyticsToggleClick",
        menu.analytics_bg, &SelectGame::AnalyticsToggleClick);

    // The keyboard's keys and the player's record, each on a panel of its own.
    constexpr float kHalf = (kPanelW - 56 - 12) / 2;
    Button& keys =
        SkinnedButton(p, "ControlsButton", "menu_controls", "OpenControlsClick", {kHalf, 48}, 22);
    PlaceTopLeft(keys, 28, settings_rows::RowTop(kSettingsLayout, 8) + 4);
    keys.onClick.AddListener([] {
        if (ControlsPanel* c = engine::Needed(ControlsPanel::instance)) c->OpenControlsClick();
    });
    Button& record = SkinnedButton(p, "StatisticsButton", "menu_statistics", "OpenStatisticsClick",
                                   {kHalf, 48}, 22);
    PlaceTopLeft(record, 28 + kHalf + 12, settings_rows::RowTop(kSettingsLayout, 8) + 4);
    record.onClick.AddListener([] {
        if (PlayerStatistics* s = engine::Needed(PlayerStatistics::instance))
            s->OpenStatisticsClick();
    });
}

void Links(Transform& root) {
    struct Link {
        const char* name;
        const char* term;
        const char* handler;
        void (SelectGame::*open)();
    };
    const std::array<Link, 3> links{
        {{"Studio", "menu_studio", "StudioLink", &SelectGame::StudioLink},
         {"Design", "menu_designer", "DesignLink", &SelectGame::DesignLink},
         {"Promotion", "menu_more_games", "PromotionLink", &SelectGame::PromotionLink}}};
    for (std::size_t i = 0; i < links.size(); ++i) {
        Button& b = SkinnedButton(root, links[i].name, links[i].term, links[i].handler,
                                  {kRowButtonW, 48}, 20);
        PlaceTopLeft(b, kPanelX + (kRowButtonW + kRowButtonGap) * static_cast<float>(i),
                     kPanelY + kPanelH);
        b.onClick.AddListener([open = links[i].open] {
            if (SelectGame* select = engine::Needed(SelectGame::instance)) (select->*open)();
        });
    }
}

void Languages(Transform& root, ChangeLanguage& language) {
    struct Choice {
        const char* name;
        const char* term;
        const char* handler;
        void (ChangeLanguage::*apply)();
    };
    const std::array<Choice, 3> choices{
        {{"English", "language_english", "SetEnglish", &ChangeLanguage::SetEnglish},
         {"Italian", "language_italian", "SetItali", &ChangeLanguage::SetItali},
         {"Spanish", "language_spanish", "SetSpanish", &ChangeLanguage::SetSpanish}}};
    const ComponentRef<ChangeLanguage> ref(language);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        Button& b = SkinnedButton(root, choices[i].name, choices[i].term, choices[i].handler,
                                  {kRowButtonW, 48}, 22);
        PlaceTopLeft(b, kPanelX + (kRowButtonW + kRowButtonGap) * static_cast<float>(i), 28);
        b.onClick.AddListener([ref, apply = choices[i].apply] {
            if (ChangeLanguage* c = ref.get()) (c->*apply)();
        });
    }
}

// A pop-up over a dimmed screen that takes every press, hidden.
GameObject& Overlay(Transform& parent, const std::string& name, Vec2 box) {
    Image& dim = CreateImage(parent, name, {0, 0}, {0, 0, 0, 0.72f});
    RectOf(dim.gameObject())->StretchToParent();
    SlicedPanel(CreateImage(dim.transform(), "Panel", box, kWhite));
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

void LoadingOverlay(Transform& parent, MenuScreen& out) {
    GameObject& loading = Overlay(parent, "LoadingObj", {620, 240});
    Transform& panel = *loading.transform().GetChild(0);
    Text& title =
        Label(panel, "Loading", "loading", 44, {620, 80}, Text::Align::MiddleCenter, kGold);
    title.bold = true;
    PlaceTopLeft(title, 0, 24);
    Text& tip = Label(panel, "Tip", "", 24, {540, 100}, Text::Align::UpperCenter, kInk);
    PlaceTopLeft(tip, 40, 116);
    LoadingTips& tips = loading.AddComponent<LoadingTips>();
    tips.tipTxt = tip.gameObject().GetComponent<LocalizedText>();
    out.loadingObj = &loading;

    GameObject& language = Overlay(parent, "LanguageLoadingObj", {420, 140});
    Text& wait = Label(*language.transform().GetChild(0), "Loading", "loading", 40, {420, 140},
                       Text::Align::MiddleCenter, kGold);
    wait.bold = true;
    PlaceTopLeft(wait, 0, 0);
    out.languageLoadingObj = &language;
}

// New game over a saved game asks first: the saved game would be replaced.
void NewGameConfirm(Transform& parent, SelectGame& menu) {
    GameObject& confirm = Overlay(parent, "NewGameConfirmObj", {700, 320});
    Transform& panel = *confirm.transform().GetChild(0);
    Text& title =
        Label(panel, "Title", "menu_new_game", 40, {640, 64}, Text::Align::MiddleCenter, kGold);
    title.bold = true;
    PlaceTopLeft(title, 30, 24);
    Text& message = Label(panel, "Message", "menu_new_game_confirm", 26, {620, 100},
                          Text::Align::MiddleCenter, kInk);
    PlaceTopLeft(message, 40, 96);
    Button& yes =
        SkinnedButton(panel, "Yes", "menu_new_game_yes", "NewGameConfirmClick", {280, 72}, 28);
    PlaceTopLeft(yes, 50, 218);
    yes.onClick.AddListener([] {
        if (SelectGame* select = engine::Needed(SelectGame::instance))
            select->NewGameConfirmClick();
    });
    Button& no =
        SkinnedButton(panel, "No", "menu_new_game_no", "NewGameCancelClick", {280, 72}, 28);
    PlaceTopLeft(no, 370, 218);
    no.onClick.AddListener([] {
        if (SelectGame* select = engine::Needed(SelectGame::instance)) select->NewGameCancelClick();
    });
    menu.newGameConfirmObj = confirm.id();
}

}  // namespace

MenuScreen BuildMenuScreen(engine::Scene& scene, const OutsideLinks& links) {
    MenuScreen out;
    // On a narrower screen (4:3) the band keeps its width and the sky and the
    // earth fill above and below it.
    out.canvas = &skin::ScreenCanvas(scene, "MenuCanvas", MenuScreen::kMenuSortingOrder);
    // The whole menu, sky and all, goes when a game starts: the sky must not
    // stay over the mine.
    GameObject& main = CreateGroup(out.canvas->transform(), "MainMenu", {0, 0});
    RectOf(main)->StretchToParent();
    out.mainPanelObj = &main;
    Sky(main.transform());
    GameObject& band = CreateGroup(main.transform(), "MenuBand", kReference);
    out.band = &band;
    Transform& root = band.transform();

    out.overlayCanvas =
        &skin::ScreenCanvas(scene, "MenuOverlayCanvas", MenuScreen::kOverlaySortingOrder);
    LoadingOverlay(out.overlayCanvas->transform(), out);

    // The menu component waits, switched off, until every element it refers to exists.
    GameObject& menuObject = scene.CreateObject("SelectGame", &root);
    menuObject.SetActive(false);
    SelectGame& menu = menuObject.AddComponent<SelectGame>();
    menu.links = links;
    menu.mainPanelObj = main.id();
    menu.loadingObj = out.loadingObj->id();

    ChangeLanguage& language =
        scene.CreateObject("ChangeLanguage", &root).AddComponent<ChangeLanguage>();
    language.loadingObj = out.languageLoadingObj->id();

    Backdrop(root);
    GameButtons(root, menu);
    Settings(root, menu);
    Links(root);
    Languages(root, language);
    NewGameConfirm(out.overlayCanvas->transform(), menu);

    out.selectGame = &menu;
    out.changeLanguage = &language;
    menuObject.SetActive(true);
    return out;
}
