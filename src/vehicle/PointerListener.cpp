#include "vehicle/PointerListener.h"

#include "engine/Log.h"
#include "engine/SingleInstance.h"
#include "vehicle/PlayerMovement.h"

void PointerListener::OnPointerDown(const engine::ui::PointerEventData& /*e*/) {
    // A second finger on a held button is no second press.
    if (_pressed) return;
    _pressed = true;
    GenerateClickEvent(true);
}

void PointerListener::OnPointerUp(const engine::ui::PointerEventData& /*e*/) {
    if (!_pressed) return;
    _pressed = false;
    GenerateClickEvent(false);
}

void PointerListener::OnDisable() {
    // Hidden under a held finger: the vehicle must not drive on by itself.
    if (!_pressed) return;
    _pressed = false;
    GenerateClickEvent(false);
}

void PointerListener::GenerateClickEvent(bool Value) {
    if (PlayerMovement* pm = engine::Needed(PlayerMovement::instance))
        pm->DirectionClick(Direction, Value);
}
