#pragma once
// The game's message pop-ups, a single instance reached through `instance`.
// Four panels slide down onto the screen and back up: the timed pop-up (gems
// and short notices; it closes itself), the general message (a title and a
// text, closed by the player), the reward message (an item or coins won from
// an advertisement) and the offer to watch an advertisement for free fuel.
// On a player's first game the general message also carries the two welcome
// pages, which lead into the five-step tutorial; "GamePopShow" records how
// far that got: 0 welcome not finished, 1 welcome finished and tutorial not
// yet shown, 2 done (shown or skipped).
//
// Texts given as terms are looked up in the current language when shown.
// A panel rests at anchored position (0, 1050), above the screen; it slides
// to (0, 0) in 0.3 s and back in 0.2 s, linearly. The screen elements are
// set by the pop-ups' builder (MessageScreen); without them the operations
// keep their state and texts and show nothing (tests of other features).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class GeneralMessagePopUp : public engine::Component {
  public:
    static GeneralMessagePopUp* instance;

    using Panel = engine::ui::ComponentRef<engine::ui::RectTransform>;
    using TextRef = engine::ui::ComponentRef<engine::ui::Text>;

    /// Where a panel rests, off the top of the screen, and where it shows.
    static constexpr engine::Vec2 kHiddenPosition{0, 1050};
    static constexpr engine::Vec2 kShownPosition{0, 0};
    static constexpr float kSlideInSeconds = 0.3f, kSlideOutSeconds = 0.2f;
    /// After a general message is closed, the next welcome page follows this late.
    static constexpr float kNextWelcomeDelay = 0.5f;

    // Timed pop-up.
    Panel gemMessageShowPopup;
    TextRef messgaeTxt, titleTxt, rewardTxt;
    /// The timed pop-up is on screen; another one asked for meanwhile is dropped.
    static bool isPopUpShow;

    // General message.
    Panel generalMessageShowPopup;
    TextRef generalTitleTxt, generalMessageTxt;
    /// The last title and text put on the general message, localized.
    std::string text1, text2;

    // Welcome.
    engine::ObjectId SkipBtnObj;  // the skip button, shown on the first welcome page
    /// The next welcome page (a position in GameMessagesManage::welcomeMessage).
    static int welcomeMessage;

    // Watch-an-advertisement-for-fuel offer.
    Panel watchAdShowPopup;
    /// The offer is on screen.
    bool isWatchAdShown = false;

    // Tutorial.
    engine::ObjectId tutPopupObj;  // the container, shown while the tutorial runs
    TextRef tutorialTitleTxt, tutorialMessageTxt;
    std::vector<engine::ObjectId> tutorialPopUp;  // one object per step (five)
    int tutorialIndex = -1;                       // the step shown

    // Reward message.
    Panel rewardMessageShowPopup;
    TextRef rewardEarnTxt, rewardEarnMessageTxt;
    /// The seven item pictures (sprite names) in the shop's item order.
    std::array<std::string, 7> itemImages;
    engine::ui::ComponentRef<engine::ui::Image> itemImg;  // the picture shown

    /// Every general message asked for, oldest first: the terms, as a record
    /// of what the player was told (the general message shows only the last).
    struct Request {
        std::string titleTerm;  // empty: no title
        std::string messageTerm;
    };
    std::vector<Request> requestedMessages;

    void Awake() override;
    void OnDestroy() override;

    /// Timed pop-up with texts already localized, closed `waitTime` seconds
    /// later; dropped, not queued, while another one is up.
    void GemPopUpShow(std::string_view message, std::string_view title, std::string_view reward,
                      float waitTime);
    /// Its display step: the texts, the slide in and the delayed BackPopUp.
    void MessgePopUpAnim(std::string_view message, std::string_view title, std::string_view reward,
                         float waitTime);
    /// Hides the timed pop-up. Cancels every delayed call of the pop-ups,
    /// a welcome page waiting to follow included.
    void BackPopUp();

    /// Shows the general message with the terms `titleMessage` (empty for no
    /// title) and `message`; a second call while it is up replaces its texts.
    void GeneralMessageShow(std::string_view titleMessage, std::string_view message);
    /// GeneralMessageShow on the scene's pop-up; with none in the scene the
    /// message is written to the log as not shown.
    static void Show(std::string_view titleMessage, std::string_view message);
    /// The general message's close button: the welcome and the tutorial go
    /// on from here, and a closed low-fuel hint offers free fuel.
    void GeneralPopUpBack();

    /// The welcome from its first page, with the skip button (a first game,
    /// two seconds after the vehicle is placed).
    void StartWelcome();
    /// Shows the next welcome page; after the last one "GamePopShow" is 1.
    void WelComeMessageShow();
    /// The skip button: no more welcome and no tutorial ("GamePopShow" 2).
    void SkipTutorial();

    /// Shows the next tutorial step.
    void TutorialShow();
    /// The tutorial's next button; on the last step it closes the tutorial.
    void NextTutorial();

    /// Reward message: item `rewardNo` 0..6 with picture `imgNo` (the same
    /// number), named as the resource shop (BazarManage) names it, or coins (`rewardNo` 7) with the
    /// amount in `imgNo`, which shows on the general message panel instead, without a picture.
    void GeneralMessageShowForReward(int rewardNo, int imgNo);
    /// The reward message's close button.
    void RewardGeneralPopUpBack();

    /// Opens / closes the offer to watch a rewarded video for fuel.
    void WatchAdShowPopUp();
    void WatchAdPopUpBack();

  private:
    void SlideIn(const Panel& panel);
    void SlideOut(const Panel& panel);
    void SetShown(engine::ObjectId id, bool shown);
    void ShowStep(int index, bool shown);
    static void SetText(const TextRef& ref, const std::string& text);
    static void ClickSound();
};
