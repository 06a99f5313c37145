#pragma once
// Game-wide flags that many parts of the game read: whether a game is being
// played, whether the low-fuel hint is up, the vibration setting, the rating
// bonus, and the size of the older 300-row mine that saved games may still
// describe. A static holder: no instances; Reset() puts every flag back to
// its value at start-up (a new scene, each test).

class GamePlayManage {
  public:
    /// The vehicle is in the mine: set when it is placed there, cleared on
    /// quitting to the menu and on the fly-out. Direction buttons, camera
    /// panning and the last-layer tile act only while it is set.
    static bool isPlayGame;
    /// The low-fuel message is up; closing a general pop-up clears it and acts on it.
    static bool isLowFuelMessageShow;
    /// Mirrors the "vibration" setting once the menu's settings check has run.
    static bool isVibration;
    /// 1 after the first rating of the game: the next load adds 200 coins and clears it.
    static int isRateMoneyAdd;

    /// The 300-row mine of older saves: how many depth bands it had (the
    /// extension places the bands from this index on) and its row count.
    static constexpr int prevMineralSpawnNo = 35;
    static constexpr int prevTotalRows = 300;

    static void Reset();
};
