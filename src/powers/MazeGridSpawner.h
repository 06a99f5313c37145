#pragma once
// The maze mini-game: five small grids of fixed layout (19 rows x 21
// columns) away from the mine, with coins in their corridors. The maze power
// takes the vehicle into the level of specialPowerManage::mazeLevelNo; each
// coin picked up pays 20 coins of money, and the last coin or the end of the
// level's seconds sends the vehicle back to the power tile, with the level's
// tiles and coins put back for next time. A single instance, reached through
// `_instance`; the entry and the way back are SpecialPower's.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "engine/Routine.h"

class CoinsActive;
class NewGridRowContainer;
class NewGridSpawner;

class MazeGridSpawner : public engine::Component {
  public:
    static MazeGridSpawner* _instance;

    engine::ObjectId mazeTimerTxt;  // the maze countdown (a ui::Text on a plate)
    // One entry per maze level.
    std::vector<NewGridRowContainer*> gridRowsContainer;  // the level's tiles, by row
    std::vector<CoinsActive*> ttlCoinObj;                 // the level's coins
    std::vector<engine::ObjectId> GridStartPos;           // where the vehicle starts in the level
    std::vector<engine::Vec2> gridRowColValue;            // its start tile: x the row, y the column
    std::vector<int> totalCoinCollect;                    // coins that finish the level
    std::vector<int> totalTime;                           // seconds allowed
    int mazePlayTimer = 0;                                // seconds left; 0 when no maze runs
    int gettotalCoin = 0;                                 // coins picked up in the running maze

    static constexpr int kCoinMoney = 20;

    void Awake() override;
    void OnDestroy() override;

    /// The grid of the level in use (specialPowerManage::mazeLevelNo); nullptr
    /// and an error in the log when the scene has no such level.
    NewGridRowContainer* LevelGrid() const;

    /// The clock starts with the level's seconds and no coin picked up.
    void MazeStart();
    /// A coin was picked up: 20 coins of money; the level's last one ends the maze.
    void TotalCollectCoin();
    /// Leaving: the vehicle stands, the level is put back, the vehicle
    /// returns to the power tile, and 3 s later it may move again.
    void StopMazeGame();
    void EndMazeGame();
    /// Every tile of the level gets back the state it was built with.
    void ActiveMazeTile();
    /// Quitting to the menu: a running maze is abandoned and put back; it
    /// does not count as finished.
    void StopAllProcess();

    /// Shows or hides one of the grid builder's overlays.
    static void ShowOverlay(engine::ObjectId NewGridSpawner::*overlay, bool shown);

  private:
    engine::Routine MazeTimerCount();
    void SetTimerText(const std::string& value);
    /// The level's coins shown again and its tiles reloaded.
    void RestoreLevel();
    int Level() const;
};
