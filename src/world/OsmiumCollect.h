#pragma once
// The osmium collect button, spawned on a tile whose osmium the vehicle has
// just drilled free ("OsmiumCollect_Btn"). Its trigger zone covers the tile:
// the button face shows while the vehicle's front zone is on the tile and
// hides when it leaves. Pressing it collects the osmium (the tile's
// OsmiumCollect) and the button goes half a second later. It is not saved: a
// reloaded game shows the osmium as stone again.

#include "engine/Component.h"
#include "engine/ObjectId.h"

namespace engine {
class Prefabs;
}
class NewGridTile;

class OsmiumCollect : public engine::Component {
  public:
    static constexpr const char* kTemplateName = "OsmiumCollect_Btn";

    /// The visible button face (a child, hidden until the vehicle is on the tile).
    engine::ObjectId buttonObject;
    /// The tile the button lies on, told by the tile when it spawns it.
    NewGridTile* parentTile = nullptr;

    void OnTriggerEnter2D(engine::TriggerZone& other) override;
    void OnTriggerExit2D(engine::TriggerZone& other) override;

    /// The button was pressed.
    void OnCollectClick();

    /// Registers the "OsmiumCollect_Btn" template: a zone `tileSize` across on
    /// the tiles' layer and the face "pickup/osmium_button".
    static void Register(engine::Prefabs& prefabs, float tileSize);

  private:
    void ShowButton(bool shown);
};
