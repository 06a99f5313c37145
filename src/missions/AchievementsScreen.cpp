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
#include "missions/LeaderboardManage.h"

AchievementsScreen* AchievementsScreen::instance = nullptr;

namespace {

void SetText(engine::Scene& scene, engine::ObjectId id, std::string text) {
    engine::GameObject* g = scene.Find(id);
    if (auto* t = g ? g->GetComponent<engine::ui::Text>() : nullptr) t->text = std::move(text);
}

}  // namespace

void AchievementsScreen::Awake() { engine::ClaimInstance(instance, this); }

void AchievementsScreen::OnDestroy() { engine::ReleaseInstance(instance, this); }

void AchievementsScreen::AchievementsClick() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->ClickEvent();
    if (LeaderboardManage* board = engine::Needed(LeaderboardManage::instance))
        board->ShowAchievements();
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
    unlocked_ = 0;
    for (const Row& row : rows) {
        const bool unlocked = local && local->UnlockedAchievements().contains(row.achievementId);
        unlocked_ += unlocked ? 1 : 0;
        SetText(scene(), row.statusTxt,
                texts.Get(unlocked ? "achievements_unlocked" : "achievements_locked"));
    }
    SetText(scene(), countTxt,
            texts.Get("achievements_unlocked") + " " + std::to_string(unlocked_) + "/" +
                std::to_string(rows.size()));
    std::string score = texts.Get("leaderboard_none");
    if (const LeaderboardManage* board = engine::Needed(LeaderboardManage::instance);
        local && board) {
        if (const auto best = local->BestScore(board->leaderboardIdToUse)) {
            score = "$ " + std::to_string(*best);
        }
    }
    SetText(scene(), scoreTxt, score);
}
