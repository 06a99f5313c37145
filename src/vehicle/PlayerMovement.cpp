/*
 * Drives the vehicle from tile to tile. A click sets a held flag and the wanted direction; Update
 * turns these into one move at a time, asking the grid about the next tile, setting targets for
 * vehicle and camera, and closing in on them frame by frame. `isMove` is the lock the whole class
 * shares: 0 is free, 1 is travelling, 2 is held by a game over or a finished maze. Recovery,
 * teleport and fly-out are built from delayed calls that show and hide overlays, and whatever cuts
 * a move short has to bring the front zone back to the vehicle.
 */
#include "vehicle/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "economy/SpeedUpgrade.h"
#include "economy/UpgradeItemIndex.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Triggers.h"
#include "engine/Tween.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "frontend/ModalPanel.h"
#include "frontend/SelectGame.h"
#include "hud/GameMessagesManage.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "persistence/PrefKeys.h"
#include "powers/MazeGridSpawner.h"
#include "powers/SpecialPower.h"
#include "powers/playerTravelPosition.h"
#include "powers/specialPowerManage.h"
#include "vehicle/ActionEvents.h"
#include "vehicle/CameraShake.h"
#include "vehicle/PlayerData.h"
#include "vehicle/VehicleGrid.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"

using engine::Distance;
using engine::Vec2;
using engine::Vec3;

PlayerMovement* PlayerMovement::instance = nullptr;
int PlayerMovement::moveIndex = 0;
int PlayerMovement::playerUpgradeIndex = 0;
bool PlayerMovement::isUp = false;
bool PlayerMovement::isDown = false;
bool PlayerMovement::isLeft = false;
bool PlayerMovement::isRight = false;
bool PlayerMovement::isSpeedPower = false;

namespace {

constexpr int kDown = MoveCode::down, kRight = MoveCode::right, kLeft = MoveCode::left,
              kUp = MoveCode::up;

// The camera follows only once the vehicle leaves this box around it.
constexpr float kDeadZoneUp = 2.37f, kDeadZoneDown = -1.53f, kDeadZoneSide = 3.8f;

// Update ends a move by comparing positions with ==, which works because the last step returns
// `to` itself and not a computed sum. With 0.3 left and a step of 0.5 it lands there without
// overshooting.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d = to - from;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (dist <= maxStep || dist == 0) return to;  // the last step lands exactly on the target
    return from + d * (maxStep / dist);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const Vec3 r = MoveTowards(Vec3{from.x, from.y, 0}, Vec3{to.x, to.y, 0}, maxStep);
    return {r.x, r.y};
}

// `collider` turns the holder of the front zone so that its local -y points along the move: 90
// degrees about z takes (0, -1) to (1, 0), which is right.
struct PoseAngles {
    Vec3 collider, exhaust;
    float modelY;  // local y of the model; x is 0.05 and z stays
    Vec3 model;
};

// Per direction 1 down, 2 right, 3 left, 4 up (degrees).
constexpr PoseAngles kPoses[] = {
    {{0, 0, 0}, {-90, -90, 90}, -0.1f, {70, 180, 0}},
    {{0, 0, 90}, {-35, -90, 90}, -0.65f, {0, 115, 0}},
    {{0, 0, -90}, {-145, -90, 90}, -0.65f, {0, 250, 0}},
    {{0, 0, 180}, {90, -90, 90}, -0.1f, {280, 180, 180}},
};

}  // namespace

void PlayerMovement::Awake() { engine::ClaimInstance(instance, this); }

void PlayerMovement::Start() {
    engine::ClaimInstance(instance, this);
    // One move covers exactly one tile spacing of the mine. Without a grid moveValue keeps the
    // value it had.
    if (mineGrid) moveValue = mineGrid->gridTileDistanceOffset();
    // Both zones scale with the tiles they meet.
    const Vec2 size{kZoneSize * moveValue, kZoneSize * moveValue};
    if (auto* body = gameObject().GetComponent<engine::TriggerZone>()) body->size = size;
    if (engine::GameObject* holder = Resolve(playerCollider)) {
        if (auto* front = holder->GetComponent<engine::TriggerZone>()) front->size = size;
    }
    FrontZoneAhead(0);
    BackgroundScroll(0);
}

// Static members outlive the component: a direction still flagged as held would otherwise drive
// the next scene's vehicle.
void PlayerMovement::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    moveIndex = 0;
    playerUpgradeIndex = 0;
    isUp = isDown = isLeft = isRight = false;
    isSpeedPower = false;
}

// Gives null for an id that was not set, so callers test the result and go on without the object.
engine::GameObject* PlayerMovement::Resolve(engine::ObjectId id) const {
    return id.valid() ? scene().Find(id) : nullptr;
}

// Travelling comes before starting, so a move that ends in this frame can be followed by the next
// one at once and a held button drives without a pause.
void PlayerMovement::Update() {
    const float dt = time().deltaTime;

    // 1. Travelling.
    if (isMove == 1) {
        engine::Transform& self = transform();
        const Vec3 p = MoveTowards(self.position(), targetPosition, setplayerSpeed * dt);
        self.setPosition(p);
        // The front zone stays where it entered the next tile, so that it never
        // reaches the one after it while the vehicle closes in.
        FrontZoneAhead(kFrontLead * moveValue - (moveValue - Distance(p, targetPosition)));
        if (engine::GameObject* cam = Resolve(cameraObj)) {
            const Vec3 c = cam->transform().position();
            const float dx = p.x - c.x, dy = p.y - c.y;
            // The box is not symmetrical: the vehicle may be 2.37 above the camera but just 1.53
            // below it. Inside the box the camera and the background both stand still.
            if (dy > kDeadZoneUp || dy < kDeadZoneDown || dx < -kDeadZoneSide ||
                dx > kDeadZoneSide) {
                cam->transform().setPosition(
                    MoveTowards(c, cameraTargetPosition, setplayerSpeed * dt));
                if (moveXBg) {
                    bgPos = MoveTowards(bgPos, currentBgPos, setplayerSpeed / 1.25f * dt);
                    BackgroundScroll(bgPos.x);
                }
            }
        }
        if (p == targetPosition) {
            moveXBg = false;
            FrontZoneAhead(0);
            ActionEvents::OnPlayerTyreStopAction();
            ActionEvents::OnPlayerDrillStopAction();
            // An empty tank ends the trip on arrival, so the move that used up the fuel is still
            // completed. The return keeps the 2 that GameOver puts into isMove; going on to the 0
            // below would free the vehicle during the recovery delay.
            if (PlayerData* data = engine::Needed(PlayerData::instance);
                data && data->fuelCapacity == 0) {
                GameOver();
                return;
            }
            isMove = 0;
        }
    }

    // 2. Starting a move; none while a message or a panel is up, and the
    // directions held then are let go: a key held behind it drives no more.
    if (ModalPanel::AnyShown(scene())) {
        ReleaseHeldForPanel();
    } else if (!StartMove()) {
        // This does not hold up the glide below: while isCameraResetPos is set, StartMove returns
        // true before it can refuse anything.
        return;
    }

    // 3. Camera glide to the surface height.
    if (isCameraResetPos) {
        if (engine::GameObject* cam = Resolve(cameraObj)) {
            const Vec3 c =
                MoveTowards(cam->transform().position(), cameraTargetPosition, setplayerSpeed * dt);
            cam->transform().setPosition(c);
            if (c == cameraTargetPosition) isCameraResetPos = false;
        } else {
            // Without a camera the glide could not end, and the flag would block every new move.
            isCameraResetPos = false;
        }
    }
}

// Returns false when the wanted direction is refused by a limit, a wall or a message, and true
// when a move began or there was nothing to start.
bool PlayerMovement::StartMove() {
    const int dir = moveType;
    if (dir < kDown || dir > kUp) return true;
    // moveType keeps the last direction pressed, while ReleaseAllKey clears just the flags, so
    // both have to agree before the vehicle moves.
    const bool held = dir == kDown    ? isDown
                      : dir == kRight ? isRight
                      : dir == kLeft  ? isLeft
                                      : isUp;
    if (!held || isMove != 0 || isCameraResetPos || CameraShake::isShaking) return true;

    const Vec3 p = transform().position();
    // The limits belong to the mine. In the maze, the stone walls and the edge of the grid stop
    // the vehicle, through isDrill.
    if (!SpecialPower::isMazeSpecial) {
        if ((dir == kDown && p.y <= boundryBottomY) || (dir == kRight && p.x >= boundryRightX) ||
            (dir == kLeft && p.x <= boundryLeftX)) {
            return false;
        }
        // Up at the top limit is not a move but a report: MeterShow(-1) sets the depth to 0 and,
        // without a supercharge, runs the heat check.
        if (dir == kUp && p.y >= boundryTopY) {
            if (PlayerData* data = engine::Needed(PlayerData::instance)) data->MeterShow(-1);
            return false;
        }
    }
    // Asked last because it has effects of its own: it records the tile in MineIndex and may raise
    // the first stone's message.
    if (!isDrill(dir)) {
        if (AudioManager* a = engine::Needed(AudioManager::instance))
            a->PlayerSound(a->wallCollaps);
        return false;
    }
    // Update tested for panels before isDrill ran, so a message raised there has to be caught
    // here. The move is dropped even if the drill could break the stone.
    if (ModalPanel::AnyShown(scene())) {  // the first stone's message, just raised
        ReleaseHeldForPanel();
        return false;
    }

    ActionEvents::OnPlayerTyreAction();
    Vec3 step{};
    switch (dir) {
        case kDown:
            step = {0, -moveValue, 0};
            break;
        case kUp:
            step = {0, moveValue, 0};
            break;
        case kRight:
            step = {moveValue, 0, 0};
            break;
        default:
            step = {-moveValue, 0, 0};
            break;
    }
    targetPosition = p + step;
    // Counted from the camera's own place, not the vehicle's, so one move shifts the camera by one
    // tile at most and keeps its offset.
    if (engine::GameObject* cam = Resolve(cameraObj))
        cameraTargetPosition = cam->transform().position() + step;
    moveXBg = dir == kRight || dir == kLeft;
    isMove = 1;
    moveIndex = dir;
    // The background target counts sideways moves: three to the right and one to the left from 0
    // give 2.
    if (dir == kRight) currentBgPos.x += 1;
    if (dir == kLeft) currentBgPos.x -= 1;
    Pose(dir);
    // Follows Pose, so the holder is already turned and the lead points along the new move.
    FrontZoneAhead(kFrontLead * moveValue);
    return true;
}

// `direction` must be 1 to 4, as it picks the row of kPoses. Objects that do not resolve are
// skipped.
void PlayerMovement::Pose(int direction) {
    const PoseAngles& pose = kPoses[direction - 1];
    // The vehicle itself never turns, so these local angles are the world angles.
    if (engine::GameObject* holder = Resolve(playerCollider))
        holder->transform().setLocalEulerAngles(pose.collider);
    if (engine::GameObject* exhaust = Resolve(playerParicle))
        exhaust->transform().setLocalEulerAngles(pose.exhaust);
    if (engine::GameObject* model = Resolve(player3DObj)) {
        const Vec3 lp = model->transform().localPosition();
        model->transform().setLocalPosition({0.05f, pose.modelY, lp.z});
        model->transform().setLocalEulerAngles(pose.model);
    }
}

// A lead of 0 puts the zone back on its holder. Whoever stops a move halfway must pass 0, or the
// zone stays ahead of a vehicle that is no longer moving.
void PlayerMovement::FrontZoneAhead(float lead) {
    engine::GameObject* holder = Resolve(playerCollider);
    auto* front = holder ? holder->GetComponent<engine::TriggerZone>() : nullptr;
    // The holder is turned so that its local -y faces the direction of travel.
    if (front) front->offset = {0, -lead};
}

// Sets the base speed and the current one, so a factor from Setspeed is gone until that is called
// again.
void PlayerMovement::LoadPlayerSpeed(int speedindex) {
    playerSpeed = setplayerSpeed = UpgradeItemIndex::ValueAt(SpeedUpgrade::itemValue, speedindex);
}

// The factor is applied to playerSpeed, not to the current speed, so repeated calls do not pile
// up. With a base of 4, an index of 2 or more gives 5, a lower one 2.2, and the speed power 7
// whatever the index.
void PlayerMovement::Setspeed(int index) {
    float factor;
    if (isSpeedPower)
        factor = 1.75f;
    else
        factor = index > 1 ? 1.25f : 0.55f;
    setplayerSpeed = playerSpeed * factor;
}

void PlayerMovement::BoundrySet() {
    // Two rows and two columns are the least that will do, since the right and bottom limits are
    // read from the next-to-last ones.
    if (!mineGrid || mineGrid->GridRows() < 2 || mineGrid->GridCollumns() < 2) {
        engine::log::Warning("vehicle limits not set: the mine grid is missing or too small");
        return;
    }
    const float s = mineGrid->gridTileDistanceOffset();
    const Vec3 row0 = mineGrid->TilePosition(0, 0);
    // StartMove tests a limit before the step, so each one lies between two stops. From the
    // next-to-last column one more step right is allowed, and from the last none.
    boundryRightX = mineGrid->TilePosition(0, mineGrid->GridCollumns() - 2).x + 0.2f;
    boundryLeftX = row0.x + 0.5f;
    // With a spacing of 1 and the first row at y 0 this is 0.5: from row 0 the vehicle may still
    // rise to y 1, and there it is stopped.
    boundryTopY = row0.y + s - 0.5f;
    boundryBottomY = mineGrid->TilePosition(mineGrid->GridRows() - 2, 0).y - 0.5f;
}

// Does not move the vehicle; it has to be in place already, because the camera is centred on it.
void PlayerMovement::playerPosSet() {
    PlayerSetDefault();
    FrontZoneAhead(0);
    currentBgPos = bgPos = {0, 0};
    BackgroundScroll(0);
    CameraBydefaultSet();
}

// Jumps without a glide to the vehicle's x and 0.256 above it, and keeps the camera's z.
void PlayerMovement::CameraBydefaultSet() {
    const Vec3 p = transform().position();
    ydiff = p.y + 0.256f;
    if (engine::GameObject* cam = Resolve(cameraObj)) {
        const Vec3 c = cam->transform().position();
        cam->transform().setPosition({p.x, ydiff, c.z});
    }
}

// Just the height glides, carried by the third step of Update. New moves wait until it is done,
// because a move would overwrite the cameraTargetPosition they share.
void PlayerMovement::CameraResetAtTop() {
    ydiff = 1.398f;
    if (engine::GameObject* cam = Resolve(cameraObj)) {
        const Vec3 c = cam->transform().position();
        cameraTargetPosition = {c.x, 1.398f, c.z};
        isCameraResetPos = true;
    }
}

void PlayerMovement::NextMove(int rw, int cl) {
    currentRow = rw;
    curentColom = cl;
}

// Kept apart from the mine's row and column, so the place in the mine survives a visit to the
// maze.
void PlayerMovement::MazeNextMove(int rw, int cl) {
    MazecurrentRow = rw;
    MazecurentColom = cl;
}

void PlayerMovement::MoveToMazeGrid() {
    MazeGridSpawner* maze = engine::Needed(MazeGridSpawner::_instance);
    if (!maze) return;
    // A negative level number becomes a huge one in this cast and so fails the range tests below.
    const auto level = static_cast<std::size_t>(specialPowerManage::mazeLevelNo);
    mazeGrid = maze->LevelGrid();
    const engine::GameObject* start =
        level < maze->GridStartPos.size() ? Resolve(maze->GridStartPos[level]) : nullptr;
    // All that the entry needs is checked before the vehicle is moved, so a failed entry leaves it
    // where it was.
    if (!mazeGrid || !start || level >= maze->gridRowColValue.size()) {
        engine::log::Error("PlayerMovement: maze level " + std::to_string(level) +
                           " has no start in the scene");
        return;
    }
    const Vec3 p = start->transform().position();
    transform().setPosition({p.x, p.y, transform().position().z});
    MazecurrentRow = static_cast<int>(maze->gridRowColValue[level].x);
    MazecurentColom = static_cast<int>(maze->gridRowColValue[level].y);
    FrontZoneAhead(0);  // a move cut short by the entry leaves nothing ahead
    CameraBydefaultSet();
}

// isMove is left alone here: after MazeOver the vehicle stays locked until
// AfterMazeProcessComplete.
void PlayerMovement::PlayerBackSetFromMaze(Vec3 pos) {
    transform().setPosition({pos.x, pos.y, 0});
    FrontZoneAhead(0);  // the last coin may have been taken halfway through a move
    CameraBydefaultSet();
    ActionEvents::OnPlayerTyreStopAction();
    ActionEvents::OnPlayerDrillStopAction();
}

// 2 is neither travelling nor free: Update stops carrying the vehicle and StartMove begins
// nothing.
void PlayerMovement::MazeOver() { isMove = 2; }

void PlayerMovement::AfterMazeProcessComplete() { isMove = 0; }

// Tells whether the vehicle may enter the next tile in direction `index`. A tile found in the grid
// also leaves its value in MineIndex.
bool PlayerMovement::isDrill(int index) {
    // The surface above the mine (the maze has none).
    const bool maze = SpecialPower::isMazeSpecial;
    // Down from the surface, up from row 0 and sideways along the surface are open without asking
    // the grid, so MineIndex keeps its old value in these cases.
    if (!maze && index == kDown && currentRow == -1) return true;
    if (!maze && index == kUp && currentRow == 0) return true;
    if (!maze && (index == kRight || index == kLeft) && curentColom == -1) return true;
    if (index < kDown || index > kUp) return false;

    VehicleGrid* grid = maze ? mazeGrid : mineGrid;
    int row = maze ? MazecurrentRow : currentRow;
    int col = maze ? MazecurentColom : curentColom;
    switch (index) {
        case kDown:
            ++row;
            break;
        case kUp:
            --row;
            break;
        case kRight:
            ++col;
            break;
        default:
            --col;
            break;
    }
    VehicleGrid::Tile tile;
    if (!grid || !grid->TileAt(row, col, tile)) return false;  // outside the grid: blocked
    MineIndex = tile.mineValue;
    // The hint comes with the first stone met, in mine or maze, whether or not the drill can break
    // it.
    if (tile.isStone && engine::prefs().GetInt(PrefKeys::FirstStone.key) == 0) {
        engine::prefs().SetInt(PrefKeys::FirstStone.key, 1);
        GeneralMessagePopUp::Show("", GameMessagesManage::hittingRockMessage);
    }
    // The maze's walls hold against every drill.
    return !(tile.isStone && (maze || MineIndex >= drillIndex));
}

void PlayerMovement::DirectionClick(eMovementDirection direction, bool value) {
    Click(MoveCode::Of(direction), value);
}
void PlayerMovement::UpClick(bool value) { Click(kUp, value); }
void PlayerMovement::DownClick(bool value) { Click(kDown, value); }
void PlayerMovement::RightClick(bool value) { Click(kRight, value); }
void PlayerMovement::LeftClick(bool value) { Click(kLeft, value); }

void PlayerMovement::Click(int direction, bool pressed) {
    // A release is dropped here too while a panel is up, which is why Update lets go of the held
    // directions itself.
    if (!GamePlayManage::isPlayGame || ModalPanel::AnyShown(scene())) return;
    const bool vertical = direction == kUp || direction == kDown;
    // In the maze the vehicle is away from the mine: a laser still running cuts nothing there.
    const bool inGrid =
        !SpecialPower::isMazeSpecial && (vertical ? currentRow != -1 : curentColom != -1);
    if (SpecialPower::isLaserSpecial && inGrid) {
        NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance);
        NewGridRowContainer* rows = grid ? grid->container() : nullptr;
        // The four tiles beyond the vehicle, nearest first.
        for (int k = 1; k <= 4; ++k) {
            // At row 3, column 7, a click down reaches rows 4 to 7 of column 7.
            int r = currentRow, c = curentColom;
            switch (direction) {
                case kUp:
                    r -= k;
                    break;
                case kDown:
                    r += k;
                    break;
                case kRight:
                    c += k;
                    break;
                default:
                    c -= k;
                    break;
            }
            if (rows) rows->LaserBlastTile(r, c);
        }
    }
    switch (direction) {
        case kUp:
            isUp = pressed;
            break;
        case kDown:
            isDown = pressed;
            break;
        case kRight:
            isRight = pressed;
            break;
        default:
            isLeft = pressed;
            break;
    }
    // Any release stops travel after the current move, even with another button held.
    moveType = pressed ? direction : 0;
    PlayerMoveInGame(pressed);
}

// Leaves moveType and the engine sound alone; the cleared flags are enough to keep StartMove from
// starting a move.
void PlayerMovement::ReleaseAllKey() { isUp = isDown = isLeft = isRight = false; }

void PlayerMovement::ReleaseHeldForPanel() {
    // Update calls this on every frame a panel is up; without this test the idle sound would be
    // asked for each time.
    if (!(isUp || isDown || isLeft || isRight)) return;
    ReleaseAllKey();
    PlayerMoveInGame(false);
}

// The release of a button may not reach the game once the focus is gone, and the vehicle would
// drive on.
void PlayerMovement::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) ReleaseAllKey();
}

void PlayerMovement::PlayerMoveInGame(bool value) {
    AudioManager* a = engine::Needed(AudioManager::instance);
    if (!a) return;
    a->MoltraxEngineSounds(!value         ? a->moltraxEngineIdle
                           : isSpeedPower ? a->moltraxEngineOverDrive
                                          : a->moltraxEngineMotion);
}

void PlayerMovement::PlayerTyreMove() { ActionEvents::OnPlayerTyreAction(); }

void PlayerMovement::PlayerTyreStopMove() {
    ActionEvents::OnPlayerTyreStopAction();
    ActionEvents::OnPlayerDrillStopAction();
}

void PlayerMovement::BackgroundScroll(float scrollValue) {
    // Farther layers scroll slower: parallax.
    if (mainBgMat) mainBgMat->mainTextureOffset = {scrollValue * 0.0054f, 0};
    if (layer1Mat) layer1Mat->mainTextureOffset = {scrollValue * 0.0081f, 0};
    if (layer2Mat) layer2Mat->mainTextureOffset = {scrollValue * 0.01215f, 0};
    if (layer3Mat) layer3Mat->mainTextureOffset = {scrollValue * 0.01822f, 0};
}

void PlayerMovement::BackGroundReset() {
    currentBgPos = {0, 0};
    BackgroundScroll(0);
}

void PlayerMovement::PlayerSetDefault() { Pose(kLeft); }

// Everything is checked before either material changes, so body and tyres do not end up with
// different looks. tyreTexture is read at the same index and must be as long as playerTexture.
void PlayerMovement::PlayerSPChange(int index) {
    const std::string look = "vehicle look " + std::to_string(index);
    if (index < 0 || index >= static_cast<int>(playerTexture.size())) {
        engine::log::Error(look + " does not exist");
        return;
    }
    if (!playerMat || !tyreMat) {
        engine::log::Error(look + " not shown: the vehicle has no body or tyre material");
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    if (playerTexture[i].empty() || tyreTexture[i].empty()) {
        engine::log::Error(look + " not shown: it has no body or tyre picture");
        return;
    }
    playerMat->texture = playerTexture[i];
    tyreMat->texture = tyreTexture[i];
    engine::log::Info(look + " shown");
}

void PlayerMovement::GameOver() {
    // The hull and the tank can both give out before the recovery: recover once.
    if (IsInvoking("GameOverAndReset") || isFlyingOut_) return;
    // Freezes the vehicle where it is, perhaps between two tiles, for the second until the
    // recovery.
    isMove = 2;
    Invoke("GameOverAndReset", 1.0f, [this] { GameOverAndReset(); });
}

void PlayerMovement::GameOverAndReset() {
    SetOverlay(&NewGridSpawner::loadObjectForGamePlay, true);
    // A direction held through the loss drives no more: it would take the
    // vehicle straight back down its shaft behind the overlay.
    ReleaseHeldForPanel();
    PlayerSetDefault();
    FrontZoneAhead(0);  // the loss may have come halfway through a move
    // Unlocked after the held directions are let go, so no move can follow from the old input.
    // GameOverCalculate comes last; it empties the hold, saves and has the spawner place the
    // vehicle.
    isMove = 0;
    currentBgPos = bgPos = {0, 0};
    BackgroundScroll(0);
    if (PlayerData* data = engine::Needed(PlayerData::instance)) data->GameOverCalculate();
}

// The pointer to member picks which of the spawner's overlay ids is meant, so one method serves
// them all.
void PlayerMovement::SetOverlay(engine::ObjectId NewGridSpawner::*overlay, bool shown) const {
    const NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance);
    if (!grid) return;
    if (engine::GameObject* g = Resolve(grid->*overlay)) g->SetActive(shown);
}

// [SECTION] fly-out

void PlayerMovement::TeleportPlayer(int teleportIndex) {
    GuiManage* gui = engine::Needed(GuiManage::instance);
    // A non-zero index goes to the column in travelPosIndex at the height playerYpos; zero goes to
    // the point stored in playerTravelPoinSet.
    if (teleportIndex != 0) {
        transform().setPosition(
            {moveValue * static_cast<float>(playerTravelPosition::travelPosIndex),
             NewGridSpawner::playerYpos, 0});
        // Column 50 is where the background offset is 0, so column 53 gives 3, as if the vehicle
        // had driven three tiles right. Current and target value are set together, or the layers
        // would slide on the next sideways move.
        currentBgPos.x = bgPos.x = static_cast<float>(playerTravelPosition::travelPosIndex - 50);
        if (gui) gui->ResetHeatLayers();
    } else {
        const Vec3 point = playerTravelPosition::playerTravelPoinSet;
        transform().setPosition({point.x, point.y, 0});
        currentBgPos.x = bgPos.x =
            static_cast<float>(playerTravelPosition::teleportColomIndex - 50);
    }
    CameraBydefaultSet();
    BackgroundScroll(bgPos.x);
    bgPos.y = currentBgPos.y;
    SetOverlay(&NewGridSpawner::loadObjectForMessageGame, true);
    // currentRow is not changed in this method; it is read when the call fires two seconds later,
    // behind the overlay.
    Invoke("GetColomAndRowIndex", 2.f, [this] { GetColomAndRowIndex(); });
}

void PlayerMovement::GetColomAndRowIndex() {
    // The same depth formula as in PlayerData::MeterShow: row 4 gives 25 metres.
    if (GuiManage* gui = engine::Needed(GuiManage::instance))
        gui->TeleportPlayerOverheatLimitShow(currentRow * 5 + 5);
    SetOverlay(&NewGridSpawner::loadObjectForMessageGame, false);
}

void PlayerMovement::FlyOutPlayer() {
    if (isFlyingOut_) return;
    // Stays set through the whole chain of delayed calls, 2.5 + 5.5 + 1 + 1 = 10 seconds, and
    // makes GameOver and a second fly-out do nothing meanwhile.
    isFlyingOut_ = true;
    // The trip is over: a recovery still pending, a move under way, held
    // buttons, and the heat and radiation that could still break the hull.
    CancelInvoke("GameOverAndReset");
    ReleaseAllKey();
    moveType = 0;
    isMove = 0;
    FrontZoneAhead(0);
    ActionEvents::OnPlayerTyreStopAction();
    ActionEvents::OnPlayerDrillStopAction();
    if (PlayerData* data = engine::Needed(PlayerData::instance)) data->GameBackFromQuit();

    SetOverlay(&NewGridSpawner::loadObjectForMessageGame, true);
    transform().setPosition({NewGridSpawner::playerXpos, NewGridSpawner::playerYpos, 0});
    GamePlayManage::isPlayGame = false;  // the direction buttons do nothing from now on
    Invoke("PlayerFly", 2.5f, [this] { PlayerFly(); });
}

void PlayerMovement::PlayerFly() {
    SetOverlay(&NewGridSpawner::loadObjectForMessageGame, false);
    // The vehicle never turns, so the exhaust's local angles are its world angles.
    if (engine::GameObject* exhaust = Resolve(playerParicle))
        exhaust->transform().setLocalEulerAngles({90, -90, 90});
    CameraBydefaultSet();  // once: the camera stays while the vehicle rises out of sight
    engine::Transform& self = transform();
    // The rise waits 1 s and takes 4, so it is over half a second before the credit screen is
    // called at 5.5 s. The tween drives y alone; x and z are read anew each time.
    engine::Value(scene().tweens(), gameObject().id(), self.position().y, kFlyOutHeight, 4.0f,
                  [&self](float y) {
                      const Vec3 p = self.position();
                      self.setPosition({p.x, y, p.z});
                  })
        .SetDelay(1.0f)
        .SetEase(engine::Ease::Linear);
    Invoke("ShowCreditScreen", 5.5f, [this] { ShowCreditScreen(); });
}

void PlayerMovement::ShowCreditScreen() {
    SetOverlay(&NewGridSpawner::loadObjectForMenuPanel, true);
    Invoke("MainMenuSet", 1.0f, [this] { MainMenuSet(); });
}

void PlayerMovement::MainMenuSet() {
    // The finished game cannot be continued: the menu offers a new game only.
    engine::prefs().SetInt(PrefKeys::FirstTimeGame.key, 0);
    if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->QuitClick();
    if (SelectGame* menu = engine::Needed(SelectGame::instance)) menu->NewGamePlaySet();
    // The menu comes back on its first page: it has no sliding panels to bring forward.
    Invoke("LoadingDisable", 1.0f, [this] { LoadingDisable(); });
}

void PlayerMovement::LoadingDisable() {
    SetOverlay(&NewGridSpawner::loadObjectForMenuPanel, false);
    // Cleared at the very end, so that the next game can be lost or flown out of again.
    isFlyingOut_ = false;
}
