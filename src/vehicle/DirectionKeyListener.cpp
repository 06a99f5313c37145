#include "vehicle/DirectionKeyListener.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "frontend/GamePlayManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "vehicle/PlayerMovement.h"

void DirectionKeyListener::Awake() {
    input_ = &engine::input();
    token_ = input_->Subscribe([](engine::Action action, bool pressed) {
        PlayerMovement* pm = PlayerMovement::instance;
        if (!pm) return;
        if (const std::optional<eMovementDirection> direction = DirectionOf(action)) {
            pm->DirectionClick(*direction, pressed);
            return;
        }
        switch (action) {
            case engine::Action::Back:
                // Escape or the pad's back button: a message waiting for the
                // player is closed first, as its Continue would; otherwise the
                // pause menu, and back out of it.
                if (pressed && GamePlayManage::isPlayGame && GuiManage::instance) {
                    GuiManage& gui = *GuiManage::instance;
                    const engine::GameObject* pause = gui.scene().Find(gui.pausePopUp);
                    GeneralMessagePopUp* messages = GeneralMessagePopUp::instance;
                    if (messages && messages->IsGeneralMessageShown()) {
                        messages->GeneralPopUpBack();
                    } else if (pause && pause->activeInHierarchy()) {
                        gui.ResumeClick();
                    } else {
                        gui.PauseClick();
                    }
                }
                break;
            default:
                break;  // the item keys are the item bar's
        }
    });
}

void DirectionKeyListener::OnDestroy() {
    if (input_) input_->Unsubscribe(token_);
}
