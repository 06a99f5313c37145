#pragma once
// The special powers' fixed timings and the maze progress of the game being
// played. `currentMazeNo` counts the mazes finished in this game and is saved
// with it; `mazeLevelNo` is the maze level the next maze entry plays, chosen
// by SpecialPower::MazeLevelSetforPlayer.

#include <array>

struct playerDataStore;

class specialPowerManage {
  public:
    static constexpr float LaserTime = 25;        // seconds of laser
    static constexpr float SonarTime = 25;        // seconds of sonar
    static constexpr float SuperChargeTime = 25;  // seconds of supercharge
    /// The level played as the 1st, 2nd, ... 5th maze of a game.
    static constexpr std::array<int, 5> mazeLevelSet = {1, 0, 4, 2, 3};

    /// Maze level in use; 0 at program start, kept across games of a run.
    static int mazeLevelNo;
    /// Mazes finished in this game; 0 in a new game; saved.
    static int currentMazeNo;

    /// Back to the program-start values (a new scene, each test).
    static void Reset();

    /// The mazes finished, into a saved game; back from one, with the maze
    /// level the next maze plays.
    static void Store(playerDataStore& record);
    static void Load(const playerDataStore& record);
};
