#include "vehicle/DirectionKeyListener.h"

#include "engine/input/Input.h"
#include "vehicle/PlayerMovement.h"

void DirectionKeyListener::Awake() {
    input_ = &engine::input();
    token_ = input_->Subscribe([](engine::Action action, bool pressed) {
        PlayerMovement* pm = PlayerMovement::instance;
        if (!pm) return;
        switch (action) {
            case engine::Action::Up:
                pm->UpClick(pressed);
                break;
            case engine::Action::Down:
                pm->DownClick(pressed);
                break;
            case engine::Action::Left:
                pm->LeftClick(pressed);
                break;
            case engine::Action::Right:
                pm->RightClick(pressed);
                break;
            case engine::Action::Back:
                break;
        }
    });
}

void DirectionKeyListener::OnDestroy() {
    if (input_) input_->Unsubscribe(token_);
}
