#pragma once
// The rate pop-up, shown at every fifth launch of the game: its store button
// opens the game's store page (the first time it also earns 200 coins at the
// next load), its mail button a mail to the support address. Once the game
// is rated, its line thanks the player and promises no coins. A single
// instance reached through `_instance`, on the pop-up.

#include <string>

#include "engine/Component.h"
#include "engine/ObjectId.h"

class RateManage : public engine::Component {
  public:
    static RateManage* _instance;

    engine::ObjectId ratePopUp;
    /// The pop-up's line: the reward on offer, or thanks once rated.
    engine::ObjectId message;
    /// The game's store page (configuration).
    std::string storePage;

    void Awake() override;
    /// The pop-up comes up: its line as the player's rating stands.
    void OnEnable() override;
    void OnDestroy() override;

    void OpenRatePopUp();
    /// The pop-up's store button.
    void RateApplicationOpen();
    /// The pop-up's mail button: the playing screen's support mail.
    void MailOpen();
    /// The pop-up's close button.
    void CloseRatePopUp();

  private:
    void SetShown(bool shown);
};
