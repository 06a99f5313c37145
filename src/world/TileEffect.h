#pragma once
// A short effect drawn over a tile: drilling dust and smoke, an explosion, a
// sonar ring, a laser hit. It plays the frames "<kind>_0" ... "<kind>_5" of
// its sprite kind once over `duration` seconds from the moment it is shown,
// then gives itself back to the pool (Spawner::Destroy).

#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class Prefabs;
class SpriteRenderer;
}  // namespace engine

class TileEffect : public engine::Component {
  public:
    std::string kind;       // sprite name without the frame number, e.g. "fx/dust_earth"
    float duration = 0.5f;  // seconds, scaled time
    int frames = 6;

    /// The effect templates, each named as its sprite kind.
    static constexpr std::array<std::string_view, 7> kKinds = {
        "fx/dust_earth", "fx/dust_stone", "fx/smoke_earth", "fx/smoke_stone",
        "fx/explosion",  "fx/sonar",      "fx/laser_hit"};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    /// Registers one template per kind, `tileSize` across, drawn over the tiles.
    static void Register(engine::Prefabs& prefabs, float tileSize);

  private:
    void ShowFrame(int frame);

    engine::SpriteRenderer* sprite_ = nullptr;
    float elapsed_ = 0;
};
