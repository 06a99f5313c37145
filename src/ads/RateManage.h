#pragma once
// The rate pop-up, shown at every fifth launch of the game: its store button
// opens the game's store page (the first time it also earns 200 coins at the
// next load), its mail button a mail to the support address. A single
// instance reached through `_instance`, on the pop-up.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ObjectId.h"

class RateManage : public engine::Component {
  public:
    static RateManage* _instance;

    engine::ObjectId ratePopUp;
    /// The game's store page and the support mail address (configuration).
    std::string storePage;
    std::string supportMail;

    void Awake() override;
    void OnDestroy() override;

    void OpenRatePopUp();
    /// The pop-up's store button.
    void RateApplicationOpen();
    /// The pop-up's mail button.
    void MailOpen();
    /// The pop-up's close button.
    void CloseRatePopUp();
    /// `text` escaped as a web form does, with every blank as "%20".
    static std::string MyEscapeURL(std::string_view text);

  private:
    void SetShown(bool shown);
};
