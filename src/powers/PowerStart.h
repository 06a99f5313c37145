#pragma once
// The special-power pickup on a power tile ("SpecialPower_Btn"). The tile
// spawns it when it is set up with a power (22 + n carries power n: 0 sonar,
// 1 laser, 2 resource upgrade, 3 maze, 4 supercharge) and re-arms it when it
// is set up again. The pickup keeps its tile's power, saved with the mine:
// its button face stays hidden until pressing it can grant the power, so a
// power tile is never used up for nothing.

#include <string>

#include "engine/Component.h"
#include "engine/ObjectId.h"

namespace engine {
class Prefabs;
class TriggerZone;
}  // namespace engine

class PowerStart : public engine::Component {
  public:
    static constexpr const char* kTemplateName = "SpecialPower_Btn";

    int powerIndex = 0;             // power number
    engine::ObjectId buttonObject;  // the button over the tile, hidden until the vehicle comes
    engine::TriggerZone* boxCollider = nullptr;  // the pickup's own zone
    std::string powerTxt;                        // the button's label, localized

    void Awake() override;

    /// The tile gives the pickup its power: the zone goes on and the label
    /// and icon follow `powerNo`.
    void PowerImageSet(int powerNo);
    /// The tile was set up again with its pickup still on it: the zone goes on.
    void ActiveBtn();
    /// The label becomes the localized button term of `powerIndex`.
    void MessageSet();

    /// Registers the "SpecialPower_Btn" template: a zone `tileSize` across,
    /// off until a power is set, and a hidden button face.
    static void Register(engine::Prefabs& prefabs, float tileSize);
};
