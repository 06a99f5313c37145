#pragma once
// The desktop's screen of the game services: every achievement of the
// missions, unlocked or not, and the player's best on the richest-players
// board. On a phone the service draws its own screens; here the local game
// services keep the lists in the data directory and this screen reads them
// each time it opens. Opened from the mission board.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"

class AchievementsScreen : public engine::Component {
  public:
    static AchievementsScreen* instance;

    /// One line of the list: the achievement's platform id, its name and the
    /// text that says whether it is unlocked. An unlocked one stands out in
    /// gold with a tick; a locked one is dimmed.
    struct Row {
        std::string achievementId;
        engine::ObjectId statusTxt;
        engine::ObjectId titleTxt;
    };

    engine::ObjectId panel;
    std::vector<Row> rows;
    /// The best balance posted to the richest-players board.
    engine::ObjectId scoreTxt;
    /// "Unlocked" with the count of unlocked achievements and of all.
    engine::ObjectId countTxt;

    void Awake() override;
    void OnDestroy() override;

    /// Asks the game services for their achievements screen and shows this
    /// one with what they hold now.
    void AchievementsClick();
    void CloseAchievementsClick();
    /// Unlocked achievements, counted when the screen was last filled.
    int unlockedCount() const { return unlocked_; }

  private:
    void Fill();
    int unlocked_ = 0;
};
