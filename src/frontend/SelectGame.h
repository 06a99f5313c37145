#pragma once
// The main menu: New game and Load game, the settings switches (tune, sound
// effects, vibration, control set, control type and the three control
// layouts) and the three outside links. A single instance, reached through
// `instance`. Its fields are the menu's screen elements, set by the menu
// builder (MenuScreen) before the component is created.
//
// Each `..._bg` pair holds the two looks of a switch: element 0 the off look,
// element 1 the on look; showing a pair's look for a state shows that
// element and hides the other.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Toggle.h"
#include "frontend/OutsideLinks.h"

class SelectGame : public engine::Component {
  public:
    static SelectGame* instance;

    using Pair = std::array<engine::ObjectId, 2>;
    using ToggleRef = engine::ui::ComponentRef<engine::ui::Toggle>;

    engine::ObjectId mainPanelObj;       // the whole menu
    engine::ObjectId loadingObj;         // the overlay shown once New game or Load game is pressed
    engine::ObjectId newGameConfirmObj;  // asks before a new game replaces a saved one
    // The first-run pair (its load button greyed out) and the normal pair; objects with a Button.
    engine::ObjectId firstNewGameObj, firstLoadGameObj;
    engine::ObjectId newGameObj, loadGameObj;

    ToggleRef soundTgl;  // the tune ("Sound")
    Pair sound_bg;
    ToggleRef musicTgl;  // the sound effects ("Music")
    Pair music_bg;
    ToggleRef vibrationTgl;
    Pair vibration_bg;
    /// On while the game may write its analytics (AnalyticsHandle).
    ToggleRef analyticsTgl;
    Pair analytics_bg;
    ToggleRef controllerTgl;  // on: the first on-screen control set ("Controller" 0)
    Pair controller_bg;
    ToggleRef controllerTypeTgl;  // on: the position controls are usable
    Pair controller_Type_bg;
    /// The position-control options: usable or not, and dimmed.
    engine::ui::ComponentRef<engine::ui::CanvasGroup> posControllerGrp;
    ToggleRef defaultTgl, fullTgl, divideTgl;  // the three control types, one group

    /// The studio's page, the designer's portfolio, another game's store page.
    OutsideLinks links;

    /// Claims the instance; on a first run ("FirstTimeGame" 0) switches tune,
    /// effects and vibration on in the store and shows the first-run buttons.
    void Awake() override;
    /// Applies the stored settings (SoundCheck), once every component exists.
    void Start() override;
    /// Back from a game: the switches show what the pause menu left stored.
    void OnEnable() override;
    void OnDestroy() override;

    /// First-run look: New game and a greyed-out Load game. Also used when a
    /// finished game returns to the menu.
    void NewGamePlaySet();
    /// Normal look: New game and Load game.
    void SetButtons();
    /// The stored settings onto the switches, their looks, the sound sources
    /// and GamePlayManage::isVibration.
    void SoundCheck();

    /// Over a saved game, asks first (the confirmation); otherwise, or once
    /// confirmed: click, loading overlay, tune and effects switched back on
    /// in the store and the sources; 0.2 s later NewGame.
    void NewGameClick();
    /// The confirmation's two answers: the new game, or back to the menu.
    void NewGameConfirmClick();
    void NewGameCancelClick();
    /// A fresh game: "Startgame" 0, the normal buttons, the game-start routine.
    void NewGame();
    /// Click and loading overlay; 0.2 s later LoadGame. Writes nothing.
    void LoadGameClick();
    /// Continues the saved game when "Startgame" is 1, otherwise NewGame.
    void LoadGame();
    /// The vehicle stands on its start and the game is on: the menu and its
    /// loading overlay go.
    void GameStarted();

    void SoundToggleClick();
    void MusicToggleClick();
    void VibarationToggleClick();
    void AnalyticsToggleClick();
    void ControllerSet();
    void ControllerTypeSet();
    /// The first of the default, full-screen and divided toggles that is on
    /// decides the control type; with none on nothing changes. `no` is not used.
    void SelectControllerNo(int no);

    void ClickEvent();
    /// Counts a launch in "ttlGameLaunch"; every fifth opens the rate pop-up.
    void GameLaunchCount();

    void StudioLink();
    void DesignLink();
    void PromotionLink();

  private:
    void SetActive(engine::ObjectId id, bool active) const;
    /// New game, confirmed or with no saved game to replace.
    void StartNewGame();
    void ShowLook(const Pair& pair, bool on) const;
    void StartGame();
    void OpenLink(const std::string& address) const;

    bool checked_ = false;  // the first check is Start's, with every owner built
};
