#pragma once
// Spins the vehicle's drill or one of its tyres: the tyres turn during every
// move, the drill only while an undrilled tile is being entered. Listens to
// the vehicle's events (ActionEvents) from creation to destruction.

#include "engine/Component.h"
#include "vehicle/ActionEvents.h"

class PlayerDrillAndTyreMovement : public engine::Component {
  public:
    bool isDrill = false;  // this one is the drill; otherwise a tyre
    bool isAnim = false;   // spinning now

    void Awake() override;
    void OnDestroy() override;
    /// After every frame: the drill turns 2000 degrees a second about its
    /// forward axis, a tyre 1000 about its right axis.
    void LateUpdate() override;

    void DrillAnim() { isAnim = true; }
    void TyreAnim() { isAnim = true; }
    void DrillAnimStop() { isAnim = false; }
    void StopPlayerTyreAnimation() { isAnim = false; }

  private:
    ActionEvents::Ticket move_ = 0, stop_ = 0, drill_ = 0, drillStop_ = 0;
};
