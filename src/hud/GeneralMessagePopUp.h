#pragma once
// The game's message pop-ups, a single instance reached through `instance`.
// Every text is a localization term, looked up in the current language when
// the message is shown.
//
// What is here: the general message (a title and a text, closed by the
// player) and the offer to watch an advertisement for free fuel, as far as
// the game's rules need them: the texts last put on the general message, the
// terms of every message requested in order (`requestedMessages`, read by the
// panel that slides them in), whether the fuel offer is up. Every request is
// written to the diagnostic log.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

class GeneralMessagePopUp : public engine::Component {
  public:
    static GeneralMessagePopUp* instance;

    struct Request {
        std::string titleTerm;  // empty: no title
        std::string messageTerm;
    };

    /// The last title and text put on the general message, localized.
    std::string text1, text2;
    /// Every general message asked for, oldest first.
    std::vector<Request> requestedMessages;
    /// The watch-an-advertisement-for-fuel offer is on screen.
    bool isWatchAdShown = false;

    void Awake() override;
    void OnDestroy() override;

    /// Shows the general message with the terms `titleMessage` (empty for no
    /// title) and `message`; a second call while it is up replaces its texts.
    void GeneralMessageShow(std::string_view titleMessage, std::string_view message);
    /// GeneralMessageShow on the scene's pop-up; with none in the scene the
    /// message is written to the log as not shown.
    static void Show(std::string_view titleMessage, std::string_view message);
    /// Opens / closes the offer to watch a rewarded video for fuel.
    void WatchAdShowPopUp();
    void WatchAdPopUpBack();
};
