/*
 * Puts texts into message panels and slides them on and off the screen. The first game runs as a
 * chain carried by the saved GamePopShow value: StartWelcome shows a page, GeneralPopUpBack closes
 * it and schedules the next, the last page raises the value to 1, and the close after that opens
 * the tutorial. Delayed calls go through Invoke and BackPopUp cancels them together, so the timed
 * pop-up and the welcome share one set of timers. The on-screen flag and the welcome position are
 * static and therefore need the reset in OnDestroy.
 */
#include "hud/GeneralMessagePopUp.h"

#include "economy/BazarManage.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"
#include "engine/ui/UiTweens.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "hud/GameMessagesManage.h"
#include "persistence/PrefKeys.h"
#include "vehicle/PlayerData.h"

GeneralMessagePopUp* GeneralMessagePopUp::instance = nullptr;
bool GeneralMessagePopUp::isPopUpShow = false;
int GeneralMessagePopUp::welcomeMessage = 0;

namespace {

constexpr int kItemCount = 7;
// One past the last item number: reward codes 0 to 6 name items and 7 means coins.
constexpr int kCoinReward = 7;

int GamePopShow() { return engine::prefs().GetInt(PrefKeys::GamePopShow.key); }
void SetGamePopShow(int value) { engine::prefs().SetInt(PrefKeys::GamePopShow.key, value); }

const std::string& Localized(std::string_view term) { return engine::localization().Get(term); }

}  // namespace

void GeneralMessagePopUp::Awake() { engine::ClaimInstance(instance, this); }

// The statics outlive the scene. Without this reset, a pop-up still up at the end would leave
// isPopUpShow true, and GemPopUpShow would drop its messages in the next scene. An object for
// which ReleaseInstance returns false leaves them alone.
void GeneralMessagePopUp::OnDestroy() {
    if (!engine::ReleaseInstance(instance, this)) return;
    isPopUpShow = false;
    welcomeMessage = 0;
}

// [SECTION] panels

void GeneralMessagePopUp::SlideIn(const Panel& panel) {
    engine::ui::RectTransform* rt = panel.get();
    if (!rt) return;
    // A slide out still under way would fight this one.
    scene().tweens().KillTarget(rt->gameObject().id());
    engine::ui::AnchorMove(scene().tweens(), *rt, kShownPosition, kSlideInSeconds)
        .SetEase(engine::Ease::Linear);
}

void GeneralMessagePopUp::SlideOut(const Panel& panel) {
    engine::ui::RectTransform* rt = panel.get();
    if (!rt) return;
    scene().tweens().KillTarget(rt->gameObject().id());
    engine::ui::AnchorMove(scene().tweens(), *rt, kHiddenPosition, kSlideOutSeconds)
        .SetEase(engine::Ease::Linear);
}

// An unset id or an object that is not found is skipped, so callers need not test their screen
// elements first.
void GeneralMessagePopUp::SetShown(engine::ObjectId id, bool shown) {
    if (engine::GameObject* object = id.valid() ? scene().Find(id) : nullptr)
        object->SetActive(shown);
}

void GeneralMessagePopUp::SetText(const TextRef& ref, const std::string& text) {
    if (engine::ui::Text* t = ref.get()) t->text = text;
}

void GeneralMessagePopUp::ClickSound() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->ClickEvent();
}

// [SECTION] timed pop-up

void GeneralMessagePopUp::GemPopUpShow(std::string_view message, std::string_view title,
                                       std::string_view reward, float waitTime) {
    if (isPopUpShow) {
        engine::log::Info("timed pop-up dropped, another is up: \"" + std::string(message) + "\"");
        return;
    }
    // Stays true until BackPopUp or OnDestroy clears it, so it covers the whole waiting time and
    // not just the slide.
    isPopUpShow = true;
    MessgePopUpAnim(message, title, reward, waitTime);
}

void GeneralMessagePopUp::MessgePopUpAnim(std::string_view message, std::string_view title,
                                          std::string_view reward, float waitTime) {
    SetText(messgaeTxt, std::string(message));
    SetText(titleTxt, std::string(title));
    SetText(rewardTxt, std::string(reward));
    SlideIn(gemMessageShowPopup);
    // The wait counts from the start of the slide in: with a waitTime of 2 the panel stands still
    // for about 1.7 s.
    Invoke("BackPopUp", waitTime, [this] { BackPopUp(); });
}

void GeneralMessagePopUp::BackPopUp() {
    // Every pending call goes, a welcome page waiting to follow included: the
    // welcome then goes on the next time a general message is closed.
    CancelInvoke();
    SlideOut(gemMessageShowPopup);
    isPopUpShow = false;
}

// [SECTION] general message and welcome

void GeneralMessagePopUp::GeneralMessageShow(std::string_view titleMessage,
                                             std::string_view message) {
    // A reward message may have left the item picture switched on; a plain message goes without
    // one.
    if (engine::ui::Image* picture = itemImg.get()) picture->gameObject().SetActive(false);
    text1 = titleMessage.empty() ? std::string() : Localized(titleMessage);
    text2 = Localized(message);
    SetText(generalTitleTxt, text1);
    SetText(generalMessageTxt, text2);
    SlideIn(generalMessageShowPopup);
    requestedMessages.push_back({std::string(titleMessage), std::string(message)});
    engine::log::Info("message pop-up: \"" + std::string(titleMessage) + "\" / \"" +
                      std::string(message) + "\"");
}

void GeneralMessagePopUp::Show(std::string_view titleMessage, std::string_view message) {
    if (instance) {
        instance->GeneralMessageShow(titleMessage, message);
    } else {
        engine::log::Warning("message not shown, no message pop-up in the scene: \"" +
                             std::string(message) + "\"");
    }
}

void GeneralMessagePopUp::GeneralPopUpBack() {
    SlideOut(generalMessageShowPopup);
    ClickSound();
    // The welcome and the tutorial belong to a game: a message closed on the
    // menu (an unreadable save, say) leads to nothing.
    const int progress = GamePlayManage::isPlayGame ? GamePopShow() : -1;
    // Each close moves the first game on by one stage. At 0 the next welcome page is scheduled, at
    // 1 the last page has just been read and the tutorial opens, and at 2 or -1 nothing follows.
    if (progress == 0) {
        Invoke("WelComeMessageShow", kNextWelcomeDelay, [this] { WelComeMessageShow(); });
    } else if (progress == 1) {
        // Saved before the tutorial opens, so closing another general message later, or restarting
        // in the middle of the tutorial, does not begin it again.
        SetGamePopShow(2);
        // TutorialShow advances before it shows, so -1 makes step 0 the first one.
        tutorialIndex = -1;
        TutorialShow();
        SetShown(tutPopupObj, true);
    }
    if (GamePlayManage::isLowFuelMessageShow) {
        // Cleared as it is used, so one low-fuel hint leads to one offer and the next message
        // closed does not repeat it.
        GamePlayManage::isLowFuelMessageShow = false;
        if (PlayerData* vehicle = engine::Needed(PlayerData::instance)) vehicle->WatchPopUpShow();
    }
}

void GeneralMessagePopUp::StartWelcome() {
    SetShown(SkipBtnObj, true);
    welcomeMessage = 0;
    WelComeMessageShow();
}

// With two pages, the first call shows page 0 and leaves the index at 1. The second shows page 1,
// leaves the index at 2, hides the skip button and saves 1, which is the value GeneralPopUpBack
// needs to open the tutorial.
void GeneralMessagePopUp::WelComeMessageShow() {
    const auto& pages = GameMessagesManage::welcomeMessage;
    const int count = static_cast<int>(pages.size());
    if (welcomeMessage < 0 || welcomeMessage >= count) {
        // Only a new game that has not placed its vehicle yet gets here; its
        // welcome starts from the first page once it does.
        engine::log::Warning("no welcome page " + std::to_string(welcomeMessage));
        return;
    }
    GeneralMessageShow(GameMessagesManage::welcomeMessageTitle,
                       pages[static_cast<std::size_t>(welcomeMessage)]);
    ++welcomeMessage;
    if (welcomeMessage >= count) {
        SetShown(SkipBtnObj, false);
        SetGamePopShow(1);
    }
}

// Slides the panel out directly instead of going through GeneralPopUpBack, whose close would carry
// the chain on. The saved 2 keeps later closes from opening the tutorial.
void GeneralMessagePopUp::SkipTutorial() {
    SetGamePopShow(2);
    SlideOut(generalMessageShowPopup);
    SetShown(SkipBtnObj, false);
}

// [SECTION] tutorial

void GeneralMessagePopUp::ShowStep(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(tutorialPopUp.size()))
        SetShown(tutorialPopUp[static_cast<std::size_t>(index)], shown);
}

// Only brings the next step in; hiding the step before it is the work of NextTutorial.
void GeneralMessagePopUp::TutorialShow() {
    const int count = static_cast<int>(GameMessagesManage::newTutorialTitle.size());
    if (tutorialIndex + 1 >= count) return;  // past the last step: nothing more to show
    ++tutorialIndex;
    const auto i = static_cast<std::size_t>(tutorialIndex);
    SetText(tutorialTitleTxt, Localized(GameMessagesManage::newTutorialTitle[i]));
    SetText(tutorialMessageTxt, Localized(GameMessagesManage::newTutorialMsg[i]));
    ShowStep(tutorialIndex, true);
}

void GeneralMessagePopUp::NextTutorial() {
    ShowStep(tutorialIndex, false);
    // The size becomes an int before 1 is taken off, so an empty list gives -1 rather than a huge
    // unsigned number, and the button then closes the tutorial.
    if (tutorialIndex < static_cast<int>(tutorialPopUp.size()) - 1) {
        TutorialShow();
    } else {
        SetShown(tutPopupObj, false);
    }
}

// [SECTION] reward message and free-fuel offer

void GeneralMessagePopUp::GeneralMessageShowForReward(int rewardNo, int imgNo) {
    const std::string& title = Localized("reward_earn");
    SetText(rewardEarnTxt, title);
    // For coins imgNo is an amount: 50, for example, lies outside the picture range, so the
    // message takes the general panel.
    const bool picture = imgNo >= 0 && imgNo < kItemCount;
    if (engine::ui::Image* image = itemImg.get()) {
        if (picture) image->sprite = itemImages[static_cast<std::size_t>(imgNo)];
        image->gameObject().SetActive(picture);
    }
    if (rewardNo >= 0 && rewardNo < kItemCount) {
        const BazarManage* bazar = engine::Needed(BazarManage::instance);
        const std::string name =
            bazar ? bazar->itmesName[static_cast<std::size_t>(rewardNo)] : std::string();
        if (name.empty())
            engine::log::Warning("reward message: no name for item " + std::to_string(rewardNo));
        // The shop's name for an item is itself a term, so it needs its own lookup in the current
        // language.
        text2 = Localized("item_earn") + " " + (name.empty() ? std::string() : Localized(name));
    } else if (rewardNo == kCoinReward) {
        text2 = Localized("coin_earn") + " " + std::to_string(imgNo) + " " + Localized("coins_");
    }
    SetText(rewardEarnMessageTxt, text2);
    if (picture) {
        SlideIn(rewardMessageShowPopup);
    } else {
        SetText(generalTitleTxt, title);
        SetText(generalMessageTxt, text2);
        SlideIn(generalMessageShowPopup);
    }
}

void GeneralMessagePopUp::RewardGeneralPopUpBack() {
    SlideOut(rewardMessageShowPopup);
    ClickSound();
}

void GeneralMessagePopUp::WatchAdShowPopUp() {
    isWatchAdShown = true;
    SlideIn(watchAdShowPopup);
    engine::log::Info("message pop-up: watch an advertisement for fuel");
}

void GeneralMessagePopUp::WatchAdPopUpBack() {
    ClickSound();
    SlideOut(watchAdShowPopup);
    isWatchAdShown = false;
}
