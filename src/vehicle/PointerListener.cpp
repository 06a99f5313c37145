#include "vehicle/PointerListener.h"

#include "vehicle/PlayerMovement.h"

void PointerListener::OnPointerDown() {
    _pressed = true;
    GenerateClickEvent(true);
}

void PointerListener::OnPointerUp() {
    _pressed = false;
    GenerateClickEvent(false);
}

void PointerListener::GenerateClickEvent(bool Value) {
    PlayerMovement* pm = PlayerMovement::instance;
    if (!pm) return;
    switch (Direction) {
        case eMovementDirection::Up:
            pm->UpClick(Value);
            break;
        case eMovementDirection::Down:
            pm->DownClick(Value);
            break;
        case eMovementDirection::Left:
            pm->LeftClick(Value);
            break;
        case eMovementDirection::Right:
            pm->RightClick(Value);
            break;
    }
}
