#include "hud/LeaveGamePrompt.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "frontend/ModalPanel.h"
#include "hud/GuiManage.h"

LeaveGamePrompt* LeaveGamePrompt::instance = nullptr;

namespace {

void ClickSound() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->ClickEvent();
}

GuiManage* Gui() { return engine::Needed(GuiManage::instance); }

}  // namespace

void LeaveGamePrompt::Awake() { instance = this; }

void LeaveGamePrompt::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LeaveGamePrompt::QuitAskClick() {
    ClickSound();
    Ask(Leaving::ToMenu);
}

bool LeaveGamePrompt::CloseRequest() {
    if (!GamePlayManage::isPlayGame) return true;
    const engine::GameObject* prompt = scene().Find(promptObj);
    if (saving_) return false;  // on the way out already
    if (prompt && prompt->activeSelf()) {
        leaving_ = Leaving::Window;  // asked for Quit: the answer now closes the window
        return false;
    }
    Ask(Leaving::Window);
    return false;
}

void LeaveGamePrompt::Ask(Leaving leaving) {
    leaving_ = leaving;
    // The game stands still while the player answers, whatever was up.
    timeScaleBefore_ = scene().clock().timeScale;
    scene().clock().timeScale = 0;
    if (engine::GameObject* prompt = scene().Find(promptObj)) prompt->SetActive(true);
}

void LeaveGamePrompt::Hide() {
    if (engine::GameObject* prompt = scene().Find(promptObj)) prompt->SetActive(false);
}

void LeaveGamePrompt::SaveAndLeaveClick() {
    Hide();
    GuiManage* gui = Gui();
    if (!gui) return;
    saving_ = true;
    gui->SaveVisitClick();  // game time runs again for the save's delayed steps
    Invoke("Leave", kLeaveAfterSaveSeconds, [this] {
        saving_ = false;
        // A save that failed says so in a message: the player stays with the game.
        if (ModalPanel::AnyShown(scene())) return;
        Leave();
    });
}

void LeaveGamePrompt::LeaveWithoutSavingClick() {
    Hide();
    Leave();
}

void LeaveGamePrompt::CancelLeaveClick() {
    ClickSound();
    Hide();
    scene().clock().timeScale = timeScaleBefore_;
}

void LeaveGamePrompt::Leave() {
    if (leaving_ == Leaving::Window) {
        scene().RequestQuit();
        return;
    }
    if (GuiManage* gui = Gui()) gui->QuitClick();
}
