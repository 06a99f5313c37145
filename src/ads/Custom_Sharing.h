#pragma once
// The menu's share button. The desktop has no share sheet, so a share here
// is what a player needs to share by hand: the game's picture written once
// to the data directory as "screenshot.png", the promotional text (with the
// store page) on the clipboard, and the picture's folder opened; a message
// says so. The first one started is `instance`.

#include <filesystem>
#include <string>

#include "engine/Component.h"
#include "engine/Image.h"

class Custom_Sharing : public engine::Component {
  public:
    static Custom_Sharing* instance;

    /// The picture to share.
    engine::Image iconShare;
    /// The game's store page (configuration), named in the text.
    std::string storePage;

    void Start() override;
    void OnDestroy() override;

    /// The share button.
    void Share();

    /// "#Awesome #game. #enjoying #Moltrax ", two line feeds, then
    /// "#Download now : " and the store page.
    std::string ShareText() const;
    /// Where the picture goes: the data directory's "screenshot.png".
    static std::filesystem::path SharePicturePath();
};
