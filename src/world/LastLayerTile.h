#pragma once
// The surface strip: a trigger zone across the top of the mine, one row
// above row 0, that tells the vehicle it has come home. The body zone
// arriving reads depth 0; the front zone arriving brings the camera back to
// its resting height (while a game is played), stops the tyres, puts the
// vehicle on the surface (row and column -1) at tunnel speed and, a moment
// later that depends on the engine, back in its resting pose if it is still
// standing on the surface by then.

#include <vector>

#include "engine/Component.h"

class LastLayerTile : public engine::Component {
  public:
    /// Seconds before the vehicle takes its resting pose, by engine speed
    /// level (configuration data); a level beyond the table uses its last entry.
    std::vector<float> defaultSetTime;

    void OnTriggerEnter2D(engine::TriggerZone& other) override;

  private:
    float RestDelay() const;
};
