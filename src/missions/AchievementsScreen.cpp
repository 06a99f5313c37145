/*
 * Fills and shows the panel that lists achievements with their status, the number unlocked and the
 * best posted score. Opening plays a click, asks LeaderboardManage for the service's own screen,
 * then runs Fill and activates the panel; closing only hides it. Fill runs only on that opening
 * click, so the texts are a snapshot of that moment.
 */
#include "missions/AchievementsScreen.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/GameServices.h"
#include "engine/LocalGameServices.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Text.h"
#include "frontend/AudioManager.h"
#include "frontend/UiSkin.h"
#include "missions/LeaderboardManage.h"

AchievementsScreen* AchievementsScreen::instance = nullptr;

namespace {

engine::ui::Text* TextOf(engine::Scene& scene, engine::ObjectId id) {
    engine::GameObject* g = scene.Find(id);
    return g ? g->GetComponent<engine::ui::Text>() : nullptr;
}

void SetText(engine::Scene& scene, engine::ObjectId id, std::string text) {
    if (engine::ui::Text* t = TextOf(scene, id)) t->text = std::move(text);
}

// A locked achievement's name and status, dimmed under the unlocked ones.
const engine::Color kLockedInk{0.58f, 0.60f, 0.66f, 1};

}  // namespace

void AchievementsScreen::Awake() { engine::ClaimInstance(instance, this); }

void AchievementsScreen::OnDestroy() { engine::ReleaseInstance(instance, this); }

void AchievementsScreen::AchievementsClick() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->ClickEvent();
    if (LeaderboardManage* board = engine::Needed(LeaderboardManage::instance))
        board->ShowAchievements();
    // Filled before the panel is activated, so it does not appear with the lists of its last
    // opening.
    Fill();
    if (engine::GameObject* g = scene().Find(panel)) g->SetActive(true);
}

void AchievementsScreen::CloseAchievementsClick() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->CloseClickSound();
    if (engine::GameObject* g = scene().Find(panel)) g->SetActive(false);
}

void AchievementsScreen::Fill() {
    // Only the desktop's own services keep lists this screen can read.
    const auto* local = dynamic_cast<const engine::LocalGameServices*>(&engine::gameServices());
    engine::Localization& texts = engine::localization();
    // Counted afresh on each fill; adding to the old value would count the same achievements
    // again.
    unlocked_ = 0;
    for (const Row& row : rows) {
        // With any other game services `local` is null, so every row reads as locked and the count
        // is 0.
        const bool unlocked = local && local->UnlockedAchievements().contains(row.achievementId);
        unlocked_ += unlocked ? 1 : 0;
        if (engine::ui::Text* status = TextOf(scene(), row.statusTxt)) {
            status->text = unlocked ? "\u2714 " + texts.Get("achievements_unlocked")
                                    : texts.Get("achievements_locked");
            status->color = unlocked ? skin::kGold : kLockedInk;
            status->bold = unlocked;
        }
        if (engine::ui::Text* title = TextOf(scene(), row.titleTxt))
            title->color = unlocked ? skin::kInk : kLockedInk;
    }
    // With 3 of 20 rows unlocked, the translated word is followed by "3/20".
    SetText(scene(), countTxt,
            texts.Get("achievements_unlocked") + " " + std::to_string(unlocked_) + "/" +
                std::to_string(rows.size()));
    std::string score = texts.Get("leaderboard_none");
    // The best score is looked up under the id that ReportScore posts to; without local services,
    // a board or a stored score, the text set above stays.
    if (const LeaderboardManage* board = engine::Needed(LeaderboardManage::instance);
        local && board) {
        if (const auto best = local->BestScore(board->leaderboardIdToUse)) {
            score = "$ " + std::to_string(*best);
        }
    }
    SetText(scene(), scoreTxt, score);
}
