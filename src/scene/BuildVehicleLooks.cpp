/*
 * Connects the vehicle's upgrade looks to its pictures. BuildVehicleLooks registers the body, tyre
 * and drill picture names of each look, gives the body and the tyres a shared material each, and
 * then applies the current tier through PlayerSPChange. From then on a look changes through the
 * textures of those two materials, which the "look" dump field reads back.
 */
#include "scene/BuildVehicleLooks.h"

#include <memory>
#include <string>
#include <vector>

#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/script/ScriptRunner.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleLook.h"

namespace {

// Searches the vehicle's direct children and returns the first VehicleLook, or null when there is
// none.
VehicleLook* FindLook(engine::GameObject& player) {
    for (engine::Transform* child : player.transform().children())
        if (auto* view = child->gameObject().GetComponent<VehicleLook>()) return view;
    return nullptr;
}

// The picture of `object` is drawn through `material` from now on.
void DrawThrough(engine::Scene& scene, engine::ObjectId object,
                 const engine::MaterialRef& material) {
    // A missing picture is logged and skipped, so the remaining ones still get their material.
    engine::GameObject* g = scene.Find(object);
    auto* sprite = g ? g->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) {
        engine::log::Error("vehicle looks: a picture of the vehicle is missing");
        return;
    }
    sprite->material = material;
}

}  // namespace

void BuildVehicleLooks(engine::GameObject& player) {
    auto* movement = player.GetComponent<PlayerMovement>();
    VehicleLook* view = FindLook(player);
    if (!movement || !view) {
        engine::log::Error("vehicle looks: the vehicle or its pictures are missing");
        return;
    }
    engine::Scene& scene = player.scene();
    for (int look = 0; look < art::kVehicleLooks; ++look) {
        const auto i = static_cast<std::size_t>(look);
        movement->playerTexture[i] = art::VehicleBodyName(look);
        movement->tyreTexture[i] = art::VehicleTyreName(look);
        // Drill frames are filed under the body picture's name, so the body's texture is enough to
        // find the matching drill. Frames are appended, so a second run on the same vehicle would
        // list them twice.
        std::vector<std::string>& frames = view->drillFrames[movement->playerTexture[i]];
        for (int frame = 0; frame < art::kDrillFrames; ++frame)
            frames.push_back(art::VehicleDrillName(look, frame));
    }
    movement->playerMat = std::make_shared<engine::Material>();
    // One material serves all the tyre pictures, so a single texture change reaches every tyre.
    movement->tyreMat = std::make_shared<engine::Material>();
    view->bodyMaterial = movement->playerMat;
    DrawThrough(scene, view->gameObject().id(), movement->playerMat);
    for (engine::ObjectId tyre : view->tyrePictures) DrawThrough(scene, tyre, movement->tyreMat);
    // Has to stay last, after the names and materials it works with are in place.
    movement->PlayerSPChange(PlayerMovement::playerUpgradeIndex);
}

void AddVehicleLookDumpFields(engine::ScriptRunner& script) {
    script.AddDumpField("look", [] {
        const PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance);
        // Gives an empty string while a material is not yet set.
        const auto picture = [](const engine::MaterialRef& m) {
            return m ? m->texture : std::string();
        };
        return nlohmann::json{{"tier", PlayerMovement::playerUpgradeIndex},
                              {"body", vehicle ? picture(vehicle->playerMat) : ""},
                              {"tyre", vehicle ? picture(vehicle->tyreMat) : ""}};
    });
}
