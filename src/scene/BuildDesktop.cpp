/*
 * Builds three dialogs on one canvas of their own: the key bindings, the statistics and the
 * question before leaving a game. Each is a hidden screen with a separate owner object, whose
 * component keeps the ids of the dialog and of the texts it has to write, and whose buttons find
 * that component through its static instance when pressed. Once the three exist, a pass over the
 * game's pop-ups, station panels and loading screens adds a ModalPanel to each, the new dialogs
 * included. That pass reads ids the other screens have already stored, so it has to run last. The
 * remaining functions report the open dialogs, the record, the focus and the keys to the script
 * runner's dump.
 */
#include "scene/BuildDesktop.h"

#include <array>
#include <string>

#include "account/GamePlayLogin.h"
#include "ads/HouseAdvertisement.h"
#include "economy/DailyRewardmanage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/input/Input.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frontend/ControlsPanel.h"
#include "frontend/MenuScreen.h"
#include "frontend/ModalPanel.h"
#include "frontend/PlayerStatistics.h"
#include "frontend/UiSkin.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "hud/LeaveGamePrompt.h"
#include "missions/AchievementsScreen.h"
#include "world/NewGridSpawner.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace engine::ui;
using namespace skin;

// Over the pop-ups (30) and the account pages (35), under the loading
// overlay (40): the panels open from the pause menu and the main menu.
constexpr int kDesktopSortingOrder = 36;
const engine::Color kDim{0, 0, 0, 0.7f};
const engine::Color kRowColor{0.16f, 0.17f, 0.22f, 0.92f};

// [SECTION] layout helpers

// A dimmed screen that takes every press, with the skin's panel of `box` in
// its middle and a title along its top; hidden.
struct Dialog {
    // The dimming image itself; switching this object on or off shows or hides the whole dialog,
    // so its id is what the owners store.
    GameObject* root;
    // The parent for the dialog's contents, which the builders below place from its top left
    // corner.
    Transform* box;
};

// The dimming image is created with no size because stretching it to the parent provides one. The
// title is 140 narrower than the box and starts at 70, which leaves 70 free on both sides: in the
// 1160 wide controls box it runs from 70 to 1090, clear of the corner.
Dialog MakeDialog(Transform& parent, const std::string& name, Vec2 box, const std::string& title) {
    Image& dim = CreateImage(parent, name, {0, 0}, kDim);
    RectOf(dim.gameObject())->StretchToParent();
    Image& panel = SlicedPanel(CreateImage(dim.transform(), "Panel", box, kWhite));
    Text& t = Label(panel.transform(), "Title", title, 36, {box.x - 140, 60},
                    Text::Align::MiddleCenter, kGold);
    t.bold = true;
    PlaceTopLeft(t, 70, 18);
    dim.gameObject().SetActive(false);
    return {&dim.gameObject(), &panel.transform()};
}

// `handler` is only the name the button carries; the press itself goes through the member pointer
// `click`. The two are passed separately, so a renamed method needs its handler string changed by
// hand.
template <class Owner>
Button& OwnerButton(Transform& parent, const std::string& name, const std::string& term,
                    const std::string& handler, Vec2 size, int fontSize, void (Owner::*click)()) {
    Button& b = SkinnedButton(parent, name, term, handler, size, fontSize);
    // The listener captures the member pointer and no object. The owner is looked up at each
    // press, and with no instance the press does nothing.
    b.onClick.AddListener([click] {
        if (Owner* owner = engine::Needed(Owner::instance)) (owner->*click)();
    });
    return b;
}

// [SECTION] the controls panel

// Each action's row: its name in the game's words, and its two keys.
struct KeyRow {
    engine::Action action;
    // The term for the row's label. The keys are not stored here: KeyRows makes empty buttons and
    // the panel writes the keys into them.
    const char* term;
};
// Table order is the order on screen, top to bottom. Six rows from y 116 end at 116 + 5 * 56 + 50
// = 446, just above the reset button at 470; another row here would run into it.
constexpr std::array<KeyRow, 6> kDrivingRows{{{engine::Action::Up, "controls_up"},
                                              {engine::Action::Down, "controls_down"},
                                              {engine::Action::Left, "controls_left"},
                                              {engine::Action::Right, "controls_right"},
                                              {engine::Action::Back, "controls_back"},
                                              {engine::Action::Confirm, "controls_confirm"}}};
// Seven rows end at 116 + 6 * 56 + 50 = 502 in a box 600 high.
constexpr std::array<KeyRow, 7> kItemRows{{{engine::Action::Item1, "item_name_pulse"},
                                           {engine::Action::Item2, "item_name_repair"},
                                           {engine::Action::Item3, "item_name_fuelpack"},
                                           {engine::Action::Item4, "item_name_speed"},
                                           {engine::Action::Item5, "item_name_teleport"},
                                           {engine::Action::Item6, "item_name_seminuke"},
                                           {engine::Action::Item7, "item_name_bignuke"}}};

// The step is the row's height plus a gap of 6. With a width of 540, the columns at x 30 and 590
// cover 30 to 570 and 590 to 1130, which fills the 1160 wide box with margins of 30.
constexpr float kKeyRowW = 540, kKeyRowH = 50, kKeyRowStep = 56, kKeyW = 172;

// Builds one column of rows and records each key button's text in `controls.keyTxt`. It is called
// once per table, and both calls have to come before the panel's owner is switched on.
void KeyRows(Transform& box, ControlsPanel& controls, float x, float y, const KeyRow* rows,
             std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const KeyRow& r = rows[i];
        const std::string name(engine::ActionName(r.action));
        Image& row = CreateImage(box, name + "Row", {kKeyRowW, kKeyRowH}, kRowColor);
        // The row is only a background, so it takes no presses of its own.
        row.raycastTarget = false;
        PlaceTopLeft(row, x, y + kKeyRowStep * static_cast<float>(i));
        Text& label = Label(row.transform(), "Label", r.term, 20, {kKeyRowW - 2 * kKeyW - 20, 50},
                            Text::Align::MiddleLeft, kInk);
        PlaceTopLeft(label, 12, 0);
        for (int k = 0; k < engine::kKeysPerAction; ++k) {
            // The action's name and the key's slot make each button's handler name distinct, so a
            // single key button can be addressed by name. The listener below does not parse it; it
            // passes the action and slot directly.
            const std::string handler = "BindKeyClick_" + name + "_" + std::to_string(k);
            Button& key = SkinnedButton(row.transform(), "key" + std::to_string(k), "", handler,
                                        {kKeyW - 8, 42}, 20);
            // Keys are set from the row's right end: slot 0 at 540 - 344 - 4 = 192 and slot 1 at
            // 364, each 164 wide. The label ends at 188, just before the first. The literal 2 here
            // and in the label's width counts the key buttons, so it has to change together with
            // kKeysPerAction.
            PlaceTopLeft(key, kKeyRowW - kKeyW * static_cast<float>(2 - k) - 4, 4);
            // Copied to a local so that the listener can hold the action by value.
            const engine::Action action = r.action;
            key.onClick.AddListener([action, k] {
                if (ControlsPanel* c = engine::Needed(ControlsPanel::instance))
                    c->BindKeyClick(action, k);
            });
            // The label shows the key itself, written by the panel.
            Text* text = key.gameObject().GetComponentInChildren<Text>(true);
            // Smaller than the 20 the button was made with and kept on one line, to give longer
            // key names room in a button 164 wide.
            text->fontSize = 17;
            text->wrap = false;
            // Switched off so that the localized term does not compete with the panel for this
            // text.
            if (auto* term = text->gameObject().GetComponent<LocalizedText>())
                term->setEnabled(false);
            // Indexed by the action's enum value and then the slot, not by the row's place in its
            // table, so the tables can be reordered freely. An action in neither table keeps an
            // unset id.
            controls.keyTxt[static_cast<std::size_t>(r.action)][static_cast<std::size_t>(k)] =
                text->gameObject().id();
        }
    }
}

// Local to this file and told apart by its parameters from the BuildControls that takes a
// HudScreen, which builds the on-screen direction controls.
void BuildControls(engine::Scene& scene, Transform& canvas) {
    GameObject& owner = scene.CreateObject("ControlsPanel", &canvas);
    owner.SetActive(false);  // wakes once its texts exist
    // The component sits on its own object and not inside the dialog, so hiding the dialog does
    // not switch the component off.
    ControlsPanel& controls = owner.AddComponent<ControlsPanel>();
    const Dialog d = MakeDialog(canvas, "controlsPanel", {1160, 600}, "controls_title");
    Text& hint =
        Label(*d.box, "Hint", "controls_hint", 20, {1080, 30}, Text::Align::MiddleCenter, kDimInk);
    PlaceTopLeft(hint, 40, 74);
    KeyRows(*d.box, controls, 30, 116, kDrivingRows.data(), kDrivingRows.size());
    KeyRows(*d.box, controls, 590, 116, kItemRows.data(), kItemRows.size());
    PlaceTopLeft(
        OwnerButton<ControlsPanel>(*d.box, "resetButton", "controls_reset", "ResetKeysClick",
                                   {300, 64}, 24, &ControlsPanel::ResetKeysClick),
        30, 470);
    CornerCloseButton(*d.box, "close", "CloseControlsClick").onClick.AddListener([] {
        if (ControlsPanel* c = engine::Needed(ControlsPanel::instance)) c->CloseControlsClick();
    });
    // Has to be set before the owner is switched on in the next step, like the key texts above.
    controls.controlsPanel = d.root->id();
    owner.SetActive(true);
}

// [SECTION] the statistics panel

void BuildStatistics(engine::Scene& scene, Transform& canvas) {
    GameObject& owner = scene.CreateObject("PlayerStatistics", &canvas);
    // Kept off until the value texts and the panel's id are filled in, the same order as for the
    // controls panel.
    owner.SetActive(false);
    PlayerStatistics& stats = owner.AddComponent<PlayerStatistics>();
    const Dialog d = MakeDialog(canvas, "statisticsPanel", {720, 520}, "stats_title");
    struct Line {
        const char* term;
        // A pointer to the field of PlayerStatistics that receives the id of this line's value
        // text, so one loop can fill five different fields.
        engine::ObjectId PlayerStatistics::*value;
    } const lines[] = {{"stats_depth", &PlayerStatistics::depthTxt},
                       {"stats_tiles", &PlayerStatistics::tilesTxt},
                       {"stats_ore", &PlayerStatistics::oreTxt},
                       {"stats_coins", &PlayerStatistics::coinsTxt},
                       {"stats_time", &PlayerStatistics::timeTxt}};
    // Five rows, 66 apart and 58 high, start at 100, 166, 232, 298 and 364. The last ends at 422,
    // above the back button at 436; a sixth would overlap it.
    float y = 100;
    for (const Line& l : lines) {
        Image& row = CreateImage(*d.box, std::string(l.term) + "Row", {640, 58}, kRowColor);
        row.raycastTarget = false;
        PlaceTopLeft(row, 40, y);
        PlaceTopLeft(
            Label(row.transform(), "Label", l.term, 24, {380, 58}, Text::Align::MiddleLeft, kInk),
            18, 0);
        Text& value =
            Readout(row.transform(), "Value", "", 26, {230, 58}, Text::Align::MiddleRight, kGold);
        PlaceTopLeft(value, 392, 0);
        // Reads as `stats.*(l.value)`: the member pointer is taken from the line first and then
        // applied to the component.
        stats.*l.value = value.gameObject().id();
        y += 66;
    }
    PlaceTopLeft(
        OwnerButton<PlayerStatistics>(*d.box, "backButton", "stats_back", "CloseStatisticsClick",
                                      {260, 64}, 26, &PlayerStatistics::CloseStatisticsClick),
        230, 436);
    stats.statisticsPanel = d.root->id();
    owner.SetActive(true);
}

// [SECTION] the question before leaving a game

void BuildLeavePrompt(engine::Scene& scene, Transform& canvas) {
    GameObject& owner = scene.CreateObject("LeaveGamePrompt", &canvas);
    // Unlike the two panels above, this owner is active from the start, so the component exists on
    // a live object before `promptObj` is filled at the end.
    LeaveGamePrompt& prompt = owner.AddComponent<LeaveGamePrompt>();
    const Dialog d = MakeDialog(canvas, "leavePrompt", {820, 340}, "leave_title");
    Text& message =
        Label(*d.box, "Message", "leave_message", 26, {740, 96}, Text::Align::MiddleCenter, kInk);
    PlaceTopLeft(message, 40, 90);
    const struct {
        const char* name;
        const char* term;
        const char* handler;
        void (LeaveGamePrompt::*click)();
    } buttons[] = {
        {"saveButton", "leave_save", "SaveAndLeaveClick", &LeaveGamePrompt::SaveAndLeaveClick},
        {"dontSaveButton", "leave_dont_save", "LeaveWithoutSavingClick",
         &LeaveGamePrompt::LeaveWithoutSavingClick},
        {"cancelButton", "leave_cancel", "CancelLeaveClick", &LeaveGamePrompt::CancelLeaveClick}};
    // Three buttons 236 wide at x 40, 292 and 544 leave gaps of 16 and end at 780, which keeps the
    // margin of 40 in the 820 wide box.
    float x = 40;
    for (const auto& b : buttons) {
        PlaceTopLeft(
            OwnerButton<LeaveGamePrompt>(*d.box, b.name, b.term, b.handler, {236, 72}, 24, b.click),
            x, 230);
        x += 252;
    }
    prompt.promptObj = d.root->id();
}

// [SECTION] the panels that hold the player's attention

ModalPanel* Mark(engine::Scene& scene, engine::ObjectId panel, const std::string& backHandler) {
    GameObject* g = panel.valid() ? scene.Find(panel) : nullptr;
    if (!g) {
        engine::log::Error("no panel to hold the driving keys behind (" + backHandler + ")");
        return nullptr;
    }
    ModalPanel& m = g->AddComponent<ModalPanel>();
    m.backHandler = backHandler;
    return &m;
}

// For panels that are put away by moving them: `rest` is the place where the panel waits, recorded
// beside the handler. If Mark found no panel there is nothing to set.
void MarkSliding(engine::Scene& scene, engine::ObjectId panel, const std::string& backHandler,
                 Vec2 rest) {
    if (ModalPanel* m = Mark(scene, panel, backHandler)) m->restPosition = rest;
}

// Works on ids, so every owner must have stored its panels' ids by now; an id assigned later gets
// no mark.
void MarkPanels(engine::Scene& scene, const MenuScreen& menu) {
    const GeneralMessagePopUp* popUps = engine::Needed(GeneralMessagePopUp::instance);
    const DailyRewardmanage* daily = engine::Needed(DailyRewardmanage::instance);
    const GuiManage* gui = engine::Needed(GuiManage::instance);
    const AchievementsScreen* achievements = engine::Needed(AchievementsScreen::instance);
    const NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance);
    const HouseAdvertisement* ads = engine::Needed(HouseAdvertisement::instance);
    const GamePlayLogin* login = engine::Needed(GamePlayLogin::instance);
    // All or nothing: if one of these seven owners is absent, no panel is marked, not even the
    // three dialogs built here.
    if (!popUps || !daily || !gui || !achievements || !grid || !ads || !login) return;
    const Vec2 hidden = GeneralMessagePopUp::kHiddenPosition;
    // An empty panel reference becomes a default id instead of being dereferenced, and Mark then
    // deals with it.
    const auto idOf = [](const GeneralMessagePopUp::Panel& p) {
        return p.get() ? p.get()->gameObject().id() : engine::ObjectId{};
    };
    MarkSliding(scene, idOf(popUps->generalMessageShowPopup), "GeneralPopUpBack", hidden);
    MarkSliding(scene, idOf(popUps->rewardMessageShowPopup), "RewardGeneralPopUpBack", hidden);
    MarkSliding(scene, idOf(popUps->watchAdShowPopup), "WatchAdPopUpBack", hidden);
    Mark(scene, popUps->tutPopupObj, "NextTutorial");
    // The calendar is closed by taking the day's coins.
    MarkSliding(scene, daily->dailyRewardObj, "GetReward", {0, DailyRewardmanage::kHiddenY});

    Mark(scene, gui->pausePopUp, "ResumeClick");
    Mark(scene, gui->fullMapObj, "CloseWholeMap");
    Mark(scene, gui->savingLoadObj, "");
    MarkSliding(scene, gui->osmiumTtlCollectPopUp, "BackOsmiumCompletedPopUp", hidden);
    // The station panels behind the visit buttons; the switcher's first
    // child is the empty place of no station.
    if (GameObject* switcher = scene.Find(gui->playerPanel)) {
        const auto& panels = switcher->transform().children();
        for (std::size_t i = 1; i < panels.size(); ++i) {
            GameObject& panel = panels[i]->gameObject();
            // The handler is chosen by the object's name, so renaming "stationBayPanel" where it
            // is built would silently give it the other station panels' handler.
            Mark(scene, panel.id(),
                 panel.name() == "stationBayPanel" ? "CloseUpgradePanel" : "CloseStationPanel");
        }
    }
    Mark(scene, achievements->panel, "CloseAchievementsClick");

    Mark(scene, grid->loadObjectForGamePlay, "");
    Mark(scene, grid->loadObjectForMessageGame, "");
    Mark(scene, grid->loadObjectForMenuPanel, "");  // the credits
    Mark(scene, grid->feedAndRatePopUp, "CloseRatePopUp");
    Mark(scene, ads->adPanel, "CloseAdClick");
    Mark(scene, login->LoginPanelObj, "GameCloseLoginClick");
    Mark(scene, login->noInternetPopUp, "GameCloseNoInternetClick");
    // The only use of `menu`; its `loadingObj` is dereferenced unchecked and must already be set.
    Mark(scene, menu.loadingObj->id(), "");

    // These three instances are read without a null check because BuildDesktop creates their
    // owners just before this call.
    Mark(scene, ControlsPanel::instance->controlsPanel, "CloseControlsClick");
    Mark(scene, PlayerStatistics::instance->statisticsPanel, "CloseStatisticsClick");
    Mark(scene, LeaveGamePrompt::instance->promptObj, "CancelLeaveClick");
}

// Asks for activity in the hierarchy, so a panel under a switched-off parent counts as closed, as
// does an id that finds nothing.
bool Active(engine::Scene& scene, engine::ObjectId id) {
    const GameObject* g = scene.Find(id);
    return g && g->activeInHierarchy();
}

}  // namespace

// The three builders come first because MarkPanels reads the panel ids they store.
void BuildDesktop(engine::Scene& scene, const MenuScreen& menu) {
    Canvas& canvas = skin::ScreenCanvas(scene, "DesktopCanvas", kDesktopSortingOrder);
    BuildControls(scene, canvas.transform());
    BuildStatistics(scene, canvas.transform());
    BuildLeavePrompt(scene, canvas.transform());
    MarkPanels(scene, menu);
}

void AddDesktopPanels(std::vector<std::string>& open) {
    // Drawn over every other panel of the game, so named first.
    std::vector<std::string> front;
    if (const LeaveGamePrompt* p = engine::Needed(LeaveGamePrompt::instance);
        p && Active(p->scene(), p->promptObj))
        front.push_back("leave");
    if (const ControlsPanel* c = engine::Needed(ControlsPanel::instance);
        c && Active(c->scene(), c->controlsPanel))
        front.push_back("controls");
    if (const PlayerStatistics* s = engine::Needed(PlayerStatistics::instance);
        s && Active(s->scene(), s->statisticsPanel))
        front.push_back("statistics");
    // Inserted as one block, which keeps the order of the checks above. With the leave question
    // and the statistics up, an `open` of {"a", "b"} becomes {"leave", "statistics", "a", "b"}.
    open.insert(open.begin(), front.begin(), front.end());
}

// Registers functions, not values: each looks up its source when it is called, so a dump shows the
// state of that moment.
void AddDesktopDumpFields(engine::ScriptRunner& script) {
    script.AddDumpField("statistics", [] {
        const PlayerStatistics* s = engine::Needed(PlayerStatistics::instance);
        // Wrapped in a json value because a lambda with a deduced return type needs the same type
        // from each return.
        if (!s) return nlohmann::json(nullptr);
        return nlohmann::json{{"deepestDepth", s->deepestDepth},
                              {"tilesDrilled", s->tilesDrilled},
                              {"oreSold", s->oreSold},
                              {"coinsEarned", s->coinsEarned},
                              {"secondsPlayed", s->secondsPlayed}};
    });
    script.AddDumpField("focus", [] {
        engine::ui::UiSystem* ui = engine::Needed(engine::ui::CurrentUi());
        const engine::ui::Selectable* focused = ui ? ui->keyFocus().Current() : nullptr;
        // Null both when there is no UI system and when nothing holds the focus.
        return focused ? nlohmann::json(focused->handler) : nlohmann::json(nullptr);
    });
    script.AddDumpField("keys", [] {
        // Starts as an explicit object, since a default json value would be null.
        nlohmann::json out = nlohmann::json::object();
        const engine::KeyMap& keys = engine::input().keys();
        // Casting the counter to Action relies on the enum's values running from 0 to kActionCount
        // - 1 without gaps; `keyTxt` is indexed by the same values.
        for (int a = 0; a < engine::kActionCount; ++a) {
            nlohmann::json names = nlohmann::json::array();
            // The labels keep the key map's slot order, so the first entry is the action's first
            // key.
            for (int code : keys[static_cast<std::size_t>(a)])
                names.push_back(ControlsPanel::KeyLabel(code));
            out[std::string(engine::ActionName(static_cast<engine::Action>(a)))] = names;
        }
        return out;
    });
}
