#pragma once
// Drives the miner vehicle through the mine one tile at a time. While a
// direction is held and the vehicle stands, each frame asks whether the
// neighbouring tile may be entered and, if so, glides exactly one tile
// spacing towards it; entering an undrilled tile is drilling, only slower.
// The tiles decide what drilling finds when the vehicle's trigger zones reach
// them. The controller also keeps the camera and the parallax background in
// step, poses the vehicle's model and plays the engine sounds. A single
// instance, reached through `instance`.
//
// The vehicle's two trigger zones: the front zone (layer 10) on the
// `playerCollider` holder, turned to face the direction of travel and put
// inside the next tile as a move starts; it stays there while the vehicle
// closes in and comes back to the centre on arrival, so it enters that tile
// at once and never the one after it. The body zone (layer 9) sits at the
// centre and arrives on a tile halfway through the move. Neither zone ever
// rests on the edge of a tile: the tiles' zones meet there, and whether a
// zone on the edge touches the tile behind would be left to rounding.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "engine/render/Material.h"
#include "vehicle/eMovementDirection.h"

class NewGridSpawner;
class VehicleGrid;

class PlayerMovement : public engine::Component {
  public:
    static PlayerMovement* instance;

    engine::ObjectId player3DObj;  // the vehicle's model, posed per direction
    engine::ObjectId cameraObj;    // the game camera that follows the vehicle
    float moveValue = 0.5f;        // length of one move: the grid's tile spacing
    float playerSpeed = 0;         // engine speed, world units per second
    float setplayerSpeed = 0;      // speed of the current move
    int isMove = 0;                // 0 idle, 1 moving, 2 frozen (game over, maze transitions)
    engine::Vec3 targetPosition;
    static int moveIndex;           // direction of the last move: 1 down, 2 right, 3 left, 4 up
    static int playerUpgradeIndex;  // the vehicle's look, 0..2
    float boundryRightX = 0, boundryLeftX = 0, boundryTopY = 0, boundryBottomY = 0;
    static bool isUp, isDown, isLeft, isRight;  // direction buttons held
    int drillIndex = 0;  // a stone can be entered only while its content number is below it
    engine::MaterialRef mainBgMat, layer1Mat, layer2Mat, layer3Mat;
    engine::ObjectId playerCollider;   // holder of the front zone
    engine::ObjectId playerParicle;    // the exhaust
    engine::Vec2 currentBgPos, bgPos;  // background scroll target and current value (x used)
    engine::MaterialRef playerMat, tyreMat;
    std::array<std::string, 3> playerTexture, tyreTexture;  // per look
    engine::Vec3 cameraTargetPosition;
    bool moveXBg = false;           // the current move is horizontal: the background scrolls
    float ydiff = 0;                // the camera's resting height last computed
    bool isCameraResetPos = false;  // the camera glides to its surface height
    int currentRow = -1,
        curentColom = -1;  // the tile the front zone last entered; -1 on the surface
    int MineIndex = 0;     // content number of the tile last examined by isDrill
    int MazecurrentRow = -1, MazecurentColom = -1;
    static bool isSpeedPower;  // a speed boost is active
    int moveType = 0;          // direction of the latest press, 0 none

    // The grids the vehicle drives in (not owned; set by the scene): the mine,
    // and the maze level that is running, if any.
    VehicleGrid* mineGrid = nullptr;
    VehicleGrid* mazeGrid = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    /// Engine speed from the speed table at `speedindex`.
    void LoadPlayerSpeed(int speedindex);
    /// Speed for the tile being entered, by its colour index (0, 1: drilling).
    void Setspeed(int index);
    /// Limits of travel from the mine grid; called once all rows exist.
    void BoundrySet();
    /// The vehicle was put on its spawn point.
    void playerPosSet();
    void CameraBydefaultSet();
    void CameraResetAtTop();
    void NextMove(int rw, int cl);
    void MazeNextMove(int rw, int cl);
    /// Into the maze level in use: on its start tile, the camera on it.
    void MoveToMazeGrid();
    /// Out of the maze, onto the main-grid tile at `pos`, standing.
    void PlayerBackSetFromMaze(engine::Vec3 pos);
    /// Frozen while the maze hands back; free again once it has.
    void MazeOver();
    void AfterMazeProcessComplete();
    /// May the neighbour in direction `index` (1 down, 2 right, 3 left, 4 up) be entered?
    bool isDrill(int index);

    // The direction buttons: true on press, false on release. Ignored while a
    // message or a panel is up (ModalPanel), which lets go of what is held.
    void DirectionClick(eMovementDirection direction, bool value);
    void UpClick(bool value);
    void DownClick(bool value);
    void RightClick(bool value);
    void LeftClick(bool value);
    void ReleaseAllKey();
    void PlayerMoveInGame(bool value);

    void PlayerTyreMove();
    void PlayerTyreStopMove();
    void BackgroundScroll(float scrollValue);
    void BackGroundReset();
    void PlayerSetDefault();
    void PlayerSPChange(int index);

    /// The vehicle is lost (empty tank on arrival, broken hull): it stands,
    /// and a second later GameOverAndReset recovers it. Ignored while a
    /// recovery is pending or the vehicle is flying out.
    void GameOver();
    /// The recovery: the play overlay covers the screen, the vehicle takes its
    /// default pose and the background its start, then PlayerData charges
    /// for fuel and repair, empties the hold, saves and puts the vehicle back
    /// on its spawn point; the overlay goes 2 s later.
    void GameOverAndReset();

    /// The teleport hub's jump: 0 to the teleport point a teleport item
    /// marked, any other index to the surface above column
    /// playerTravelPosition::travelPosIndex. The message overlay covers the
    /// jump; the tile (or the surface strip) the vehicle lands on takes it in
    /// as an arrival, and 2 s later GetColomAndRowIndex shows the new depth's
    /// heat and lifts the overlay. A move under way is not stopped.
    void TeleportPlayer(int teleportIndex);
    void GetColomAndRowIndex();

    /// The fly-out button, once all eighteen osmium deposits are collected:
    /// the game ends with the vehicle flying up out of the mine, the credits,
    /// and the main menu, which then offers only a new game. From the press:
    /// message overlay up at once, down at 2.5 s (PlayerFly); the flight up
    /// to world height kFlyOutHeight from 3.5 s to 7.5 s; the credits (the
    /// menu overlay) at 8 s (ShowCreditScreen); the menu behind them at 9 s
    /// (MainMenuSet); the credits go at 10 s (LoadingDisable). Saves nothing.
    void FlyOutPlayer();
    void PlayerFly();
    void ShowCreditScreen();
    void MainMenuSet();
    void LoadingDisable();
    static constexpr float kFlyOutHeight = 11.0f;

    /// Front zone and body zone, in fractions of a move: size of both, and how
    /// far ahead of the centre the front zone is put when a move starts.
    static constexpr float kZoneSize = 0.2f;
    static constexpr float kFrontLead = 0.7f;
    // At rest both zones are inside the vehicle's tile; from the start of a
    // move to its arrival the front zone is inside the next tile. Either stays
    // clear of every tile edge by far more than world positions round by
    // anywhere in the mine.
    static_assert(0.5f - kZoneSize / 2 > kZoneSize / 4, "a zone at rest reaches a tile edge");
    static_assert(kFrontLead - kZoneSize / 2 - 0.5f > kZoneSize / 4 &&
                      1.5f - (kFrontLead + kZoneSize / 2) > kZoneSize / 4,
                  "the front zone of a move reaches an edge of the tile it enters");

  private:
    void Click(int direction, bool pressed);
    /// A message or a panel is up: whatever is held is let go, with the
    /// engine's idle sound.
    void ReleaseHeldForPanel();
    /// Step 2 of a frame; false when the frame ends here.
    bool StartMove();
    void Pose(int direction);
    /// Puts the front zone `lead` world units ahead of the centre (0: at rest).
    void FrontZoneAhead(float lead);
    engine::GameObject* Resolve(engine::ObjectId id) const;
    /// Shows or hides one of the grid builder's overlays.
    void SetOverlay(engine::ObjectId NewGridSpawner::*overlay, bool shown) const;

    bool isFlyingOut_ = false;  // from the fly-out button to the menu
};
