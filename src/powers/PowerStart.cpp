/*
 * Puts a hidden power in a mine tile as a button the player can tap. Register describes the
 * pickup: a trigger zone, initially off, with a hidden button face as its child. PowerImageSet
 * gives it a power and switches the zone on; from then the vehicle's front zone shows the face on
 * entering and hides it on leaving. A tap runs SpecialPowerClick, which starts the power, tells
 * the tile and switches the zone off.
 */
#include "powers/PowerStart.h"

#include <array>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Triggers.h"
#include "engine/input/WorldButton.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/AudioManager.h"
#include "powers/SpecialPower.h"
#include "vehicle/VehicleRig.h"
#include "world/NewGridTile.h"

namespace {

constexpr int kTileLayer = 8;
constexpr int kButtonSortingOrder = 30;

// By power number.
constexpr std::array<std::string_view, 5> kLabelTerms = {
    "special_sonar", "special_laser", "special_upgrade", "special_maze", "special_supercharge"};
// Same order as `kLabelTerms`; the two must stay equally long, since IsPower checks a number
// against the labels and the icons are indexed on its word.
constexpr std::array<std::string_view, 5> kIcons = {"power/sonar", "power/laser", "power/upgrade",
                                                    "power/maze", "power/supercharge"};

bool IsPower(int powerNo) {
    return powerNo >= 0 && static_cast<std::size_t>(powerNo) < kLabelTerms.size();
}

}  // namespace

// Register adds the zone to the pickup before this component, so it is there to be found.
void PowerStart::Awake() { boxCollider = gameObject().GetComponent<engine::TriggerZone>(); }

void PowerStart::PowerImageSet(int powerNo) {
    ActiveBtn();
    // Set before MessageSet, which reads it to choose the label.
    powerIndex = powerNo;
    MessageSet();
    engine::GameObject* face = scene().Find(buttonObject);
    auto* icon = face ? face->GetComponent<engine::SpriteRenderer>() : nullptr;
    // A number outside 0 to 4 leaves the icon as it was, while MessageSet empties the label.
    if (icon && IsPower(powerIndex)) icon->sprite = kIcons[static_cast<std::size_t>(powerIndex)];
}

void PowerStart::ActiveBtn() {
    if (boxCollider) boxCollider->setEnabled(true);
}

void PowerStart::MessageSet() {
    powerTxt = IsPower(powerIndex)
                   ? engine::localization().Get(kLabelTerms[static_cast<std::size_t>(powerIndex)])
                   : std::string();
}

void PowerStart::ShowButton(bool shown) {
    if (engine::GameObject* face = scene().Find(buttonObject)) face->SetActive(shown);
}

void PowerStart::OnTriggerEnter2D(engine::TriggerZone& other) {
    // Reacts to the vehicle's front zone, unlike a maze coin, which is picked up by the body zone.
    if (other.layer() == VehicleRig::kFrontLayer) ShowButton(true);
}

void PowerStart::OnTriggerExit2D(engine::TriggerZone& other) {
    if (other.layer() == VehicleRig::kFrontLayer) ShowButton(false);
}

void PowerStart::SpecialPowerClick() {
    if (AudioManager* sound = engine::Needed(AudioManager::instance))
        sound->PlayerSound(sound->hiddenPower);
    if (SpecialPower* powers = engine::Needed(SpecialPower::_instance))
        powers->Activate(powerIndex);
    // Hidden here directly, not left to the exit event, as the vehicle may still be standing in
    // the zone.
    ShowButton(false);
    if (parentTile) parentTile->UseSpecialPower();
    // Off for good: the button never shows again on this tile.
    if (boxCollider) boxCollider->setEnabled(false);
}

void PowerStart::Register(engine::Prefabs& prefabs, float tileSize) {
    // The template is a function run for each pickup made; it copies `tileSize` because it can run
    // after Register has returned.
    prefabs.Register(
        kTemplateName,
        [tileSize](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& pickup = scene.CreateObject(kTemplateName, parent);
            pickup.layer = kTileLayer;
            auto& zone = pickup.AddComponent<engine::TriggerZone>();
            zone.size = {tileSize, tileSize};
            zone.resting = true;
            zone.setEnabled(false);  // on once the tile gives the pickup its power

            engine::GameObject& face = scene.CreateObject("buttonObject", &pickup.transform());
            // Gets no image here; PowerImageSet sets the one that matches the power.
            auto& sprite = face.AddComponent<engine::SpriteRenderer>();
            sprite.size = {tileSize, tileSize};
            sprite.sortingOrder = kButtonSortingOrder;
            face.SetActive(false);

            auto& power = pickup.AddComponent<PowerStart>();
            // Kept as an id and looked up at each use, so a face that is gone is skipped.
            power.buttonObject = face.id();
            // The player taps the shown pickup where it lies in the mine.
            auto& tap = face.AddComponent<engine::WorldButton>();
            tap.size = {tileSize, tileSize};
            tap.handler = "SpecialPowerClick";
            // Holds a reference to this pickup's PowerStart, so that component must live as long
            // as its button can be tapped.
            tap.onClick = [&power] { power.SpecialPowerClick(); };
            return pickup;
        });
}
