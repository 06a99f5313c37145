#include "vehicle/PointerListener.h"

#include "engine/Log.h"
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
    PlayerMovement* pm = PlayerMovement::instance;
    if (!pm) {
        engine::log::Error("PointerListener: no vehicle in the scene to drive");
        return;
    }
    pm->DirectionClick(Direction, Value);
}
