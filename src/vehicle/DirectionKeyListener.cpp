#include "vehicle/DirectionKeyListener.h"

#include "economy/MachineTrigger.h"
#include "engine/Log.h"
#include "engine/SingleInstance.h"
#include "engine/input/Input.h"
#include "frontend/GamePlayManage.h"
#include "frontend/ModalPanel.h"
#include "hud/GuiManage.h"
#include "vehicle/PlayerMovement.h"

void DirectionKeyListener::Awake() {
    input_ = &engine::input();
    token_ = input_->Subscribe([](engine::Action action, bool pressed) {
        PlayerMovement* pm = engine::Needed(PlayerMovement::instance);
        if (!pm) return;
        if (const std::optional<eMovementDirection> direction = DirectionOf(action)) {
            pm->DirectionClick(*direction, pressed);
            return;
        }
        switch (action) {
            case engine::Action::Back:
                // Escape or the pad's back button: the message or panel in
                // front is closed first, as its own close control would;
                // with none up, the game pauses.
                if (pressed && GamePlayManage::isPlayGame) {
                    if (ModalPanel* front = ModalPanel::Front(pm->scene())) {
                        front->PressBack();
                    } else if (GuiManage* gui = engine::Needed(GuiManage::instance)) {
                        gui->PauseClick();
                    }
                }
                break;
            case engine::Action::Confirm:
                // Enter or the pad's A: the station's visit button on offer,
                // unless a message or a panel covers it.
                if (pressed && GamePlayManage::isPlayGame && MachineTrigger::current &&
                    !ModalPanel::AnyShown(pm->scene()))
                    MachineTrigger::current->PressVisitButton();
                break;
            default:
                break;  // the item keys are the item bar's
        }
    });
}

void DirectionKeyListener::OnDestroy() {
    if (input_) input_->Unsubscribe(token_);
}
