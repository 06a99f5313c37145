/*
 * Drives MissionManage along its whole path: a report code and value go into UpdateMission, which
 * changes the counters of matching missions; a counter that hits its target pays the reward,
 * reports an achievement and queues the mission for the banner. The fixture supplies current
 * prefs, texts and game services, plus scene objects handed over by id. Counting shows at once,
 * while the banner needs the scene clock to advance, which RunFor does. Loading saved counters and
 * filling the mission board are tested last.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/MoneyManage.h"
#include "engine/GameServices.h"
#include "engine/Localization.h"
#include "engine/PoFile.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "hud/GuiManage.h"
#include "missions/LeaderboardManage.h"
#include "missions/MissionManage.h"
#include "missions/MissionObjEnable.h"
#include "scene/GameStatics.h"

namespace {

using ::testing::_;
using K = Missions::missionType;

class MockGameServices : public engine::GameServices {
  public:
    MOCK_METHOD(void, Authenticate, (SignedIn done), (override));
    MOCK_METHOD(void, ReportProgress, (const std::string& id, double percent, Done done),
                (override));
    MOCK_METHOD(void, ReportScore, (const std::string& id, std::int64_t score, Done done),
                (override));
    MOCK_METHOD(void, ShowAchievementsUI, (), (override));
    MOCK_METHOD(void, ShowLeaderboardUI, (), (override));
};

// One name serves three purposes: "coal" gives the title's text term "coal", the detail's term
// "coal_detail" and the achievement id "ach-coal".
Missions Mission(K kind, int total, int reward = 0, std::string name = "m") {
    Missions m;
    m.missionIndex = kind;
    m.total = total;
    m.reward = reward;
    m.missionName = name;
    m.missionDetail = name + "_detail";
    m.achievementID_android = "ach-" + name;
    return m;
}

// A mission list with the money counter, the leaderboard adapter on a mock
// service (its reports recorded), the banner and its texts.
class MissionManageTest : public ::testing::Test {
  protected:
    MissionManageTest() {
        // The tests read static state such as MissionManage::isMissionShow and
        // MoneyManage::totalMoney(), which outlives a fixture. The reset runs here and again in
        // the destructor, so that one test's values do not reach the next.
        GameStatics::Reset();
        std::string error;
        // msgctxt is the term a mission carries and msgid the English text shown for it; msgstr
        // stays empty. The term "coal" is expected to show as "Coal Miner".
        const auto po = engine::PoFile::Parse(
            "msgctxt \"coal\"\nmsgid \"Coal Miner\"\nmsgstr \"\"\n\n"
            "msgctxt \"coal_detail\"\nmsgid \"Load coal.\"\nmsgstr \"\"\n\n"
            "msgctxt \"iron\"\nmsgid \"Iron Miner\"\nmsgstr \"\"\n\n"
            "msgctxt \"iron_detail\"\nmsgid \"Load iron.\"\nmsgstr \"\"\n\n"
            "msgctxt \"gold\"\nmsgid \"Gold Miner\"\nmsgstr \"\"\n\n"
            "msgctxt \"gold_detail\"\nmsgid \"Load gold.\"\nmsgstr \"\"\n",
            "en.po", &error);
        EXPECT_TRUE(po) << error;
        EXPECT_TRUE(texts_.AddLanguage("English", *po, "en.po", &error)) << error;
        // Records the id and drops the completion callback, so reports in these tests go
        // unanswered. As a default action on a NiceMock it needs no expectation, and tests that do
        // not look at the service can ignore it.
        ON_CALL(services_, ReportProgress(_, _, _))
            .WillByDefault(
                [this](const std::string& id, double, auto) { reported_.push_back(id); });
        scene_.CreateObject("GuiManage").AddComponent<GuiManage>();
        scene_.CreateObject("Leaderboard").AddComponent<LeaderboardManage>();
        missions_ = &scene_.CreateObject("MissionManage").AddComponent<MissionManage>();
        auto& canvas = engine::ui::CreateCanvas(scene_, "canvas", {1280, 720});
        banner_ =
            &engine::ui::CreateImage(canvas.transform(), "missionPopup", {700, 150}, {1, 1, 1, 1})
                 .gameObject();
        Rect(*banner_).anchoredPosition = {0, MissionManage::kBannerHiddenY};
        missions_->missionPopup = banner_->id();
        missions_->missionTitle = Text("missionTitle").gameObject().id();
        missions_->missionReward = Text("missionReward").gameObject().id();
        missions_->missionDetail = Text("missionDetail").gameObject().id();
    }
    ~MissionManageTest() override { GameStatics::Reset(); }

    engine::ui::Text& Text(const char* name) {
        return scene_.CreateObject(name).AddComponent<engine::ui::Text>();
    }
    const std::string& Shown(engine::ObjectId id) {
        return scene_.Find(id)->GetComponent<engine::ui::Text>()->text;
    }
    static engine::ui::RectTransform& Rect(engine::GameObject& g) { return *engine::ui::RectOf(g); }
    void RunFor(double seconds) {
        // Advances in steps of at most 0.01 s and shortens the last one to land on the end: 0.45 s
        // takes about 45 steps. The 1e-9 margin keeps rounding in the summed time from adding a
        // sliver of a step.
        const double end = scene_.clock().time + seconds;
        while (scene_.clock().time + 1e-9 < end)
            scene_.Step(std::min(0.01, end - scene_.clock().time));
    }
    std::vector<int> Collects() const {
        std::vector<int> out;
        for (const Missions& m : missions_->missionObj) out.push_back(m.collect);
        return out;
    }
    std::vector<bool> Completes() const {
        std::vector<bool> out;
        for (const Missions& m : missions_->missionObj) out.push_back(m.isComplete);
        return out;
    }

    // Prefs, texts and services are installed before the scene is built and removed after it is
    // destroyed, because members are built in this order and torn down in reverse. Moving scene_
    // above them would break that.
    engine::Prefs prefs_{""};
    engine::ScopedCurrent<engine::Prefs> prefsInstalled_{prefs_};
    engine::Localization texts_;
    engine::ScopedCurrent<engine::Localization> textsInstalled_{texts_};
    ::testing::NiceMock<MockGameServices> services_;
    engine::ScopedCurrent<engine::GameServices> servicesInstalled_{services_};
    engine::Scene scene_;
    MissionManage* missions_ = nullptr;
    engine::GameObject* banner_ = nullptr;
    std::vector<std::string> reported_;
};

struct Report {
    int code, value;
};

TEST_F(MissionManageTest, EachKindCountsByItsRule) {
    // The expected numbers follow from how a kind combines reports, and from completion needing
    // the count to equal the target. Code 2 sent four times gives 1 and 1, then 2 and 2, where the
    // first mission is done and stops, then 2 and 3, then 2 and 4. Gem reports of 1 and 2 go from
    // 1 to 3 and miss the target of 2.
    const struct Case {
        const char* what;
        std::vector<Missions> list;
        std::vector<Report> reports;
        std::vector<int> collects;
        std::vector<bool> complete;
    } cases[] = {
        {"all-add: both coal missions count, the first stops at its target",
         {Mission(K::Coalcollect, 2), Mission(K::Coalcollect, 4)},
         {{2, 1}, {2, 1}, {2, 1}, {2, 1}},
         {2, 4},
         {true, true}},
        {"all-add: a jump past the target never completes",
         {Mission(K::GemCollect, 2)},
         {{16, 1}, {16, 2}},
         {3},
         {false}},
        {"first-add: only the first stone mission counts",
         {Mission(K::StoneDestroy, 5), Mission(K::StoneDestroy, 5)},
         {{20, 1}, {20, 1}, {20, 1}},
         {3, 0},
         {false, false}},
        {"first-add: a completed first mission takes no more, the second still nothing",
         {Mission(K::BazarItemsBuy, 1), Mission(K::BazarItemsBuy, 3)},
         {{23, 1}, {23, 1}},
         {1, 0},
         {true, false}},
        {"first-set: the new level replaces the count",
         {Mission(K::FUpgradeFuelTank, 6), Mission(K::FUpgradeFuelTank, 6)},
         {{24, 1}, {24, 3}, {24, 2}},
         {2, 0},
         {false, false}},
        {"depth: the deepest depth counts; the surface lowers nothing",
         {Mission(K::deepPlayer, 100), Mission(K::deepPlayer, 60)},
         {{13, 50}, {13, 0}, {13, 100}, {13, 0}},
         {100, 100},
         {true, false}},
        {"chained: a full upgrade counts towards the mining bot",
         {Mission(K::FUpgradeDrill, 4), Mission(K::MiningBotUpgrade, 2)},
         {{29, 2}, {29, 4}, {29, 4}},
         {4, 1},
         {true, false}},
        {"codes of other kinds and outside 1..36 change nothing",
         {Mission(K::MetalCollect, 3)},
         {{2, 1}, {0, 1}, {37, 1}, {-1, 1}},
         {0},
         {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        missions_->missionObj = c.list;
        missions_->missionData.clear();
        for (const Report& r : c.reports) missions_->UpdateMission(r.code, r.value);
        EXPECT_EQ(Collects(), c.collects);
        // In the depth case both counts go from 50 to 100, so the target of 100 is met and the
        // target of 60 is jumped over. In the chained case drill level 4 completes its mission and
        // adds 1 to the mining bot; the second report of 4 adds nothing.
        EXPECT_EQ(Completes(), c.complete);
        EXPECT_EQ(missions_->missionData, c.collects);
    }
}

TEST_F(MissionManageTest, ACompletedMissionPaysReportsAndQueuesOnce) {
    missions_->missionObj = {Mission(K::Coalcollect, 2, 100, "coal"),
                             Mission(K::Coalcollect, 3, 250, "iron")};
    EXPECT_CALL(services_, ReportProgress("ach-coal", 100.0, _)).Times(1);
    EXPECT_CALL(services_, ReportProgress("ach-iron", 100.0, _)).Times(1);
    // The second report completes the first mission and the third report the other one. The
    // remaining three must pay, report and queue nothing more, which leaves 100 + 250 = 350.
    for (int i = 0; i < 6; ++i) missions_->UpdateMission(2, 1);  // one code, two missions
    EXPECT_EQ(MoneyManage::totalMoney(), 350);
    EXPECT_EQ(prefs_.GetInt("SaveMoney"), 350);
    // The queue holds indices into missionObj in order of completion. Both are still there because
    // no scene step has run to announce them.
    EXPECT_EQ(missions_->missionCompleteList, (std::vector<int>{0, 1}));
    EXPECT_EQ(missions_->achieveCompleteID, "ach-iron");
}

TEST_F(MissionManageTest, TheBannerAnnouncesThreeMissionsInTurnThreeSecondsApart) {
    missions_->missionObj = {Mission(K::Coalcollect, 1, 100, "coal"),
                             Mission(K::MetalCollect, 1, 250, "iron"),
                             Mission(K::GoldCollect, 1, 700, "gold")};
    // The three reports come at 0, 0.3 and 0.6 s. The checks at 0.99 and 1.01 s show that the
    // first report sets the start and the later two do not delay it.
    missions_->UpdateMission(2, 1);
    RunFor(0.3);
    missions_->UpdateMission(1, 1);
    RunFor(0.3);
    missions_->UpdateMission(6, 1);
    // The first report's call comes 1 s after it.
    RunFor(0.39);
    EXPECT_FALSE(MissionManage::isMissionShow);
    RunFor(0.02);
    EXPECT_TRUE(MissionManage::isMissionShow);
    EXPECT_EQ(Shown(missions_->missionTitle), "Coal Miner");
    EXPECT_EQ(Shown(missions_->missionReward), "$ 100");
    EXPECT_EQ(Shown(missions_->missionDetail), "Load coal.");
    RunFor(0.45);  // in after 0.1 s, over 0.3 s
    // Compared exactly: the slide has to end on the constant itself, not near it.
    EXPECT_EQ(Rect(*banner_).anchoredPosition.y, MissionManage::kBannerShownY);
    RunFor(2.3);  // out after 2.5 s, over 0.2 s
    EXPECT_EQ(Rect(*banner_).anchoredPosition.y, MissionManage::kBannerHiddenY);
    RunFor(0.2);  // 2.95 s into the first
    EXPECT_EQ(Shown(missions_->missionTitle), "Coal Miner");
    // The clock passes 4 s here: 1 s of delay and 3 s for the first mission.
    RunFor(0.1);
    EXPECT_EQ(Shown(missions_->missionTitle), "Iron Miner");
    EXPECT_EQ(Shown(missions_->missionReward), "$ 250");
    RunFor(3);
    EXPECT_EQ(Shown(missions_->missionTitle), "Gold Miner");
    RunFor(2.9);
    // At about 9.96 s the third mission still has a moment left; its time ends at 1 + 3 * 3 = 10
    // s, when the flag falls and the queue is found empty.
    EXPECT_TRUE(MissionManage::isMissionShow);
    RunFor(0.1);
    EXPECT_FALSE(MissionManage::isMissionShow);
    EXPECT_TRUE(missions_->missionCompleteList.empty());
}

TEST_F(MissionManageTest, LeavingForTheMenuStopsTheBannerAndTheNextReportResumesIt) {
    // The third mission shares code 2 with the first but has a target of 5, so that code still
    // makes progress after the first is complete.
    missions_->missionObj = {Mission(K::Coalcollect, 1, 0, "coal"),
                             Mission(K::MetalCollect, 1, 0, "iron"),
                             Mission(K::Coalcollect, 5, 0, "gold")};
    missions_->UpdateMission(2, 1);
    missions_->UpdateMission(1, 1);
    RunFor(1.5);
    ASSERT_TRUE(MissionManage::isMissionShow);
    // This is 0.5 s into the first announcement, with both missions still queued. The flag must
    // fall at once, without a scene step.
    missions_->BackGameStopProcess();
    EXPECT_FALSE(MissionManage::isMissionShow);
    // Long enough for the second mission's title to appear, had the sequence gone on.
    RunFor(5);
    EXPECT_EQ(Rect(*banner_).anchoredPosition.y, MissionManage::kBannerHiddenY);
    EXPECT_EQ(Shown(missions_->missionTitle), "Coal Miner") << "no step ran after the stop";
    EXPECT_EQ(missions_->missionCompleteList, (std::vector<int>{0, 1}));

    // Takes the third mission from 1 to 2 of 5. Nothing completes, yet the report has to restart
    // the waiting queue from its first entry, after the same 1 s delay.
    missions_->UpdateMission(2, 1);  // progress on another mission
    RunFor(1.05);
    EXPECT_TRUE(MissionManage::isMissionShow);
    EXPECT_EQ(Shown(missions_->missionTitle), "Coal Miner");
}

TEST_F(MissionManageTest, LoadingRebuildsProgressWithoutRewardsAndReportsBackOnce) {
    // A saved counter equal to its target makes the mission complete: with targets 2, 4 and 5, the
    // save 2, 3, 5 completes the first and last. These are reported to the service when
    // isMissionUpdate is 0, and not when it is 1.
    const struct Case {
        const char* what;
        std::vector<int> saved;
        int isMissionUpdate;
        std::vector<int> collects;
        std::vector<bool> complete;
        std::vector<std::string> reported;
    } cases[] = {
        {"a phone save with fewer counters: the rest start at 0",
         {2},
         1,
         {2, 0, 0},
         {true, false, false},
         {}},
        {"the first load of an installation reports completed missions",
         {2, 3, 5},
         0,
         {2, 3, 5},
         {true, false, true},
         {"ach-coal", "ach-gold"}},
        {"more counters than missions: the extra ones are kept",
         {0, 1, 5, 7, 9},
         1,
         {0, 1, 5},
         {false, false, true},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These resets matter between cases: the closing report of the second case takes the iron
        // mission from 3 to 4, which completes it, pays 100 and queues it.
        reported_.clear();
        MoneyManage::Reset();
        missions_->missionCompleteList.clear();
        missions_->missionObj = {Mission(K::Coalcollect, 2, 100, "coal"),
                                 Mission(K::Coalcollect, 4, 100, "iron"),
                                 Mission(K::GoldCollect, 5, 100, "gold")};
        prefs_.SetInt("isMissionUpdate", c.isMissionUpdate);
        missions_->missionData = c.saved;
        missions_->LoadMissionValue();
        EXPECT_EQ(Collects(), c.collects);
        EXPECT_EQ(Completes(), c.complete);
        EXPECT_EQ(reported_, c.reported);
        EXPECT_EQ(prefs_.GetInt("isMissionUpdate"), 1);
        EXPECT_EQ(MoneyManage::totalMoney(), 0);
        EXPECT_TRUE(missions_->missionCompleteList.empty());
        // A report afterwards keeps what the save held beyond the list.
        missions_->UpdateMission(2, 1);
        std::vector<int> expected = c.saved;
        // Pads the save with zeros to the three missions, then puts the live counts in front. In
        // the last case 0, 1, 5, 7, 9 becomes 1, 2, 5, 7, 9: code 2 raises both coal missions, and
        // the spare 7 and 9 stay.
        expected.resize(std::max<std::size_t>(expected.size(), 3), 0);
        for (std::size_t i = 0; i < 3; ++i) expected[i] = missions_->missionObj[i].collect;
        EXPECT_EQ(missions_->missionData, expected);
    }
}

// The board's list: an entry per mission from the template, the first one's
// details shown, another entry's details when it is pressed, and no second
// set of entries when the board is filled again.
TEST_F(MissionManageTest, TheBoardListsEveryMissionAndShowsTheChosenOnesDetails) {
    // Builds one row of the board, registered under the name that missionSpawnObj is given below.
    // The toggle's object is created before the title, which makes it child 0 of the row; the
    // press further down reaches it by that position.
    scene_.prefabs().Register(
        "entry", [](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& row = engine::ui::CreateUiObject(s, "entry", parent, {500, 56});
            engine::GameObject& button =
                engine::ui::CreateGroup(row.transform(), "toggle", {500, 56});
            button.AddComponent<engine::ui::Toggle>();
            auto& title =
                s.CreateObject("title", &row.transform()).AddComponent<engine::ui::Text>();
            row.AddComponent<MissionObjEnable>().missionTitle = title.gameObject().id();
            return row;
        });
    auto& canvas = engine::ui::CreateCanvas(scene_, "board", {1280, 720});
    engine::GameObject& list = engine::ui::CreateGroup(canvas.transform(), "list", {500, 400});
    list.AddComponent<engine::ui::ToggleGroup>();
    missions_->missionSpawnObj = "entry";
    missions_->misisonParent = missions_->missionTglGrp = list.id();
    missions_->msnTitle = Text("msnTitle").gameObject().id();
    missions_->msnPogress = Text("msnPogress").gameObject().id();
    missions_->missionObj = {Mission(K::Coalcollect, 10, 0, "coal"),
                             Mission(K::MetalCollect, 4, 0, "iron"),
                             Mission(K::GoldCollect, 5, 0, "gold")};
    missions_->missionData = {3, 4, 0};
    missions_->LoadMissionValue();

    ASSERT_EQ(list.transform().childCount(), 3);
    // Three entries make 180, so 60 each, 4 more than the height of a row.
    EXPECT_EQ(engine::ui::RectOf(list)->sizeDelta.y, 180);
    auto* second = list.transform().GetChild(1)->gameObject().GetComponent<MissionObjEnable>();
    EXPECT_EQ(second->gameObject().name(), "1");
    EXPECT_EQ(second->index, 1);
    EXPECT_EQ(Shown(second->missionTitle), "Iron Miner");
    // Nothing has been pressed yet; loading alone picks the first mission, with its saved count of
    // 3 out of 10.
    EXPECT_EQ(Shown(missions_->msnTitle), "Coal Miner");
    EXPECT_EQ(Shown(missions_->msnPogress), "3/10");

    // Child 1 of the list is the second entry and its child 0 the toggle; switching it on stands
    // for a press by the player.
    list.transform()
        .GetChild(1)
        ->GetChild(0)
        ->gameObject()
        .GetComponent<engine::ui::Toggle>()
        ->setIsOn(true);
    EXPECT_EQ(Shown(missions_->msnTitle), "Iron Miner");
    EXPECT_EQ(Shown(missions_->msnPogress), "4/4");

    missions_->SpawnMissionList();
    EXPECT_EQ(list.transform().childCount(), 3);
}

}  // namespace
