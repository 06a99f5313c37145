/*
 * Runs the life of one mine cell: it takes its content and state from MineData, shows them, and
 * reacts to the vehicle, blasts, the laser and buttons placed on it. The state in colorIndex rises
 * from hidden (0) through revealed (1) to drilled (2), and SetTileSprite is the usual way to raise
 * it. The vehicle's front zone starts the drilling effects and the move, and its body zone hands
 * out the content and marks the tile drilled. Special powers and osmium stay out of that path and
 * end when their button is used. Pictures, tints and minimap dots live in renderers shared through
 * the container.
 */
#include "world/NewGridTile.h"

#include <string>

#include "economy/GemManage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Triggers.h"
#include "engine/render/CellGridRenderer.h"
#include "frontend/AudioManager.h"
#include "frontend/PlayerStatistics.h"
#include "hud/GameMessagesManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "missions/MissionManage.h"
#include "persistence/PrefKeys.h"
#include "persistence/SaveAndLoadData.h"
#include "powers/PowerStart.h"
#include "powers/SpecialPower.h"
#include "powers/playerTravelPosition.h"
#include "tables/TileContent.h"
#include "vehicle/ActionEvents.h"
#include "vehicle/PlayerData.h"
#include "vehicle/PlayerMovement.h"
#include "vehicle/VehicleRig.h"
#include "world/MineData.h"
#include "world/NewGridRow.h"
#include "world/NewGridRowContainer.h"
#include "world/OsmiumCollect.h"
#include "world/Spawner.h"

namespace {

constexpr int kRevealed = 1;
constexpr int kDrilled = 2;
constexpr float kColorChangeDelay = 0.2f;

// Mission codes.
constexpr int kOsmiumCollectedMission = Missions::ProgressCode(Missions::OsmiumCollect);
constexpr int kTilesClearedMission = Missions::ProgressCode(Missions::clearMap);
constexpr int kTilesTravelledMission = Missions::ProgressCode(Missions::travelBlok);
constexpr int kTilesBlastedMission = Missions::ProgressCode(Missions::BlastTile);
constexpr int kStoneMission = Missions::ProgressCode(Missions::StoneDestroy);
constexpr int kHeavyStoneMission = Missions::ProgressCode(Missions::HardStoneDestroy);

constexpr float kOsmiumBreakDamage = 5;
constexpr int kFirstPower = Minerals::Sonar_SP;
constexpr engine::Vec3 kPowerButtonOffset{0, 0, -28};

enum FirstTimeMessage { kFirstMineral = 0, kFirstRock = 1, kMineEnd = 2 };

// Takes a pointer to member, so a caller can name a clip without first finding the AudioManager;
// without a manager there is no sound.
void PlaySound(const engine::AudioClip* AudioManager::*clip) {
    if (AudioManager* sound = engine::Needed(AudioManager::instance))
        sound->PlayerSound(sound->*clip);
}

}  // namespace

const NewGridTile::Art* NewGridTile::art() const { return grid ? grid->tileArt.get() : nullptr; }

engine::CellGridRenderer* NewGridTile::spriteRenderer() const {
    return grid ? grid->tileSprites : nullptr;
}

engine::CellGridRenderer* NewGridTile::minimapSPRenderer() const {
    return grid ? grid->minimapDots : nullptr;
}

// Unlike the accessors above, this one and the two below use grid unchecked, so the tile must
// already belong to a container.
engine::Vec3 NewGridTile::position() const { return grid->TilePosition(rowIndex, colomIndex); }

NewGridRow* NewGridTile::row() const { return grid->gridRows[static_cast<std::size_t>(rowIndex)]; }

engine::Scene& NewGridTile::scene() const { return grid->scene(); }

void NewGridTile::TileSet() {
    // The same tile object serves one game after another, so the old kinds are wiped before the
    // new content is classified.
    isMine = isStone = isFuel = isGem = isSpecialPower = isOsmium = false;
    const MineData* data = engine::Needed(MineData::instance);
    const auto i = static_cast<std::size_t>(tileIndex);
    if (!data || tileIndex < 0 || i >= data->mineTileNo.size() ||
        i >= data->mineColorIndex.size()) {
        engine::log::WarningOnce("NewGridTile.TileSet",
                                 "NewGridTile: no mine list entry for tile " +
                                     std::to_string(tileIndex) + "; such tiles stay hidden earth");
        // A tile without an entry is treated as content 0 in state 0, and the steps below still
        // draw it.
        mineValue = 0;
        colorIndex = 0;
    } else {
        mineValue = data->mineTileNo[i];
        colorIndex = data->mineColorIndex[i];
    }
    const int m = mineValue;
    const int k = colorIndex;

    if (data && m != Minerals::none) {
        const TileClassification& kinds = data->classification;
        // The first matching kind wins. A tile already drilled is not made a stone again, so
        // passing through it costs no health.
        if (k != kDrilled && kinds.IsStone(m)) {
            isStone = true;
        } else if (TileClassification::IsFuel(m)) {
            isFuel = true;
        } else if (kinds.IsMineral(m)) {
            isMine = true;
        } else if (kinds.IsGem(m)) {
            if (m == Minerals::Osmium) {
                isOsmium = isStone = true;  // hidden osmium passes for a stone
            } else {
                isGem = true;
            }
        } else if (kinds.IsSpecialPower(m)) {
            isSpecialPower = true;
        }
    }

    // A button left from the tile's previous game goes: a power button when
    // the tile holds no power now, and always an osmium button, which is
    // never saved (set-up osmium is drawn as stone and must be drilled again).
    if (engine::GameObject* button = SpawnedButton()) {
        const bool power = button->GetComponent<PowerStart>() != nullptr;
        if (!power || !isSpecialPower) {
            scene().Destroy(*button);
            powerSpawnObj = {};
        }
    }
    // Runs after the clean-up above, so it finds either a power button to wake up or none at all.
    if (isSpecialPower) SpecialPowerSet(m);

    const int shown = isOsmium ? static_cast<int>(Minerals::Stone) : m;
    // The top row keeps its surface picture whatever it contains.
    if (rowIndex == 0) {
        SetSprite(topTileSprite());
    } else if (shown >= 0 && static_cast<std::size_t>(shown) < mineSp().size()) {
        SetSprite(mineSp()[static_cast<std::size_t>(shown)]);
    } else if (!mineSp().empty()) {
        SetSprite(mineSp()[0]);  // an unknown content is drawn and dug as earth
    }
    Tint(k);
    MinimapColorSet(k);
}

void NewGridTile::Tint(int index) {
    if (!spriteRenderer() || index < 0 || static_cast<std::size_t>(index) >= spColors().size())
        return;
    spriteRenderer()->SetColor(colomIndex, rowIndex, spColors()[static_cast<std::size_t>(index)]);
}

// The state only moves forward: a request for 1 on a drilled tile is dropped, and so is a repeated
// 2. That is why the cleared-tile mission counts once per tile here and why late or overlapping
// colour changes do no harm to the state.
void NewGridTile::SetTileSprite(int index) {
    if (colorIndex >= index) return;
    colorIndex = index;
    Tint(index);
    MinimapColorSet(index);
    if (index == kDrilled && !SpecialPower::isMazeSpecial) {
        MissionManage::Report(kTilesClearedMission, 1);
    }
    if (!mazeTile) RecordColor(index);  // a maze is never saved
}

void NewGridTile::RecordColor(int Cindex) {
    if (SaveAndLoadData* save = engine::Needed(SaveAndLoadData::instance))
        save->TileColorChange(tileIndex, Cindex);
}

void NewGridTile::RecordContent(int Mindex) {
    if (SaveAndLoadData* save = engine::Needed(SaveAndLoadData::instance))
        save->TileMineValueChange(tileIndex, Mindex);
}

void NewGridTile::TilecolorChange(int index) {
    // A routine of the grid, one name a cell: the changes of different tiles,
    // and several of one tile, all come.
    grid->StartRoutine(
        "TilecolorChange " + std::to_string(rowIndex) + "," + std::to_string(colomIndex),
        [](NewGridTile* tile, int target) -> engine::Routine {
            // The tile and target come in as parameters because a coroutine copies those into its
            // own frame; captures would belong to the lambda object, which can be gone by the time
            // the wait ends. The tile itself must still exist then.
            co_await engine::WaitForSeconds{kColorChangeDelay};
            tile->SetTileSprite(target);
        }(this, index));
}

void NewGridTile::MinimapColorSet(int index) {
    const std::span<const engine::Color> colors = index == 1 ? mineralClr() : miniSpColors();
    // A revealed tile shows its content and the other states show a colour of their own: state 1
    // with content 7 takes entry 7 of mineralClr, state 2 takes entry 2 of miniSpColors. mineValue
    // must therefore be up to date before the call. An entry outside the table leaves the dot
    // unchanged.
    const int entry = index == 1 ? mineValue : index;
    if (entry >= 0 && static_cast<std::size_t>(entry) < colors.size()) {
        SetDot(colors[static_cast<std::size_t>(entry)]);
    }
}

void NewGridTile::SetDot(engine::Color color) {
    if (minimapSPRenderer()) minimapSPRenderer()->SetColor(colomIndex, rowIndex, color);
}

void NewGridTile::SetSprite(std::string_view name) {
    if (spriteRenderer()) spriteRenderer()->SetPicture(colomIndex, rowIndex, name);
}

std::string_view NewGridTile::sprite() const {
    return spriteRenderer() ? spriteRenderer()->picture(colomIndex, rowIndex) : std::string_view();
}

engine::Color NewGridTile::tint() const {
    return spriteRenderer() ? spriteRenderer()->color(colomIndex, rowIndex)
                            : engine::Color{0, 0, 0, 0};
}

engine::Color NewGridTile::minimapColor() const {
    return minimapSPRenderer() ? minimapSPRenderer()->color(colomIndex, rowIndex)
                               : engine::Color{0, 0, 0, 0};
}

// [SECTION] The vehicle arrives

void NewGridTile::OnTriggerEnter2D(engine::TriggerZone& other) {
    // The two zones of the vehicle do different halves of the work; objects on other layers are
    // ignored.
    const int layer = other.layer();
    if (layer == VehicleRig::kFrontLayer) {
        FrontZoneEnter();
    } else if (layer == VehicleRig::kBodyLayer) {
        BodyZoneEnter();
    }
}

// Plays the drilling effects and starts the move, but does not mark the tile drilled or hand out
// its content; BodyZoneEnter does both.
void NewGridTile::FrontZoneEnter() {
    if (colorIndex <= kRevealed) {
        ActionEvents::OnPlayerDrillAction();
        PlaySound(&AudioManager::drilling);
    }
    if (isStone) {
        DrillStone();
    } else if (colorIndex <= kRevealed) {
        DrillMine();
    }

    PlayerMovement* vehicle = engine::Needed(PlayerMovement::instance);
    if (SpecialPower::isMazeSpecial) {
        // The maze keeps its own position and burns no fuel.
        if (vehicle) {
            vehicle->MazeNextMove(rowIndex, colomIndex);
            vehicle->Setspeed(colorIndex);
        }
        return;
    }

    playerTravelPosition::SetTeleportValue(position(), rowIndex, colomIndex);
    grid->showTile(rowIndex, colomIndex, PlayerMovement::moveIndex);
    if (SpecialPower::isLaserSpecial) {
        grid->LaserTiledestroy(rowIndex, colomIndex, PlayerMovement::moveIndex);
    }
    if (vehicle) {
        vehicle->NextMove(rowIndex, colomIndex);
        vehicle->Setspeed(colorIndex);
    }
    // A tile still to be dug passes 4 and one already drilled passes 2. colorIndex is compared
    // here, before EndStep.
    if (PlayerData* data = engine::Needed(PlayerData::instance))
        data->FuelMeterShow(colorIndex < kDrilled ? 4 : 2);
    EndStep();
}

// Hands out what the tile holds. Each kind's flag is dropped as it is paid out, so entering again
// gives nothing twice, and the final clearing waits for EndStep because the blocks in between
// still read mineValue.
void NewGridTile::BodyZoneEnter() {
    if (AudioManager* sound = engine::Needed(AudioManager::instance)) {
        // Comes before the barrel and gem sounds further down are asked for.
        if (sound->playerSource) sound->playerSource->Stop();
    }
    if (isStone) {
        SmokeDrillStone();
    } else if (colorIndex <= kRevealed) {
        SmokeDrillMine();
    }
    // A maze tile is only marked drilled: cargo, damage, missions and the save are all left out by
    // returning here.
    if (SpecialPower::isMazeSpecial) {
        SetTileSprite(kDrilled);
        return;
    }

    // A special power is finished by UseSpecialPower and osmium by OsmiumCollect, so neither is
    // marked drilled here. The state test keeps a second visit from counting as another travelled
    // tile.
    if (!isSpecialPower && colorIndex <= kRevealed && !isOsmium) {
        SetTileSprite(kDrilled);
        MissionManage::Report(kTilesTravelledMission, 1);
        PlayerStatistics::TileDrilled();
    }
    PlayerData* vehicle = engine::Needed(PlayerData::instance);
    if (vehicle) vehicle->MeterShow(rowIndex);
    // Content 0 is recorded before the content is handed out, so a second
    // visit finds earth. Osmium not collected yet keeps its record: it is
    // recorded as osmium below (or already was), and a save made before
    // the button is pressed must still hold it.
    if (!isSpecialPower && !isOsmium) RecordContent(Minerals::none);

    if (isMine && mineValue > 0) {
        // The value is handed over before it is zeroed; the same order holds for stone and fuel
        // below.
        if (vehicle) vehicle->CargoStore(mineValue);
        mineValue = 0;
        isMine = false;
        if (engine::prefs().GetInt(PrefKeys::FirstMine.key) == 0) {
            engine::prefs().SetInt(PrefKeys::FirstMine.key, 1);
            GeneralMessage(kFirstMineral);
        }
    }
    if (isStone && !isOsmium) {
        if (mineValue == Minerals::Stone) MissionManage::Report(kStoneMission, 1);
        if (mineValue == Minerals::HeavyStone) MissionManage::Report(kHeavyStoneMission, 1);
        const TileContent* content = TileContent::Find(mineValue);
        // Content without a table entry does no damage.
        const float damage = content ? content->stoneDamage : 0;
        if (vehicle && damage > 0) vehicle->DecreaseHealth(damage);
        mineValue = 0;
        isStone = false;
    }
    if (isFuel && mineValue > 0) {
        PlaySound(&AudioManager::oilBarrel);
        if (vehicle) vehicle->AddFuelBarrel(mineValue);
        mineValue = 0;
        isFuel = false;
    }
    if (isGem) {
        // mineValue is left in place here; the tile is drilled by now, so EndStep clears it.
        if (GemManage* gems = engine::Needed(GemManage::instance)) gems->GemPopUpShow(mineValue);
        PlaySound(&AudioManager::gemsCollect);
        isGem = false;
    }
    // Both flags together mean osmium still hidden. Once broken free isStone is false, so another
    // visit neither hurts the vehicle nor spawns a second button.
    if (isOsmium && isStone) {
        OsmiumSetAndSpawn();
        return;
    }
    EndStep();
}

// Content goes only when the tile is drilled, so a power or osmium waiting for its button keeps
// its value.
void NewGridTile::EndStep() {
    if (colorIndex == kDrilled) ClearContent();
}

// [SECTION] Special powers and osmium

engine::GameObject* NewGridTile::SpawnedButton() const {
    engine::GameObject* button = scene().Find(powerSpawnObj);
    // A button already being destroyed counts as absent, so a replacement can be spawned while the
    // old one is still in the scene.
    return button && !button->isDestroying() ? button : nullptr;
}

void NewGridTile::PlaceOnTile(engine::GameObject& object, engine::Vec3 offset) const {
    engine::Transform& t = object.transform();
    // The object joins the row first, so the scale of 1 set below is relative to that row.
    t.SetParent(&row()->transform());
    t.setPosition(position() + offset);
    t.setLocalScale({1, 1, 1});
}

engine::GameObject* NewGridTile::SpawnButton(const char* templateName, engine::Vec3 offset) {
    engine::GameObject* button = scene().Instantiate(templateName);
    if (!button) return nullptr;
    PlaceOnTile(*button, offset);
    // A tile remembers one button, whether power or osmium, and this overwrites the earlier id.
    // Callers look at SpawnedButton first.
    powerSpawnObj = button->id();
    return button;
}

void NewGridTile::SpecialPowerSet(int mIndex) {
    if (engine::GameObject* existing = SpawnedButton()) {
        if (auto* pickup = existing->GetComponent<PowerStart>()) {
            pickup->ActiveBtn();
            return;
        }
    }
    engine::GameObject* button = SpawnButton(PowerStart::kTemplateName, kPowerButtonOffset);
    auto* pickup = button ? button->GetComponent<PowerStart>() : nullptr;
    // The button keeps this tile's address, so the tile must not move in memory while the button
    // exists.
    if (pickup) pickup->parentTile = this;
    // Power numbers count from Sonar_SP, which gives 0; the content code after it gives 1. Codes
    // outside the power range leave the template's picture as it is.
    const int powerNo = mIndex - kFirstPower;
    if (pickup && mIndex >= kFirstPower && mIndex <= Minerals::SuperCharge_SP) {
        pickup->PowerImageSet(powerNo);
    }
}

// Ends the wait that BodyZoneEnter left open: the power is struck from the record first, then the
// tile becomes drilled.
void NewGridTile::UseSpecialPower() {
    isSpecialPower = false;
    RecordContent(Minerals::none);
    SetTileSprite(kDrilled);
}

// Turns hidden osmium into osmium waiting for its button. Tint and record are set directly instead
// of through SetTileSprite, so colorIndex itself does not change. The save then holds revealed
// osmium, which TileSet turns back into a stone to be drilled again.
void NewGridTile::OsmiumSetAndSpawn() {
    Tint(kRevealed);
    RecordColor(kRevealed);
    if (static_cast<std::size_t>(Minerals::Osmium) < mineSp().size()) {
        SetSprite(mineSp()[Minerals::Osmium]);
    }
    RecordContent(Minerals::Osmium);
    isStone = false;
    mineValue = Minerals::Osmium;
    if (PlayerData* data = engine::Needed(PlayerData::instance))
        data->DecreaseHealth(kOsmiumBreakDamage);
    SpawnOsmium();
}

void NewGridTile::SpawnOsmium() {
    if (SpawnedButton()) return;
    engine::GameObject* button = SpawnButton(OsmiumCollect::kTemplateName, {0, 0, 0});
    // The leading :: is needed because inside this class the plain name means the member function
    // OsmiumCollect.
    if (auto* collect = button ? button->GetComponent<::OsmiumCollect>() : nullptr)
        collect->parentTile = this;
}

void NewGridTile::OsmiumCollect() {
    if (!isOsmium) return;  // a second press of the same button counts nothing
    isOsmium = false;
    // SetTileSprite ignores a request that does not raise the state, so the tile is put at 1 to
    // make sure the step to 2 goes through with its tint, record and mission count.
    colorIndex = kRevealed;
    RecordContent(Minerals::none);
    SetTileSprite(kDrilled);
    MissionManage::Report(kOsmiumCollectedMission, 1);
    if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->ShowOsmiumPopUp();
}

void NewGridTile::GeneralMessage(int index) {
    switch (index) {
        case kFirstMineral:
            GeneralMessagePopUp::Show("", GameMessagesManage::firstDigResources);
            break;
        case kFirstRock:
            GeneralMessagePopUp::Show("", GameMessagesManage::hittingRockMessage);
            break;
        case kMineEnd:
            GeneralMessagePopUp::Show("", GameMessagesManage::ReachEndMessage);
            break;
        default:
            break;
    }
}

// [SECTION] Maze tiles

void NewGridTile::SaveMazeData() {
    // Only these four values are kept for LoadMazeData; the fuel, gem, power and osmium flags are
    // not part of the copy.
    mazeIsMine = isMine;
    mazeMineValue = mineValue;
    mazeColorIndex = colorIndex;
    mazeIsStone = isStone;
    // The dot takes the content's colour whatever the tile's state, so hidden tiles show on the
    // minimap too.
    if (mineValue >= 0 && static_cast<std::size_t>(mineValue) < mineralClr().size()) {
        SetDot(mineralClr()[static_cast<std::size_t>(mineValue)]);
    }
}

void NewGridTile::LoadMazeData() {
    isMine = mazeIsMine;
    mineValue = mazeMineValue;
    // Assigned directly because SetTileSprite cannot go back, for example from 2 to 0. mineValue
    // is restored before the minimap call, which reads it when the state is 1.
    colorIndex = mazeColorIndex;
    isStone = mazeIsStone;
    Tint(colorIndex);
    MinimapColorSet(colorIndex);
}

// [SECTION] Laser

void NewGridTile::LaserBlast() {
    // A tile already drilled gets neither the effect nor another mission count. Otherwise its
    // content is dropped, not added to the cargo.
    if (colorIndex == kDrilled) return;
    LaserParticle();
    SetTileSprite(kDrilled);
    ClearContent();
}

void NewGridTile::ClearContent() {
    mineValue = 0;
    // isSpecialPower and isOsmium are left standing, as those end through their own buttons.
    isMine = isStone = isFuel = isGem = false;
}

// [SECTION] Blasts and the resource upgrade

void NewGridTile::TileBlockBlast(int colorNo, int blastNo) {
    // Kinds 1 and 2 go on to the explosion and mission counts below, 3 adds a sonar effect to a
    // colour change, 4 is a colour change alone, and other numbers do nothing.
    switch (blastNo) {
        case 3:
            SonarParticle();
            TilecolorChange(colorNo);
            return;
        case 4:
            TilecolorChange(colorNo);
            return;
        case 1:
        case 2:
            break;
        default:
            return;
    }
    BlastExplositionParicle();
    if (isOsmium) {
        // The blast breaks hidden osmium free as the drill does; broken free
        // already, it waits for its button.
        if (isStone) OsmiumSetAndSpawn();
        return;
    }
    // The counts rely on the state and content from before the blast: TilecolorChange acts 0.2 s
    // later, and BlastClear, which zeroes mineValue, must come after this method.
    if (colorIndex <= kRevealed) MissionManage::Report(kTilesBlastedMission, 1);
    if (isStone && mineValue == Minerals::Stone) MissionManage::Report(kStoneMission, 1);
    if (isStone && mineValue == Minerals::HeavyStone) MissionManage::Report(kHeavyStoneMission, 1);
    TilecolorChange(colorNo);
}

void NewGridTile::BlastClear() {
    ClearContent();
    // Osmium broken free keeps its record until its button is pressed.
    if (!isOsmium) RecordContent(Minerals::none);
}

void NewGridTile::UpgradeResources() {
    if (!isMine || mineValue < Minerals::Coal || mineValue > Minerals::Epitaxite) return;
    // Osmium is no mineral of the hold: silver goes straight to gold.
    mineValue = mineValue == Minerals::Silver ? Minerals::Gold : mineValue + 1;
    // A top-row tile keeps its surface picture, though its value and record still change.
    if (rowIndex != 0 && static_cast<std::size_t>(mineValue) < mineSp().size()) {
        SetSprite(mineSp()[static_cast<std::size_t>(mineValue)]);
    }
    RecordContent(mineValue);
}

// [SECTION] Effects

void NewGridTile::Effect(std::string Art::*templateName) {
    const Art* look = art();
    // An empty template name means the effect is switched off for this tile art.
    if (!look || (look->*templateName).empty()) return;
    engine::GameObject* effect =
        Spawner::Spawn(scene(), look->*templateName, position(), {0, 0, 0});
    // The spawned effect is also moved under the tile's row, at the cell's centre; nothing is
    // placed when no object came back.
    if (effect) PlaceOnTile(*effect, {0, 0, 0});
}

void NewGridTile::DrillMine() { Effect(&Art::drilMine); }
void NewGridTile::DrillStone() { Effect(&Art::drilStone); }
void NewGridTile::SmokeDrillMine() { Effect(&Art::drillMineSmoke); }
void NewGridTile::SmokeDrillStone() { Effect(&Art::drilStoneSmoke); }
void NewGridTile::SonarParticle() { Effect(&Art::sonarPulseParti); }
void NewGridTile::BlastExplositionParicle() { Effect(&Art::blastExploParti); }
void NewGridTile::LaserParticle() { Effect(&Art::laserBlastParti); }
