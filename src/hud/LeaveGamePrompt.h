#pragma once
// Asks whether to save before the player leaves a game: Quit in the pause
// menu, or the window's close button while a game is played. Save goes
// through GuiManage's saving path with its overlay and leaves once the
// overlay has gone (a save that failed keeps the player in the game, with
// its message); Don't save leaves at once; Cancel goes back to where the
// player was. A single instance reached through `instance`.

#include "engine/Component.h"
#include "engine/ObjectId.h"

class LeaveGamePrompt : public engine::Component {
  public:
    static LeaveGamePrompt* instance;

    /// The dialog with its three buttons, hidden until asked.
    engine::ObjectId promptObj;

    /// Seconds from Save until the game is left: the saving overlay's time.
    static constexpr float kLeaveAfterSaveSeconds = 1.8f;

    void Awake() override;
    void OnDestroy() override;

    /// The pause menu's Quit: the dialog, over the pause menu.
    void QuitAskClick();
    /// The window's close button. True when the window may close now (no
    /// game is played); otherwise the game stands still, the dialog asks and
    /// the window closes after the player's answer.
    bool CloseRequest();

    void SaveAndLeaveClick();
    void LeaveWithoutSavingClick();
    void CancelLeaveClick();

  private:
    enum class Leaving { ToMenu, Window };
    void Ask(Leaving leaving);
    void Hide();
    void Leave();

    Leaving leaving_ = Leaving::ToMenu;
    bool saving_ = false;
    float timeScaleBefore_ = 1;
};
