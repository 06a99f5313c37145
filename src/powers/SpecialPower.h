#pragma once
// The special powers' controller. What is here is the choice of the maze
// level, which a new game, a load and the return from a maze make.

class SpecialPower {
  public:
    /// The next maze plays entry `currentMazeNo` of specialPowerManage's
    /// mazeLevelSet; from the sixth maze of a game on, the level last chosen
    /// stays (so a game loaded in a fresh run repeats level 0).
    static void MazeLevelSetforPlayer();
};
