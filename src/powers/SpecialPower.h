#pragma once
// The special powers the power tiles grant: sonar, laser and supercharge for
// 25 seconds each with a countdown on the playing screen, and the resource
// upgrade at once. A single instance, reached through `_instance`. It also
// chooses the maze level, which a new game, a load and the return from a
// maze make, and holds the flags that say which power is running: the
// vehicle, the tiles and the gauges read them.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ObjectId.h"

struct PrefKey;

class SpecialPower : public engine::Component {
  public:
    static SpecialPower* _instance;

    /// The power is running (set when it starts, cleared when its time is up).
    static bool isLaserSpecial;
    static bool isSonarSpecial;
    static bool isMazeSpecial;
    static bool isSuperChargeSpecial;

    /// The three countdowns on the playing screen (ui::Text objects, each on
    /// a plate shown while it counts).
    engine::ObjectId LaserSecTxt, SonarSecTxt, SuperChargeTxt;
    /// Seconds left of each timed power.
    float laserTimer = 0, sonarTimer = 0, superChargeTimer = 0;

    void Awake() override;
    void OnDestroy() override;

    /// The power of number `powerNo` (0 sonar, 1 laser, 2 resource upgrade,
    /// 3 maze, 4 supercharge) starts; each counts for the missions, and the first use
    /// of each in a game once more.
    void Activate(int powerNo);
    /// Every tile within 9 of the vehicle is revealed, and for 25 s the tiles
    /// are revealed 8 away as the vehicle moves (3 otherwise).
    void SonarSpecialPower();
    /// For 25 s the drill cuts the tiles ahead of the vehicle open.
    void LaserSpecialPower();
    /// The minerals around the vehicle become the next richer mineral.
    void UpgradeResourcesToNextLevel();
    /// For 25 s the vehicle races (1.75 x), drills stones up to the heavy
    /// ones whatever its drill, and neither dents nor overheats.
    void SuperChargeSpecialPower();
    /// The maze: the vehicle, frozen under the message overlay, goes to the
    /// start of the maze level in use, with the maze's tune; 1.5 s later
    /// MazeStartGame lifts the overlay and starts the clock.
    void MazeSpecialPower();
    void MazeStartGame();
    /// Out of the maze: the mine's tune, the maze counted as finished and the
    /// next level chosen, the vehicle back on the power tile it came from.
    void PlayerBackFromMaze();
    /// Quitting to the menu: every power ends at once, a maze is abandoned
    /// and the mine's tune plays.
    void StopAllProcess();

    static constexpr float kMazeEntryDelay = 1.5f;

    /// The next maze plays entry `currentMazeNo` of specialPowerManage's
    /// mazeLevelSet; from the sixth maze of a game on, the level last chosen
    /// stays (so a game loaded in a fresh run repeats level 0).
    static void MazeLevelSetforPlayer();

    /// No power running (a new scene, each test).
    static void Reset();

  private:
    /// Restarts the countdown routine `name` from `seconds`: the text reads
    /// the localized `prefix` and the seconds left; at 0 the flag clears, the
    /// text empties and `end` runs.
    void StartCountdown(const std::string& name, float& timer, float seconds, engine::ObjectId text,
                        std::string_view prefix, bool& flag, void (SpecialPower::*end)());
    void SetText(engine::ObjectId text, const std::string& value);
    void SonarEnd();
    void SuperChargeEnd();
    static void FirstUse(const PrefKey& key);
};
