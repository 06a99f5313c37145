#include "vehicle/DirectionKeyListener.h"

#include <utility>

#include "economy/MachineTrigger.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/input/Input.h"
#include "engine/input/WorldButton.h"
#include "engine/ui/UiSystem.h"
#include "frontend/GamePlayManage.h"
#include "frontend/ModalPanel.h"
#include "hud/GuiManage.h"
#include "vehicle/PlayerMovement.h"

namespace {

using engine::ui::KeyFocus;

// The keys go through the controls on screen rather than drive: on the menu,
// and in a game while a message or a panel holds the player's attention.
bool KeysOnControls(const engine::Scene& scene) {
    return !GamePlayManage::isPlayGame || ModalPanel::AnyShown(scene);
}

KeyFocus::Direction FocusDirection(eMovementDirection d) {
    switch (d) {
        case eMovementDirection::Up:
            return KeyFocus::Direction::Up;
        case eMovementDirection::Down:
            return KeyFocus::Direction::Down;
        case eMovementDirection::Left:
            return KeyFocus::Direction::Left;
        default:
            return KeyFocus::Direction::Right;
    }
}

// The visit button of the station zone the vehicle is in, else the shown
// button in the mine nearest it (a pickup is shown only while the vehicle
// stands on it): whatever a tap there would press.
void PressButtonAt(PlayerMovement& pm) {
    if (MachineTrigger::current && MachineTrigger::current->PressVisitButton()) return;
    const engine::Vec3 at = pm.transform().position();
    if (engine::WorldButton* button = engine::WorldPointer(pm.scene()).Nearest({at.x, at.y});
        button && button->onClick)
        button->onClick();
}

KeyFocus* Focus() {
    engine::ui::UiSystem* ui = engine::Needed(engine::ui::CurrentUi());
    return ui ? &ui->keyFocus() : nullptr;
}

}  // namespace

void DirectionKeyListener::Awake() {
    input_ = &engine::input();
    token_ = input_->Subscribe(
        [this](engine::Action action, bool pressed) { OnAction(action, pressed); });
}

void DirectionKeyListener::OnAction(engine::Action action, bool pressed) {
    const bool onControls = KeysOnControls(scene());
    if (const std::optional<eMovementDirection> direction = DirectionOf(action)) {
        if (pressed && onControls) {
            if (KeyFocus* focus = Focus()) focus->Move(FocusDirection(*direction));
            return;
        }
        if (PlayerMovement* pm = engine::Needed(PlayerMovement::instance))
            pm->DirectionClick(*direction, pressed);
        return;
    }
    if (!pressed) return;
    switch (action) {
        case engine::Action::Back:
            // Escape or the pad's back button: the message or panel in front
            // is closed first, as its own close control would; with none up,
            // a game pauses.
            if (ModalPanel* front = ModalPanel::Front(scene())) {
                front->PressBack();
            } else if (GamePlayManage::isPlayGame) {
                if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->PauseClick();
                openedByKey_ = true;
            }
            break;
        case engine::Action::Confirm:
            // Enter or the pad's A: the focused control, or in the mine the
            // button the vehicle stands at.
            if (onControls) {
                if (KeyFocus* focus = Focus()) focus->Press();
            } else if (PlayerMovement* pm = engine::Needed(PlayerMovement::instance)) {
                PressButtonAt(*pm);
                openedByKey_ = true;
            }
            break;
        default:
            break;  // the item keys are the item bar's
    }
}

void DirectionKeyListener::Update() {
    const bool onControls = KeysOnControls(scene());
    const bool byKey = std::exchange(openedByKey_, false);
    if (!onControls && !keysOnControls_) return;  // the keys drive
    const bool came = onControls && !keysOnControls_;
    keysOnControls_ = onControls;
    KeyFocus* focus = Focus();
    if (!focus) return;
    if (!onControls) {
        focus->Hide();
        return;
    }
    // A panel the keys brought up shows the focus on its first control.
    if (came && byKey) focus->Show();
    const ModalPanel* front = ModalPanel::Front(scene());
    focus->SetScope(front ? front->gameObject().id() : engine::ObjectId{});
}

void DirectionKeyListener::OnDestroy() {
    if (input_) input_->Unsubscribe(token_);
}
