/*
 * Shows a tappable face while the vehicle's front zone is over the tile, and passes a tap on to
 * the tile. The root object carries the trigger zone and this component, and only its child face
 * is switched on and off, so the zone can still report the vehicle while the face is hidden. A tap
 * hides the face, lets the tile collect, then removes the whole button after a delay.
 */
#include "world/OsmiumCollect.h"

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/Triggers.h"
#include "engine/input/WorldButton.h"
#include "engine/render/SpriteRenderer.h"
#include "vehicle/VehicleRig.h"
#include "world/NewGridTile.h"

namespace {
constexpr float kRemoveDelay = 0.5f;
constexpr int kTileLayer = 8;
// Drawn over the tile, its effects and the vehicle.
constexpr int kButtonSortingOrder = 30;
}  // namespace

void OsmiumCollect::ShowButton(bool shown) {
    if (engine::GameObject* face = scene().Find(buttonObject)) face->SetActive(shown);
}

void OsmiumCollect::OnTriggerEnter2D(engine::TriggerZone& other) {
    if (other.layer() == VehicleRig::kFrontLayer) ShowButton(true);
}

void OsmiumCollect::OnTriggerExit2D(engine::TriggerZone& other) {
    if (other.layer() == VehicleRig::kFrontLayer) ShowButton(false);
}

void OsmiumCollect::OnCollectClick() {
    ShowButton(false);
    // The template leaves parentTile null and the tile fills it in after spawning; without it a
    // tap only removes the button.
    if (parentTile) parentTile->OsmiumCollect();
    Invoke("RemoveButton", kRemoveDelay, [this] { scene().Destroy(gameObject()); });
}

void OsmiumCollect::Register(engine::Prefabs& prefabs, float tileSize) {
    // The builder takes tileSize by value because it is kept by the registry and runs after this
    // call has returned.
    prefabs.Register(
        kTemplateName,
        [tileSize](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& button = scene.CreateObject(kTemplateName, parent);
            button.layer = kTileLayer;
            auto& zone = button.AddComponent<engine::TriggerZone>();
            zone.size = {tileSize, tileSize};
            zone.resting = true;  // it never moves off its tile

            engine::GameObject& face = scene.CreateObject("buttonObject", &button.transform());
            auto& sprite = face.AddComponent<engine::SpriteRenderer>();
            sprite.sprite = "pickup/osmium_button";
            sprite.size = {tileSize, tileSize};
            sprite.sortingOrder = kButtonSortingOrder;
            face.SetActive(false);

            auto& collect = button.AddComponent<OsmiumCollect>();
            collect.buttonObject = face.id();
            // The player taps the shown button where it lies in the mine.
            auto& tap = face.AddComponent<engine::WorldButton>();
            tap.size = {tileSize, tileSize};
            tap.handler = "OnCollectClick";
            // Refers to this copy's own component, so each button collects for its own tile; the
            // component must live as long as the face can be tapped.
            tap.onClick = [&collect] { collect.OnCollectClick(); };
            return button;
        });
}
