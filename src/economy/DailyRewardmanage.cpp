/*
 * Decides from the stored date and day number whether a calendar reward is due, then presents and
 * pays it. DailyRewardSet is the way in: it starts the calendar on the first run or hands over to
 * dayCheck. Both grant through Grant, which records the day and leads on to the stamps, the
 * panel's slide and the delayed stamp routine. GetReward pays later, relying on the rewardDay and
 * isGetreward that Grant left behind.
 */
#include "economy/DailyRewardmanage.h"

#include <string>

#include "account/PlayerLoginData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"
#include "engine/WallClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "frontend/AudioManager.h"
#include "hud/GuiManage.h"
#include "persistence/PrefKeys.h"

DailyRewardmanage* DailyRewardmanage::instance = nullptr;

namespace {

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
constexpr float kSlideSeconds = 0.8f;
constexpr float kStampDelay = 1.2f;
constexpr float kStampSeconds = 0.01f;
constexpr float kStampStartScale = 1.25f;

std::string NowText() { return engine::wallClock().Now().ToText(); }

}  // namespace

void DailyRewardmanage::Awake() {
    engine::ClaimInstance(instance, this);
    // The labels are written once, so dailyCoinsValue must be filled before Awake runs; a label
    // without an amount keeps the text it has.
    for (std::size_t i = 0; i < rewadrAmountTxt.size() && i < dailyCoinsValue.size(); ++i) {
        engine::GameObject* g = scene().Find(rewadrAmountTxt[i]);
        if (auto* t = g ? g->GetComponent<engine::ui::Text>() : nullptr) {
            t->text = "+" + std::to_string(dailyCoinsValue[i]);
        }
    }
}

void DailyRewardmanage::OnDestroy() { engine::ReleaseInstance(instance, this); }

void DailyRewardmanage::DailyRewardSet() {
    engine::Prefs& prefs = engine::prefs();
    if (prefs.GetInt(PrefKeys::firstTIme.key) != 0) {
        dayCheck();
        return;
    }
    prefs.SetInt(PrefKeys::firstTIme.key, 1);
    prefs.SetInt(PrefKeys::RewardDay.key, 0);
    rewardDay = 0;
    // Grant stores the day but not the date, so each path that grants writes PlayDate itself;
    // without it the next start would measure from an older reward.
    prefs.SetString(PrefKeys::PlayDate.key, NowText());
    FirstReward();
}

// DailyRewardSet has just set rewardDay to 0, so 0 % 15 + 1 grants day 1.
void DailyRewardmanage::FirstReward() { Grant(rewardDay % kDays + 1); }

void DailyRewardmanage::dayCheck() {
    engine::Prefs& prefs = engine::prefs();
    const std::string stored = prefs.GetString(PrefKeys::PlayDate.key);
    const engine::LocalDateTime now = engine::wallClock().Now();
    rewardDay = prefs.GetInt(PrefKeys::RewardDay.key);
    // Two days already means a restart, so this starting value sends an unreadable date to the
    // last branch below.
    std::int64_t days = 2;
    if (const auto last = engine::LocalDateTime::Parse(stored)) {
        // Whole 24-hour periods, the rest dropped (towards zero, as for a date ahead).
        days = (now.CivilSeconds() - last->CivilSeconds()) / kDaySeconds;
    } else {
        // Without a readable date no window can be kept: the calendar starts again.
        engine::log::Warning("DailyRewardmanage: \"PlayDate\" reads \"" + stored +
                             "\", not a date; the calendar starts again at day 1");
    }
    if (days == 1) {
        // The remainder wraps the calendar: after day 14 comes 14 % 15 + 1 = 15, and after day 15
        // comes 15 % 15 + 1 = 1.
        Grant(rewardDay % kDays + 1);
        prefs.SetString(PrefKeys::PlayDate.key, now.ToText());
    } else if (days < 2) {
        // SavingAllProcessAtStart is called from this branch alone, for a logged-in player; the
        // two granting branches do not call it.
        if (PlayerLoginData::isLogin) {
            if (GuiManage* gui = engine::Needed(GuiManage::instance))
                gui->SavingAllProcessAtStart();
        }
    } else {
        Grant(1);
        prefs.SetString(PrefKeys::PlayDate.key, now.ToText());
    }
}

// The day is stored when the reward is granted, not when it is collected, so the calendar moves on
// even if the button is never pressed.
void DailyRewardmanage::Grant(int day) {
    rewardDay = day;
    isGetreward = 1;
    if (engine::GameObject* panel = scene().Find(dailyRewardObj)) panel->SetActive(true);
    engine::prefs().SetInt(PrefKeys::RewardDay.key, rewardDay);
    SetDailyReward();
}

void DailyRewardmanage::SetDailyReward() {
    for (int i = 0; i < rewardDay && static_cast<std::size_t>(i) < DaysObj.size(); ++i) {
        if (engine::GameObject* stamp = scene().Find(DaysObj[static_cast<std::size_t>(i)])) {
            stamp->SetActive(true);
        }
    }
    // A rewardDay of 0 would give -1 here, which converts to the largest size_t and fails the size
    // test below.
    const std::size_t today = static_cast<std::size_t>(rewardDay - 1);
    if (today < DaysObj.size()) {
        if (engine::GameObject* stamp = scene().Find(DaysObj[today])) {
            // The loop above has switched today's stamp on as well; it is enlarged and hidden
            // again so that StampEffect can show it later and shrink it from 1.25 to 1.
            stamp->transform().setLocalScale({kStampStartScale, kStampStartScale, 1});
            stamp->SetActive(false);
        }
    }
    DailyRewardAnim();
}

void DailyRewardmanage::DailyRewardAnim() {
    engine::GameObject* panel = scene().Find(dailyRewardObj);
    engine::ui::RectTransform* rt = panel ? engine::ui::RectOf(*panel) : nullptr;
    if (!rt) {
        engine::log::Error("DailyRewardmanage: no calendar panel in the scene");
        return;
    }
    engine::ui::AnchorMove(scene().tweens(), *rt, {0, kShownY}, kSlideSeconds)
        .SetEase(engine::Ease::Spring);
    StartRoutine("StampEffect", StampEffect());
}

engine::Routine DailyRewardmanage::StampEffect() {
    co_await engine::WaitForSeconds{kStampDelay};
    const std::size_t today = static_cast<std::size_t>(rewardDay - 1);
    if (today < DaysObj.size()) {
        if (engine::GameObject* stamp = scene().Find(DaysObj[today])) {
            stamp->SetActive(true);
            engine::Scale(scene().tweens(), stamp->transform(), {1, 1, 1}, kStampSeconds)
                .SetEase(engine::Ease::OutBack);
        }
    }
}

void DailyRewardmanage::GetReward() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->OneTimeSound(a->menuClick);
    if (engine::GameObject* panel = scene().Find(dailyRewardObj)) {
        if (engine::ui::RectTransform* rt = engine::ui::RectOf(*panel)) {
            engine::ui::AnchorMove(scene().tweens(), *rt, {0, kHiddenY}, kSlideSeconds)
                .SetEase(engine::Ease::InBack);
        }
    }
    // A second press while the panel slides away pays nothing more.
    if (isGetreward == 1 && rewardDay >= 1 &&
        static_cast<std::size_t>(rewardDay) <= dailyCoinsValue.size()) {
        // Days count from 1 and the amounts from 0, so day 3 pays dailyCoinsValue[2].
        if (GuiManage* gui = engine::Needed(GuiManage::instance))
            gui->AddMoney(dailyCoinsValue[static_cast<std::size_t>(rewardDay - 1)]);
    }
    isGetreward = 0;
}
