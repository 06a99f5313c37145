#pragma once
// One coin of a maze level, lying in a corridor with a trigger zone of its
// own and a dot on the minimap. The vehicle's body zone picks it up: the
// coin hides, its zone goes off and the maze counts it
// (MazeGridSpawner::TotalCollectCoin). CoinsActive puts it back.

#include <string>

#include "engine/Component.h"

class CoinCollect : public engine::Component {
  public:
    /// Template of the coin's minimap dot, added as a child when the coin is made.
    std::string coinMinimap;

    void Start() override;
    void OnTriggerEnter2D(engine::TriggerZone& other) override;
};
