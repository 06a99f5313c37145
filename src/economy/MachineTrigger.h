#pragma once
// One surface station's zone. While the vehicle is inside, the station's
// visit button is shown; the first time the vehicle reaches the station in a
// game its introduction pops up, and each arrival plays the station's sound.
// The teleport hub's dish turns back and forth for ever. Enter or the pad's A
// presses the visit button on offer (DirectionKeyListener). The teleport point
// in the mine has a zone of its own, whose button sends the vehicle back to
// the surface.

#include "engine/Component.h"
#include "engine/ObjectId.h"

class MachineTrigger : public engine::Component {
  public:
    enum class setMachiene {
        none = 0,
        mission = 1,
        upgrade = 2,
        teleport = 3,
        sell = 4,
        bazar = 5
    };

    /// Only the vehicle's front zone, on this layer, opens a station.
    static constexpr int kVehicleLayer = 10;

    // Scene settings, set before the first frame.
    engine::ObjectId buttonObject;  // the visit button, hidden while the vehicle is away
    engine::ObjectId rotateObj;     // the decorative part that turns
    bool isTeleport = false;        // this station turns `rotateObj`
    setMachiene machieneType = setMachiene::none;

    /// The station whose zone the vehicle is in, or nullptr.
    static MachineTrigger* current;

    /// Starts the dish's turn when `isTeleport` is set: 180 degrees about its
    /// own z in 4 s, there and back, endlessly.
    void Start() override;
    void OnTriggerEnter2D(engine::TriggerZone& other) override;
    void OnTriggerExit2D(engine::TriggerZone& other) override;
    void OnDestroy() override;

    /// Enter or the pad's A: presses the visit button as a click would, while
    /// it is shown and can be pressed; false when there is none.
    bool PressVisitButton();

    /// The first visit's message (once per game, remembered in the station's
    /// preference flag) and the arrival sound (every time). Nothing for `none`.
    void CheckMessage();

    /// The button of the teleport point in the mine: the teleport clip and
    /// the jump back to the surface, beside the teleport hub.
    void TeleportPlayer();

  private:
    void ShowButton(bool shown);
};
