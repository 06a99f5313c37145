#pragma once
// Builds the message pop-ups as the player sees them on a 1280 x 720 layout
// that the canvas scaler fits to any window, and the GeneralMessagePopUp
// that drives them: the timed pop-up at the top of the screen (gems and
// notices; it does not stop play), and over a dimmed screen the general
// message with its Continue button and the welcome's Skip button, the reward
// message with the item's picture, the free-fuel offer, and the five-step
// tutorial with a picture for each step. Also the credits screen that the
// fly-out ends on, on a canvas of its own above the menu.
//
// Controls carry the handler names play scripts click them by, the names of
// the operations they call: "BackPopUp", "GeneralPopUpBack", "SkipTutorial",
// "NextTutorial", "RewardGeneralPopUpBack", "WatchAdPopUpBack". The free-fuel
// offer's watch button ("RewardAd2") belongs to the advertising: its owner
// adds the listener through `watchVideoBtn`.
//
// Needs in the scene: a localization installed (fixed texts bind to their
// terms and follow language changes), the art's sprites in the texture
// registry, and, looked up at each press, an AudioManager for the clicks and
// a PlayerData for the free-fuel offer that follows the low-fuel hint. The
// credits screen is the grid builder's menu overlay: give its id to
// NewGridSpawner::loadObjectForMenuPanel.

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
class Canvas;
}  // namespace ui
}  // namespace engine

class GeneralMessagePopUp;

struct MessageScreen {
    /// Sorting orders of the two canvases: above the playing screen and the
    /// menu (the pop-ups also speak on the menu), and the credits above the
    /// menu's overlays; both below the loading screens.
    static constexpr int kPopUpSortingOrder = 30;
    static constexpr int kCreditsSortingOrder = 45;

    engine::ui::Canvas* canvas = nullptr;  // the pop-ups' canvas
    GeneralMessagePopUp* popUp = nullptr;
    engine::ui::Button* watchVideoBtn = nullptr;  // the free-fuel offer's "RewardAd2"
    engine::ui::Canvas* creditsCanvas = nullptr;
    engine::GameObject* creditScreen = nullptr;  // hidden
};

/// Builds the pop-ups, every panel resting above the screen, the tutorial and
/// the credits hidden.
MessageScreen BuildMessageScreen(engine::Scene& scene);
