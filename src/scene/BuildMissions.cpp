/*
 * Builds the mission board, the banner for a completed mission, the daily reward calendar and the
 * achievements screen, and loads the configs behind them. Each builder creates its widgets, then
 * stores their ids in the component that drives them (MissionManage, DailyRewardmanage or
 * AchievementsScreen), which finds them again through the scene. LoadMissionAssets has to fill
 * GameAssets before BuildMissions runs, and the HUD canvas and station panels must exist by then.
 * Buttons look up the component's instance when clicked. The dump fields read the same instances
 * and fall back to empty values when one is absent.
 */
#include "scene/BuildMissions.h"

#include <nlohmann/json.hpp>
#include <string>

#include "economy/DailyRewardConfig.h"
#include "economy/DailyRewardmanage.h"
#include "economy/StationsScreen.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "frontend/DynamicScrollView.h"
#include "frontend/UiSkin.h"
#include "hud/GuiManage.h"
#include "hud/HudScreen.h"
#include "missions/AchievementsScreen.h"
#include "missions/MissionConfig.h"
#include "missions/MissionManage.h"
#include "missions/MissionObjEnable.h"
#include "scene/GameScene.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace engine::ui;
using namespace skin;

constexpr const char* kEntryTemplate = "missionEntry";
// Seven whole entries fit the board's 470-unit list (7 x 60 = 420); the rest are reached by
// scrolling. The positions in RegisterEntry are worked out for this height, so a change here means
// moving them too.
constexpr Vec2 kEntrySize{536, 56};
constexpr float kEntryGap = 4;  // an entry and its gap take 60 units of the list
const engine::Color kRowColor{0.16f, 0.17f, 0.22f, 0.92f};
const engine::Color kRowSelected{1.f, 0.80f, 0.28f, 0.28f};
const engine::Color kTrack{0.10f, 0.10f, 0.13f, 1};

// Puts anchors and pivot at the middle, so x and y are the distance from the parent's centre to
// the object's own centre and 0, 0 centres it. The object must already have a RectTransform, as
// the pointer is used unchecked.
RectTransform& Centre(GameObject& g, float x, float y) {
    RectTransform* rt = RectOf(g);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {x, y};
    return *rt;
}

// A progress bar: a dark track and a gold fill filled from the left.
Image& ProgressBar(Transform& parent, const std::string& name, Vec2 size) {
    // The fill is 6 units smaller than the track each way and set 3 in from its corner, leaving an
    // even dark rim: a 60 x 14 bar has a 54 x 8 fill. What comes back is the fill, whose amount
    // the callers' components drive, so placing the whole bar means moving its parent, the track.
    Image& track = CreateImage(parent, name + "Track", size, kTrack);
    track.raycastTarget = false;
    Image& fill = CreateImage(track.transform(), name, {size.x - 6, size.y - 6}, kGold);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillOrigin = 0;
    fill.raycastTarget = false;
    fill.setFillAmount(0);
    PlaceTopLeft(fill, 3, 3);
    return fill;
}

// Stops a text from catching the pointer, so that a click on it reaches what lies beneath, such as
// an entry's toggle. Returning the same text lets the call wrap a creation or a placement.
Text& Quiet(Text& t) {
    t.raycastTarget = false;
    return t;
}

// [SECTION] the mission board

// One entry: a toggle over the whole row (its first child), the title, the
// reward, a small progress bar and the complete mark.
void RegisterEntry(engine::Scene& scene) {
    // Only the recipe is stored here; the lambda runs for each entry spawned under the name
    // kEntryTemplate. It captures nothing, so every row starts blank, and its texts and fill are
    // left for MissionObjEnable to reach by id.
    scene.prefabs().Register(
        kEntryTemplate, [](engine::Scene& s, Transform* parent) -> GameObject& {
            GameObject& row = CreateUiObject(s, kEntryTemplate, parent, kEntrySize);
            // Created before the texts and pictures, so it lies behind them as the row's first
            // child while still covering the full row for clicks.
            GameObject& button = CreateGroup(row.transform(), "entryToggle", kEntrySize);
            RectOf(button)->StretchToParent();
            auto& toggle = button.AddComponent<Toggle>();
            Image& background =
                CreateImage(button.transform(), "background", kEntrySize, kRowColor);
            RectOf(background.gameObject())->StretchToParent();
            Image& selected =
                CreateImage(background.transform(), "selected", kEntrySize, kRowSelected);
            RectOf(selected.gameObject())->StretchToParent();
            selected.raycastTarget = false;
            // The background answers the pointer and the gold tint shows the on state. The tint is
            // a child of the background and ignores the pointer, so it cannot block the toggle.
            toggle.targetGraphic = &background;
            toggle.graphic = &selected;
            // Starts the row unselected without raising onValueChanged, so building an entry never
            // counts as choosing it.
            toggle.SetIsOnWithoutNotify(false);

            Transform& r = row.transform();
            // A long title (Italian, Spanish) takes a second line rather
            // than run under the coin.
            Text& title = Quiet(Readout(r, "missionTitle", "", 21, {300, kEntrySize.y},
                                        Text::Align::MiddleLeft, kInk, true));
            PlaceTopLeft(title, 16, 0);
            Image& coin = Picture(r, "coin", "icon/coin", {24, 24});
            // The tops centre each piece in the 56-unit row: (56 - 24) / 2 = 16 for the coin, 21
            // for the 14-high bar and 12 for the 32-high check.
            PlaceTopLeft(coin, 322, 16);
            Text& reward = Quiet(Readout(r, "missionReward", "", 20, {110, kEntrySize.y},
                                         Text::Align::MiddleLeft, kGold, false));
            PlaceTopLeft(reward, 350, 0);
            Image& fill = ProgressBar(r, "missionFill", {60, 14});
            // ProgressBar returned the fill, so its parent is placed to move track and fill
            // together.
            PlaceTopLeft(fill.transform().parent()->gameObject(), 424, 21);
            Image& done = Picture(r, "completeMark", "icon/check", {32, 32});
            PlaceTopLeft(done, 494, 12);
            done.gameObject().SetActive(false);

            auto& entry = row.AddComponent<MissionObjEnable>();
            entry.missionTitle = title.gameObject().id();
            entry.missionRewardTxt = reward.gameObject().id();
            entry.missionFill = fill.gameObject().id();
            entry.completeMark = done.gameObject().id();
            // A toggle also reports being switched off, so the off case is ignored: otherwise the
            // row losing the selection would show its mission as well. The captured entry is a
            // component of this same row, which holds the toggle too, not a local that ends with
            // the lambda.
            toggle.onValueChanged.AddListener([&entry](bool on) {
                if (on) entry.ClickOnMission();
            });
            return row;
        });
}

// The list at the left, the chosen mission's details at the right, the
// achievements screen's button beneath them.
void BuildBoard(GameObject& holder, MissionManage& missions) {
    // The layout is two columns with a margin of 32 at both sides: the list spans 32 to 612, and
    // the details span 648 to 1128 of the panel's 1160.
    Image& panel =
        SlicedPanel(CreateImage(holder.transform(), "missionBoard", {1160, 600}, kWhite));
    Centre(panel.gameObject(), 0, 0);
    Transform& p = panel.transform();
    Text& title = Label(p, "missionBoardTitle", "mission_board_title", 34, {700, 52},
                        Text::Align::MiddleLeft, kInk);
    title.bold = true;
    PlaceTopLeft(title, 32, 22);
    // The instance is looked up at the click rather than captured, so the button does nothing when
    // there is no GuiManage.
    CornerCloseButton(p, "close", "CloseStationPanel").onClick.AddListener([] {
        if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->CloseStationPanel();
    });

    ScrollRect& list = CreateScrollView(p, "missionList", {580, 470});
    PlaceTopLeft(list, 32, 96);
    RectTransform* content = list.content.get();
    // One fixed column stacks the entries downwards, and the grid sets their size and place, so
    // entries spawned into the content need no position of their own.
    auto& grid = content->gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = kEntrySize;
    grid.spacing = {0, kEntryGap};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    // The group sits on the content object itself, which is why misisonParent and missionTglGrp
    // below receive the same id.
    content->gameObject().AddComponent<ToggleGroup>();

    Text& name = Readout(p, "msnTitle", "", 30, {480, 48}, Text::Align::MiddleLeft, kGold, false);
    PlaceTopLeft(name, 648, 100);
    Text& detail = Readout(p, "msnDetail", "", 24, {480, 130}, Text::Align::UpperLeft, kInk);
    PlaceTopLeft(detail, 648, 160);
    Image& fill = ProgressBar(p, "msnFill", {480, 28});
    PlaceTopLeft(fill.transform().parent()->gameObject(), 648, 312);
    Text& progress =
        Readout(p, "msnPogress", "", 26, {480, 40}, Text::Align::MiddleLeft, kInk, false);
    PlaceTopLeft(progress, 648, 350);
    Button& achievements = SkinnedButton(p, "achievementsButton", "achievements_button",
                                         "AchievementsClick", {300, 68}, 26);
    PlaceTopLeft(achievements, 648, 506);
    achievements.onClick.AddListener([] {
        if (AchievementsScreen* a = engine::Needed(AchievementsScreen::instance))
            a->AchievementsClick();
    });

    // The manager gets the template's name and the ids of the widgets, never pointers. The detail
    // texts and the bar stay empty here, to be filled for the chosen mission.
    missions.missionSpawnObj = kEntryTemplate;
    missions.misisonParent = content->gameObject().id();
    missions.missionTglGrp = content->gameObject().id();
    missions.scrlBar = list.verticalScrollbar()->gameObject().id();
    missions.msnTitle = name.gameObject().id();
    missions.msnDetail = detail.gameObject().id();
    missions.msnFill = fill.gameObject().id();
    missions.msnPogress = progress.gameObject().id();
}

// The banner that announces a completed mission, waiting above the screen.
void BuildBanner(Transform& root, MissionManage& missions) {
    // Neither the banner nor its texts catch the pointer, so play goes on beneath it while it
    // shows. It is left active and is out of sight purely by its position, kBannerHiddenY.
    Image& banner = SlicedPanel(CreateImage(root, "missionPopup", {760, 170}, kWhite));
    banner.raycastTarget = false;
    Centre(banner.gameObject(), 0, MissionManage::kBannerHiddenY);
    Transform& b = banner.transform();
    Quiet(PlaceTopLeft(Label(b, "bannerCaption", "mission_complete_banner", 20, {500, 30},
                             Text::Align::MiddleLeft, kDimInk),
                       28, 14));
    Text& title =
        Quiet(Readout(b, "missionTitle", "", 30, {500, 44}, Text::Align::MiddleLeft, kGold, false));
    PlaceTopLeft(title, 28, 44);
    Text& reward = Quiet(
        Readout(b, "missionReward", "", 30, {200, 44}, Text::Align::MiddleRight, kGold, false));
    // The reward's right edge falls at 532 + 200 = 732, which leaves the same 28 units at the
    // right as the title has at the left.
    PlaceTopLeft(reward, 532, 44);
    Text& detail =
        Quiet(Readout(b, "missionDetail", "", 22, {704, 60}, Text::Align::UpperLeft, kInk));
    PlaceTopLeft(detail, 28, 96);
    missions.missionPopup = banner.gameObject().id();
    missions.missionTitle = title.gameObject().id();
    missions.missionReward = reward.gameObject().id();
    missions.missionDetail = detail.gameObject().id();
}

// [SECTION] the daily reward calendar

// Fifteen days in three rows of five, each with its coins and its stamp.
void BuildCalendar(engine::Scene& scene, Transform& root, int layer, const GameAssets& assets) {
    // The panel starts at its hidden height and is also switched off at the end of this function,
    // so it neither shows nor takes clicks until it is opened.
    Image& panel = SlicedPanel(CreateImage(root, "dailyRewardObj", {980, 620}, kWhite));
    Centre(panel.gameObject(), 0, DailyRewardmanage::kHiddenY);
    panel.transform().SetSiblingIndex(layer);
    Transform& p = panel.transform();
    Text& title =
        Label(p, "dailyTitle", "daily_title", 34, {700, 52}, Text::Align::MiddleLeft, kInk);
    title.bold = true;
    PlaceTopLeft(title, 32, 22);

    // The component lives on an object of its own, not on the panel, so it stays active while the
    // panel is hidden. That object is off during the build because the component would otherwise
    // wake with its lists still empty.
    GameObject& holder = scene.CreateObject("DailyRewardmanage");
    holder.SetActive(false);  // wakes below, with its days set
    auto& daily = holder.AddComponent<DailyRewardmanage>();
    daily.dailyCoinsValue = assets.dailyCoins.dailyCoinsValue;
    constexpr float kCellWidth = 170, kCellHeight = 130, kGap = 8;
    // i counts from 0 while the label shows i + 1. The remainder by 5 picks the column and the
    // quotient the row: day 8 has i = 7, so column 2 and row 1, giving x = 48 + 2 x 178 = 404 and
    // y = 92 + 138 = 230.
    for (int i = 0; i < DailyRewardmanage::kDays; ++i) {
        const std::string n = std::to_string(i + 1);
        Image& cell = CreateImage(p, "day" + n, {kCellWidth, kCellHeight}, kRowColor);
        PlaceTopLeft(cell, 48 + static_cast<float>(i % 5) * (kCellWidth + kGap),
                     92 + static_cast<float>(i / 5) * (kCellHeight + kGap));
        Transform& c = cell.transform();
        PlaceTopLeft(
            Label(c, "dayLabel", "daily_day", 20, {100, 30}, Text::Align::MiddleLeft, kDimInk), 12,
            8);
        PlaceTopLeft(
            Readout(c, "dayNumber", n, 20, {40, 30}, Text::Align::MiddleRight, kDimInk, false), 118,
            8);
        Text& coins =
            Readout(c, "coins", "", 28, {146, 40}, Text::Align::MiddleCenter, kGold, false);
        PlaceTopLeft(coins, 12, 40);
        // The stamp lands under the day's coins.
        Image& stamp = Picture(c, "stamp", "icon/check", {44, 44});
        PlaceTopLeft(stamp, 63, 82);
        stamp.gameObject().SetActive(false);
        // Both lists grow by one per day, in day order, so index i in each is day i + 1. The
        // stamps go in switched off.
        daily.DaysObj.push_back(stamp.gameObject().id());
        daily.rewadrAmountTxt.push_back(coins.gameObject().id());
    }
    Text& hint =
        Label(p, "dailyHint", "daily_hint", 20, {560, 60}, Text::Align::MiddleLeft, kDimInk);
    PlaceTopLeft(hint, 48, 520);
    Button& collect =
        SkinnedButton(p, "collectButton", "daily_collect", "GetReward", {260, 68}, 28);
    PlaceTopLeft(collect, 680, 518);
    collect.onClick.AddListener([] {
        if (DailyRewardmanage* d = engine::Needed(DailyRewardmanage::instance)) d->GetReward();
    });
    daily.dailyRewardObj = panel.gameObject().id();
    panel.gameObject().SetActive(false);
    // Must stay last: the component wakes here and needs the coin values, both lists and the
    // panel's id to be in place.
    holder.SetActive(true);
}

// [SECTION] the achievements screen

void BuildAchievements(engine::Scene& scene, Transform& root, int layer, const GameAssets& assets) {
    // Larger than the mission board it opens from, all of which it covers:
    // one close cross on screen, its own.
    Image& panel = SlicedPanel(CreateImage(root, "achievementsPanel", {1180, 660}, kWhite));
    Centre(panel.gameObject(), 0, 0);
    panel.transform().SetSiblingIndex(layer);
    Transform& p = panel.transform();
    Text& title = Label(p, "achievementsTitle", "achievements_title", 34, {500, 52},
                        Text::Align::MiddleLeft, kInk);
    title.bold = true;
    PlaceTopLeft(title, 32, 22);
    Text& count =
        Readout(p, "unlockedCount", "", 22, {300, 40}, Text::Align::MiddleLeft, kGold, false);
    PlaceTopLeft(count, 32, 78);
    PlaceTopLeft(Label(p, "richestLabel", "leaderboard_richest", 22, {240, 40},
                       Text::Align::MiddleRight, kDimInk),
                 480, 78);
    Text& score =
        Readout(p, "richestScore", "", 22, {220, 40}, Text::Align::MiddleLeft, kGold, false);
    PlaceTopLeft(score, 736, 78);

    // Kept apart from the panel, so that hiding the panel does not switch the component off and
    // the board's button can still reach it.
    GameObject& holder = scene.CreateObject("AchievementsScreen");
    auto& screen = holder.AddComponent<AchievementsScreen>();
    CornerCloseButton(p, "close", "CloseAchievementsClick").onClick.AddListener([] {
        if (AchievementsScreen* a = engine::Needed(AchievementsScreen::instance))
            a->CloseAchievementsClick();
    });

    ScrollRect& list = CreateScrollView(p, "achievementList", {1116, 516});
    PlaceTopLeft(list, 32, 124);
    RectTransform* content = list.content.get();
    auto& grid = content->gameObject().AddComponent<GridLayoutGroup>();
    // Two columns take 540 + 8 + 540 = 1088 of the list's 1116 units, which leaves 28 at the side.
    // A line and its gap are 50 high, so ten full rows, or twenty achievements, show at once.
    grid.cellSize = {540, 44};
    grid.spacing = {8, 6};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    // The list grows a row at a time as the lines go in.
    auto& sizer = panel.gameObject().AddComponent<DynamicScrollView>();
    sizer.gridLayout = &grid;
    sizer.scrollContent = content;
    sizer.scrollRect = &list;
    sizer.setWidth = 0;  // the content spans the list's width
    // Clears the height before the loop, where SetContentHeight is called once for each line
    // added. The grid, content and list must be assigned before either call.
    sizer.ResetHeight();
    const auto& missions = assets.missions.missionObj;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        Image& line = CreateImage(content->transform(), "achievement" + std::to_string(i),
                                  grid.cellSize, kRowColor);
        Transform& l = line.transform();
        // missionName goes where the other labels take a text key such as daily_title, so it
        // serves as a key and not as finished wording.
        Text& title = Quiet(Label(l, "title", missions[i].missionName, 20, {360, 44},
                                  Text::Align::MiddleLeft, kInk));
        PlaceTopLeft(title, 12, 0);
        Text& status = Quiet(
            Readout(l, "status", "", 18, {150, 44}, Text::Align::MiddleRight, kDimInk, false));
        PlaceTopLeft(status, 378, 0);
        // Rows follow the order of the mission list, each tying an achievement's id to the two
        // texts of its line, with the status before the title.
        screen.rows.push_back(
            {missions[i].achievementID_android, status.gameObject().id(), title.gameObject().id()});
        sizer.SetContentHeight();
    }
    screen.panel = panel.gameObject().id();
    screen.scoreTxt = score.gameObject().id();
    screen.countTxt = count.gameObject().id();
    panel.gameObject().SetActive(false);
}

}  // namespace

// Reads both configs and stops at the first that fails, returning false with error passed on to
// the loader. assets.services must be loaded beforehand, since the mission loader takes it. A
// failure in the daily config leaves the new missions already stored in assets, so on false the
// assets count as half filled.
bool LoadMissionAssets(const std::filesystem::path& configDir, GameAssets& assets,
                       std::string* error) {
    auto missions =
        MissionConfig::Load(configDir / MissionConfig::kFileName, assets.services, error);
    if (!missions) return false;
    assets.missions = std::move(*missions);
    auto daily = DailyRewardConfig::Load(configDir / DailyRewardConfig::kFileName, error);
    if (!daily) return false;
    assets.dailyCoins = std::move(*daily);
    return true;
}

void BuildMissions(engine::Scene& scene, const GameAssets& assets, const HudScreen& hud,
                   const StationsScreen& stations) {
    // The manager works on its own copy of the missions, so progress made in play leaves the
    // loaded assets untouched. missionData gets one zero per mission and shares its index with
    // missionObj.
    auto& missions = scene.CreateObject("MissionManage").AddComponent<MissionManage>();
    missions.missionObj = assets.missions.missionObj;
    missions.missionData.assign(missions.missionObj.size(), 0);

    RegisterEntry(scene);
    BuildBoard(*stations.missionPanel, missions);
    Transform& root = hud.canvas->transform();
    // Over the playing screen and the station panels, under the pause menu
    // and the saving overlay.
    const int layer = stations.playerPanel->transform().GetSiblingIndex() + 1;
    BuildAchievements(scene, root, layer, assets);
    BuildCalendar(scene, root, layer, assets);
    BuildBanner(root, missions);
}

void AddMissionDumpFields(engine::ScriptRunner& script) {
    // Without a manager this gives an empty array, so a script can read the field at any time.
    script.AddDumpField("missions", [] {
        nlohmann::json out = nlohmann::json::array();
        if (const MissionManage* m = engine::Needed(MissionManage::instance)) {
            for (const Missions& mission : m->missionObj) {
                out.push_back({{"name", mission.missionName},
                               {"collect", mission.collect},
                               {"total", mission.total},
                               {"reward", mission.reward},
                               {"complete", mission.isComplete}});
            }
        }
        return out;
    });
    script.AddDumpField("missionData", [] {
        const MissionManage* m = engine::Needed(MissionManage::instance);
        return m ? nlohmann::json(m->missionData) : nlohmann::json::array();
    });
    script.AddDumpField("achievement", [] {
        const MissionManage* m = engine::Needed(MissionManage::instance);
        return m ? m->achieveCompleteID : std::string();
    });
    // Judged by the entry list, not by a flag: activeInHierarchy is false as soon as the list or
    // anything above it is switched off, so closing the station panel counts as hidden. A missing
    // manager or list also reads false.
    script.AddDumpField("missionBoard", [] {
        const MissionManage* m = engine::Needed(MissionManage::instance);
        const GameObject* list = m ? m->scene().Find(m->misisonParent) : nullptr;
        return list != nullptr && list->activeInHierarchy();
    });
    script.AddDumpField("achievementsScreen", [] {
        const AchievementsScreen* a = engine::Needed(AchievementsScreen::instance);
        const GameObject* panel = a ? a->scene().Find(a->panel) : nullptr;
        return panel != nullptr && panel->activeInHierarchy();
    });
    script.AddDumpField("dailyReward", [] {
        nlohmann::json out = nlohmann::json::object();
        if (const DailyRewardmanage* d = engine::Needed(DailyRewardmanage::instance)) {
            const GameObject* panel = d->scene().Find(d->dailyRewardObj);
            const RectTransform* rt = panel ? RectOf(*panel) : nullptr;
            out["day"] = d->rewardDay;
            out["waiting"] = d->isGetreward;
            // The height must equal kShownY exactly, so a panel that is active but still on its
            // way in or out reads as not shown. With no DailyRewardmanage the object stays empty,
            // without these keys.
            out["shown"] = panel && panel->activeInHierarchy() && rt &&
                           rt->anchoredPosition.y == DailyRewardmanage::kShownY;
        }
        return out;
    });
}
