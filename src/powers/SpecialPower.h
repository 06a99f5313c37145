#pragma once
// The special powers' controller. What is here is the choice of the maze
// level, which a new game, a load and the return from a maze make, and the
// flags that say which power is running: the vehicle, the tiles and the
// gauges read them to cut, sweep, race or keep their own maze position.

class SpecialPower {
  public:
    /// The power is running (set when it starts, cleared when its time is up).
    static bool isLaserSpecial;
    static bool isSonarSpecial;
    static bool isMazeSpecial;
    static bool isSuperChargeSpecial;

    /// The next maze plays entry `currentMazeNo` of specialPowerManage's
    /// mazeLevelSet; from the sixth maze of a game on, the level last chosen
    /// stays (so a game loaded in a fresh run repeats level 0).
    static void MazeLevelSetforPlayer();

    /// No power running (a new scene, each test).
    static void Reset();
};
