#pragma once
// Builds the mine once, behind the main menu, when the scene starts: one row
// object ("Row_<r>", a child of the row container) per grid row and one tile
// (plain data held by its row) per cell, ten rows per step so that the menu keeps
// drawing, with a progress bar. When a game starts or loads, a second staged
// pass sets every tile up from MineData's lists, then puts the vehicle on the
// surface above the middle column and opens the game. A single instance,
// reached through `instance`.
//
// Timings (scaled time): building makes rows 0-9 at once, then a step 0.3 s
// later and every 0.11 s (+0.02 progress each); the step that finds fewer
// than 10 rows left finishes the grid and makes the last 0-9 rows. The set-up
// pass adds 0.12 progress, then steps 0.08 s later and every 0.1 s (+0.0192).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "engine/render/Material.h"

class NewGridRowContainer;

class NewGridSpawner : public engine::Component {
  public:
    static NewGridSpawner* instance;

    // Configuration (assets/config/mine.json). At least 10 rows and 2 columns.
    int GridRows = 5;
    int GridCollumns = 5;
    float gridTileDistanceOffset = 1;  // world units between neighbouring tile centres

    /// A tile whose position is the centre of cell (0, 0); hidden once the grid is built.
    engine::ObjectId firstTile;
    /// The object carrying the NewGridRowContainer that all rows go under.
    engine::ObjectId gridRowsContainer;
    engine::ObjectId playerObj;           // the vehicle
    engine::ObjectId upperCollider;       // blocker above the vehicle's start column
    engine::ObjectId loadingPanelObject;  // up while the grid is being built
    engine::ObjectId loadObjectForGamePlay, loadObjectForMessageGame, loadObjectForMenuPanel;
    engine::ObjectId bgTile;            // the background quad behind the grid
    engine::MaterialRef bgMat;          // its material: one texture repeat per tile
    engine::ObjectId gameloaderImage;   // ui::Image, progress of building
    engine::ObjectId mapLoaderImage;    // ui::Image, progress of the tile set-up
    engine::ObjectId feedAndRatePopUp;  // the rate-the-game pop-up

    int totalIndex = 0;  // flat index of the next tile made
    int rowCount = 0;    // rows finished by the current pass
    int limit = 0;       // end row (exclusive) of the current step

    /// Where the vehicle starts: above row 0's middle column, one tile up.
    static float playerXpos, playerYpos;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Starts the tile set-up pass of a new or loaded game. Asked for while
    /// the grid is still being built, it starts as soon as the last rows exist.
    void SetGameData();
    /// Puts the vehicle (and the blocker above it) back at the start position.
    void PlayerPositionSet();

    /// Every row and tile exists.
    bool isGridBuilt() const { return built_; }
    NewGridRowContainer* container() const;

  private:
    void BuildGrid();
    void BuildStep();
    void CreateTileRows(NewGridRowContainer& rows, int from, int to);
    void LaunchCount();
    void SetUpStep();
    void PlacePlayer();
    void HideLoadingOverlay();
    void AddFill(engine::ObjectId image, float amount);
    void SetShown(engine::ObjectId object, bool shown);

    engine::Vec3 origin_{};  // centre of cell (0, 0)
    bool built_ = false;
    bool setUpPending_ = false;
};
