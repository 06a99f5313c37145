#pragma once
// The special-power pickup on a power tile ("SpecialPower_Btn"). The tile
// spawns it when it is set up with a power (22 + n carries power n: 0 sonar,
// 1 laser, 2 resource upgrade, 3 maze, 4 supercharge) and re-arms it when it
// is set up again. While its trigger zone is on, the button shows as long as
// the vehicle's front zone is on the tile. Pressing it grants the power
// (SpecialPower) and uses the tile up: the tile becomes an empty drilled
// tile, saved as such, and the zone goes off for good.

#include <string>

#include "engine/Component.h"
#include "engine/ObjectId.h"

namespace engine {
class Prefabs;
class TriggerZone;
}  // namespace engine
class NewGridTile;

class PowerStart : public engine::Component {
  public:
    static constexpr const char* kTemplateName = "SpecialPower_Btn";

    int powerIndex = 0;                 // power number
    engine::ObjectId buttonObject;      // the button over the tile, hidden until the vehicle comes
    NewGridTile* parentTile = nullptr;  // the tile holding the pickup, told when it spawns it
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

    void OnTriggerEnter2D(engine::TriggerZone& other) override;
    void OnTriggerExit2D(engine::TriggerZone& other) override;

    /// The button was pressed: the power starts and the tile is used up
    /// (NewGridTile::UseSpecialPower).
    void SpecialPowerClick();

    /// Registers the "SpecialPower_Btn" template: a zone `tileSize` across,
    /// off until a power is set, and a hidden button face.
    static void Register(engine::Prefabs& prefabs, float tileSize);

  private:
    void ShowButton(bool shown);
};
