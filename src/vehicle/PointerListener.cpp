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
    if (PlayerMovement* pm = PlayerMovement::instance) pm->DirectionClick(Direction, Value);
}
