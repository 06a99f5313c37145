/*
 * Counts mission progress, pays and reports completed missions, and shows them on the mission
 * board and one at a time in a banner. Progress enters through Report or UpdateMission, which
 * picks missions by kind, changes `collect` and calls Completed on an exact hit; that queues the
 * position in missionCompleteList, which the banner's Invoke chain empties from the front.
 * missionData mirrors the counters, and LoadMissionValue copies them the other way, so missionData
 * has to be filled before that call. The board's entries are built once and refreshed after that.
 */
#include "missions/MissionManage.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTweens.h"
#include "frontend/AudioManager.h"
#include "hud/GuiManage.h"
#include "missions/LeaderboardManage.h"
#include "missions/MissionObjEnable.h"
#include "persistence/PrefKeys.h"

MissionManage* MissionManage::instance = nullptr;
bool MissionManage::isMissionShow = false;

namespace {

// How a report changes `collect`: added to all missions of the kind, added to the first only,
// stored in the first only, or kept as a maximum.
enum class Rule { AllAdd, FirstAdd, FirstSet, Depth };

constexpr int kMiningBotCode = Missions::ProgressCode(Missions::MiningBotUpgrade);
// Height of one entry of the mission board, in canvas units.
constexpr float kEntryHeight = 60;

// The banner's steps, in seconds.
constexpr float kBannerInDelay = 0.1f, kBannerInSeconds = 0.3f;
constexpr float kBannerOutDelay = 2.5f, kBannerOutSeconds = 0.2f;
// A step has to outlast the banner's way out: 2.5 s of delay and 0.2 s of movement end at 2.7 s,
// which leaves 0.3 s before the next mission's text is set.
constexpr float kBannerStepSeconds = 3.f;
constexpr float kShowPopUpDelay = 1.f;

// The six full-upgrade missions; each that completes counts towards the fully
// upgraded vehicle.
bool IsFullUpgrade(Missions::missionType kind) {
    // A range test, which holds only while the six upgrade kinds stand together in the enum with
    // the fuel tank first and the drill last.
    return kind >= Missions::FUpgradeFuelTank && kind <= Missions::FUpgradeDrill;
}

// The kinds given a First rule here are the ones MissionConfig requires in the list, so a change
// in one place needs the same change in the other.
Rule RuleOf(Missions::missionType kind) {
    if (kind == Missions::deepPlayer) return Rule::Depth;
    if (IsFullUpgrade(kind)) return Rule::FirstSet;
    switch (kind) {
        case Missions::AllSPUSeFirst:
        case Missions::StoneDestroy:
        case Missions::HardStoneDestroy:
        case Missions::BazarItemsBuy:
        case Missions::MiningBotUpgrade:
            return Rule::FirstAdd;
        default:
            return Rule::AllAdd;
    }
}

template <class C>
C* Part(engine::Scene& scene, engine::ObjectId id) {
    engine::GameObject* g = scene.Find(id);
    return g ? g->GetComponent<C>() : nullptr;
}

void SetText(engine::Scene& scene, engine::ObjectId id, std::string text) {
    if (auto* t = Part<engine::ui::Text>(scene, id)) t->text = std::move(text);
}

void ClickSound() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->ClickEvent();
}

}  // namespace

void MissionManage::Awake() {
    engine::ClaimInstance(instance, this);
    // The flag is static and outlives the scene; left true, it would make MissionShowPopUp return
    // at once and no banner would start.
    isMissionShow = false;
}

void MissionManage::OnDestroy() {
    if (engine::ReleaseInstance(instance, this)) {
        isMissionShow = false;
    }
}

// [SECTION] progress

void MissionManage::UpdateMission(int CodeIndex, int value) {
    if (const std::optional<Missions::missionType> code = Missions::KindOfProgressCode(CodeIndex)) {
        const Missions::missionType kind = *code;
        const Rule rule = RuleOf(kind);
        for (std::size_t i = 0; i < missionObj.size(); ++i) {
            Missions& m = missionObj[i];
            if (m.missionIndex != kind) continue;
            const bool first = rule == Rule::FirstAdd || rule == Rule::FirstSet;
            if (!m.isComplete) {
                bool changed = true;
                switch (rule) {
                    case Rule::AllAdd:
                    case Rule::FirstAdd:
                        m.collect += value;
                        break;
                    case Rule::FirstSet:
                        m.collect = value;
                        break;
                    case Rule::Depth:
                        // The deepest depth reached counts; coming back up lowers nothing.
                        changed = m.collect <= value;
                        if (changed) m.collect = value;
                        break;
                }
                // Only an exact hit completes: a counter that jumps past its target does not.
                if (changed && m.collect == m.total) {
                    Completed(static_cast<int>(i), IsFullUpgrade(kind));
                }
            }
            // Also ends the search when the first mission is already complete, so further progress
            // does not pass on to a later one of the kind.
            if (first) break;
        }
    }
    // The counters of a longer list from a save stay behind the configured ones.
    missionData.resize(std::max(missionData.size(), missionObj.size()), 0);
    for (std::size_t i = 0; i < missionObj.size(); ++i) missionData[i] = missionObj[i].collect;
    // Scheduled whether or not a mission was completed; MissionShowPopUp finds out itself if
    // something waits, and once one call has started the banner the others return.
    if (!isMissionShow) Invoke("MissionShowPopUp", kShowPopUpDelay, [this] { MissionShowPopUp(); });
}

void MissionManage::Report(int CodeIndex, int value) {
    if (instance) {
        instance->UpdateMission(CodeIndex, value);
    } else {
        engine::log::Warning("mission progress lost, no mission list in the scene: code " +
                             std::to_string(CodeIndex) + " value " + std::to_string(value));
    }
}

void MissionManage::Completed(int position, bool chained) {
    Missions& m = missionObj[static_cast<std::size_t>(position)];
    // Queued before the chained call, so this mission's banner comes before that of the mining bot
    // mission it may complete.
    missionCompleteList.push_back(position);
    // Enters UpdateMission again from inside its own loop. The inner call changes only the mining
    // bot kind, adding 1 for each completed upgrade: with a total of 6, the sixth takes 5 to 6 and
    // completes it.
    if (chained) UpdateMission(kMiningBotCode, 1);
    // Set before the reward is paid, so progress reported while the money is added cannot complete
    // this mission a second time.
    m.isComplete = true;
    engine::log::Info("mission complete: " + m.missionName + " (reward " +
                      std::to_string(m.reward) + ")");
    if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->AddMoney(m.reward);
    achieveCompleteID = m.achievementID_android;
    ReportAchievement(achieveCompleteID);
    RefreshEntries();
}

void MissionManage::ReportAchievement(const std::string& id) {
    if (LeaderboardManage* board = engine::Needed(LeaderboardManage::instance))
        board->ReportAchievement(id);
}

void MissionManage::FirstMissionSet() {
    missionData.assign(missionObj.size(), 0);
    LoadMissionValue();
}

void MissionManage::LoadMissionValue() {
    engine::Prefs& prefs = engine::prefs();
    // While the stored flag is 0, missions found complete are reported to the service again; it
    // becomes 1 below, so later loads skip this.
    const bool backReport = prefs.GetInt(PrefKeys::isMissionUpdate.key) == 0;
    if (missionData.size() < missionObj.size()) missionData.resize(missionObj.size(), 0);
    for (std::size_t i = 0; i < missionObj.size(); ++i) {
        Missions& m = missionObj[i];
        m.collect = missionData[i];
        // Completion is worked out from the counter. UpdateMission leaves a completed counter at
        // its total, so 10 of 10 loads as complete and 9 of 10 does not.
        m.isComplete = m.collect == m.total;
        if (m.isComplete && backReport) ReportAchievement(m.achievementID_android);
    }
    prefs.SetInt(PrefKeys::isMissionUpdate.key, 1);
    SpawnMissionList();
}

// [SECTION] the mission board

void MissionManage::MissionPopUp() {
    RefreshEntries();
    ShowDetails(shownMission_);
}

MissionObjEnable* MissionManage::Entry(engine::ObjectId id) const {
    return Part<MissionObjEnable>(scene(), id);
}

void MissionManage::SpawnMissionList() {
    if (!misisonParent.valid()) return;  // a mission list without a board (a test scene)
    engine::GameObject* parent = scene().Find(misisonParent);
    if (!parent) {
        engine::log::Error("MissionManage: the mission board's list is gone");
        return;
    }
    // A filled board is not built again: its entries only get new texts, which keeps the chosen
    // toggle and adds no second set of listeners.
    if (parent->transform().childCount() > 0) {
        ChangedMissionLanguage();
        return;
    }
    auto* group = Part<engine::ui::ToggleGroup>(scene(), missionTglGrp);
    if (auto* rt = engine::ui::RectOf(*parent)) {
        // Ten missions make the list 600 units high.
        rt->sizeDelta.y = static_cast<float>(missionObj.size()) * kEntryHeight;
    }
    missionObjList.clear();
    firstTgl = {};
    for (std::size_t i = 0; i < missionObj.size(); ++i) {
        engine::GameObject* entry = scene().Instantiate(missionSpawnObj, &parent->transform());
        if (!entry) return;  // the template is missing: logged by the scene
        entry->transform().setLocalScale({1, 1, 1});
        const std::string name = std::to_string(i);
        entry->setName(name);
        auto* item = entry->GetComponent<MissionObjEnable>();
        if (item) {
            item->SetMissonName(missionObj[i]);
            missionObjList.push_back(entry->id());
        }
        engine::Transform* first =
            entry->transform().childCount() > 0 ? entry->transform().GetChild(0) : nullptr;
        auto* toggle = first ? first->gameObject().GetComponent<engine::ui::Toggle>() : nullptr;
        if (!toggle) continue;
        toggle->SetGroup(group);
        // The name is captured by value, since the listener outlives this pass of the loop. It is
        // the position in decimal, which Test turns back into a number.
        toggle->onValueChanged.AddListener([this, name](bool on) {
            if (on) Test(name);
        });
        if (!firstTgl.valid()) firstTgl = toggle->gameObject().id();
    }
    if (group) group->SetAllTogglesOff(false);
    if (auto* first = Part<engine::ui::Toggle>(scene(), firstTgl)) first->setIsOn(true);
    if (auto* bar = Part<engine::ui::Scrollbar>(scene(), scrlBar)) bar->setValue(1);
}

void MissionManage::ChangedMissionLanguage() { RefreshEntries(); }

void MissionManage::RefreshEntries() {
    for (engine::ObjectId id : missionObjList) {
        MissionObjEnable* item = Entry(id);
        if (item && item->index >= 0 && static_cast<std::size_t>(item->index) < missionObj.size()) {
            item->SetMissonName(missionObj[static_cast<std::size_t>(item->index)]);
        }
    }
}

void MissionManage::Test(const std::string& id) {
    int i = -1;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), i);
    // The whole text has to be a position in the list: with eight missions "7" picks the last,
    // while "7a", "-1" and "8" end in the warning.
    if (ec != std::errc() || end != id.data() + id.size() || i < 0 ||
        static_cast<std::size_t>(i) >= missionObj.size()) {
        engine::log::Warning("MissionManage: no mission at position \"" + id + "\"");
        return;
    }
    ShowDetails(i);
    ClickSound();
}

void MissionManage::ShowDetails(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= missionObj.size()) return;
    shownMission_ = position;
    const Missions& m = missionObj[static_cast<std::size_t>(position)];
    engine::Localization& texts = engine::localization();
    SetText(scene(), msnTitle, texts.Get(m.missionName));
    SetText(scene(), msnDetail, texts.Get(m.missionDetail));
    SetText(scene(), msnPogress, std::to_string(m.collect) + "/" + std::to_string(m.total));
    if (auto* fill = Part<engine::ui::Image>(scene(), msnFill)) {
        fill->setFillAmount(m.Progress());
    }
}

// [SECTION] the banner

void MissionManage::MissionShowPopUp() {
    // The flag admits one Invoke chain at a time; a second would take missions off the queue while
    // the first still shows them.
    if (missionCompleteList.empty() || isMissionShow) return;
    isMissionShow = true;
    MissionAnim();
}

void MissionManage::MissionAnim() {
    if (missionCompleteList.empty()) return;
    const Missions& m = missionObj[static_cast<std::size_t>(missionCompleteList.front())];
    engine::Localization& texts = engine::localization();
    SetText(scene(), missionTitle, texts.Get(m.missionName));
    SetText(scene(), missionReward, "$ " + std::to_string(m.reward));
    SetText(scene(), missionDetail, texts.Get(m.missionDetail));
    if (engine::GameObject* banner = scene().Find(missionPopup)) {
        if (auto* rt = engine::ui::RectOf(*banner)) {
            engine::TweenSystem& tweens = scene().tweens();
            engine::ui::AnchorMove(tweens, *rt, {0, kBannerShownY}, kBannerInSeconds)
                .SetDelay(kBannerInDelay);
            engine::ui::AnchorMove(tweens, *rt, {0, kBannerHiddenY}, kBannerOutSeconds)
                .SetDelay(kBannerOutDelay);
        }
    } else {
        engine::log::Error("MissionManage: no mission banner in the scene");
    }
    // Runs even without a banner object, so the queue still empties and isMissionShow is cleared
    // at its end.
    Invoke("MissionRemove", kBannerStepSeconds, [this] { MissionRemove(); });
}

void MissionManage::MissionRemove() {
    if (!missionCompleteList.empty()) missionCompleteList.erase(missionCompleteList.begin());
    if (missionCompleteList.empty()) {
        isMissionShow = false;
    } else {
        MissionAnim();
    }
}

void MissionManage::BackGameStopProcess() {
    if (engine::GameObject* banner = scene().Find(missionPopup)) {
        // Delayed movements are stopped first; one still pending would otherwise move the banner
        // again after it has been sent away.
        scene().tweens().KillTarget(banner->id());
        if (auto* rt = engine::ui::RectOf(*banner)) {
            engine::ui::AnchorMove(scene().tweens(), *rt, {0, kBannerHiddenY}, kBannerOutSeconds);
        }
    }
    CancelInvoke("MissionShowPopUp");
    CancelInvoke("MissionRemove");
    // The queue is kept, so a mission whose banner was cut short is still at the front and can be
    // shown again after the next UpdateMission.
    isMissionShow = false;
}
