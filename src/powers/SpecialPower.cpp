/*
 * Starts and ends the powers that a power tile grants. Activate picks a power by number and
 * reports it to the missions. Sonar, laser and supercharge raise a static flag, do their work and
 * hand over to StartCountdown, whose routine later clears the flag and runs the power's end
 * method, if it has one. The maze runs in steps instead: MazeSpecialPower, then MazeStartGame
 * after a delay, then PlayerBackFromMaze. StopAllProcess cuts all of this short and must itself
 * undo what the stopped routines would have undone.
 */
#include "powers/SpecialPower.h"

#include <string>

#include "economy/DrillUpgrade.h"
#include "economy/UpgradeItemIndex.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Text.h"
#include "frontend/AudioManager.h"
#include "frontend/UiSkin.h"
#include "missions/MissionManage.h"
#include "persistence/PrefKeys.h"
#include "powers/MazeGridSpawner.h"
#include "powers/playerTravelPosition.h"
#include "powers/specialPowerManage.h"
#include "vehicle/PlayerMovement.h"
#include "world/NewGridRowContainer.h"
#include "world/NewGridSpawner.h"

SpecialPower* SpecialPower::_instance = nullptr;
// The flags are static and so outlive the component; without Reset a power running in one scene
// would still read as running in the next.
bool SpecialPower::isLaserSpecial = false;
bool SpecialPower::isSonarSpecial = false;
bool SpecialPower::isMazeSpecial = false;
bool SpecialPower::isSuperChargeSpecial = false;

namespace {

constexpr int kActivePowerMission =
    Missions::ProgressCode(Missions::ActiveSpecialPower);  // every activation
constexpr int kFirstUseMission =
    Missions::ProgressCode(Missions::AllSPUSeFirst);  // the first use of each power in a game

// The sonar's sweep: every tile within 9 revealed, with the sonar rings.
constexpr int kSonarRange = 9, kSonarColour = 1, kSonarBlast = 3;
// Written to NewGridRowContainer::RowIndex for as long as the sonar lasts; SonarEnd puts
// kRevealDistance back.
constexpr int kSonarRevealDistance = 8;
// Under supercharge the drill takes Stone and HeavyStone, nothing harder.
constexpr int kSuperChargeDrill = 15;

// The power tiles carry these numbers as 22 + n, so tile 25 grants 3, the maze. Renumbering here
// changes what existing tiles grant.
constexpr int kSonar = 0, kLaser = 1, kResourceUpgrade = 2, kMaze = 3, kSuperCharge = 4;

// Null when either the spawner or its container is missing. Callers then skip only the work on the
// tiles; the flag, the first-use report and the countdown still follow.
NewGridRowContainer* Mine() {
    NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance);
    NewGridRowContainer* rows = grid ? grid->container() : nullptr;
    if (!rows) engine::log::Error("SpecialPower: no mine in the scene for the power");
    return rows;
}

// The default argument is evaluated where Vehicle() is called, so Needed is given the caller's
// place and not this helper's.
PlayerMovement* Vehicle(const std::source_location& where = std::source_location::current()) {
    return engine::Needed(PlayerMovement::instance, where);
}

MazeGridSpawner* Maze(const std::source_location& where = std::source_location::current()) {
    return engine::Needed(MazeGridSpawner::_instance, where);
}

}  // namespace

void SpecialPower::Awake() { engine::ClaimInstance(_instance, this); }

void SpecialPower::OnDestroy() { engine::ReleaseInstance(_instance, this); }

// Clears the flags only. Running countdowns, the reveal distance and the drill stay as they are;
// StopAllProcess deals with those.
void SpecialPower::Reset() {
    isLaserSpecial = isSonarSpecial = isMazeSpecial = isSuperChargeSpecial = false;
}

void SpecialPower::Activate(int powerNo) {
    switch (powerNo) {
        case kSonar:
            SonarSpecialPower();
            break;
        case kLaser:
            LaserSpecialPower();
            break;
        case kResourceUpgrade:
            UpgradeResourcesToNextLevel();
            break;
        case kMaze:
            MazeSpecialPower();
            break;
        case kSuperCharge:
            SuperChargeSpecialPower();
            break;
        default:
            // An unknown number returns here, ahead of the mission report below, so it counts for
            // nothing.
            engine::log::Warning("SpecialPower: no power number " + std::to_string(powerNo));
            return;
    }
    MissionManage::Report(kActivePowerMission, 1);
}

void SpecialPower::FirstUse(const PrefKey& key) {
    engine::Prefs& prefs = engine::prefs();
    // Any value but 0 means this power was used before. The mark is set before the report, so a
    // second use of the same power stops here.
    if (prefs.GetInt(key.key) != 0) return;
    prefs.SetInt(key.key, 1);
    MissionManage::Report(kFirstUseMission, 1);
}

void SpecialPower::SonarSpecialPower() {
    isSonarSpecial = true;
    if (NewGridRowContainer* rows = Mine()) rows->Pulse(kSonarRange, kSonarColour, kSonarBlast);
    NewGridRowContainer::RowIndex = kSonarRevealDistance;
    FirstUse(PrefKeys::firstSonarUse);
    StartCountdown("SonarTimerCount", sonarTimer, specialPowerManage::SonarTime, SonarSecTxt,
                   "sp_sonarSec_", isSonarSpecial, &SpecialPower::SonarEnd);
}

void SpecialPower::LaserSpecialPower() {
    isLaserSpecial = true;
    if (PlayerMovement* vehicle = Vehicle()) {
        if (NewGridRowContainer* rows = Mine())
            rows->LaserTiledestroy(vehicle->currentRow, vehicle->curentColom,
                                   PlayerMovement::moveIndex);
    }
    FirstUse(PrefKeys::firstLaserUse);
    // No end method: the laser changes nothing lasting besides its flag, which the countdown
    // clears itself.
    StartCountdown("LaserTimerCount", laserTimer, specialPowerManage::LaserTime, LaserSecTxt,
                   "sp_laserSec_", isLaserSpecial, nullptr);
}

void SpecialPower::UpgradeResourcesToNextLevel() {
    if (NewGridRowContainer* rows = Mine()) rows->NextTireResources();
    FirstUse(PrefKeys::firstUpgradeResourceUse);
}

void SpecialPower::SuperChargeSpecialPower() {
    isSuperChargeSpecial = true;
    PlayerMovement::isSpeedPower = true;
    if (PlayerMovement* vehicle = Vehicle()) vehicle->drillIndex = kSuperChargeDrill;
    FirstUse(PrefKeys::firstSuperChargeUse);
    StartCountdown("SuperchargeTimerCount", superChargeTimer, specialPowerManage::SuperChargeTime,
                   SuperChargeTxt, "sp_superChargeSec_", isSuperChargeSpecial,
                   &SpecialPower::SuperChargeEnd);
}

void SpecialPower::MazeSpecialPower() {
    if (AudioManager* a = engine::Needed(AudioManager::instance))
        a->ChangedBackgroundSound(a->mazeSound);
    MazeGridSpawner::ShowOverlay(&NewGridSpawner::loadObjectForMessageGame, true);
    PlayerMovement* vehicle = Vehicle();
    if (vehicle) vehicle->isMove = 2;
    FirstUse(PrefKeys::firstMazeUse);
    Invoke("MazeStartGame", kMazeEntryDelay, [this] { MazeStartGame(); });
    // Raised before MoveToMazeGrid, so that code reading the flag during the move already sees the
    // maze as running.
    isMazeSpecial = true;
    if (vehicle) vehicle->MoveToMazeGrid();
}

void SpecialPower::MazeStartGame() {
    MazeGridSpawner::ShowOverlay(&NewGridSpawner::loadObjectForMessageGame, false);
    if (PlayerMovement* vehicle = Vehicle()) vehicle->isMove = 0;
    if (MazeGridSpawner* maze = Maze()) maze->MazeStart();
}

void SpecialPower::PlayerBackFromMaze() {
    if (AudioManager* a = engine::Needed(AudioManager::instance))
        a->ChangedBackgroundSound(a->mainSound);
    isMazeSpecial = false;
    PlayerMovement* vehicle = Vehicle();
    if (vehicle) vehicle->ReleaseAllKey();
    // The count goes up before the level is chosen from it. After a game's first maze it turns
    // from 0 to 1, and mazeLevelSet[1] makes level 0 the next one.
    specialPowerManage::currentMazeNo += 1;
    MazeLevelSetforPlayer();
    if (vehicle) vehicle->PlayerBackSetFromMaze(playerTravelPosition::playerCurrentPosition);
}

void SpecialPower::SonarEnd() {
    NewGridRowContainer::RowIndex = NewGridRowContainer::kRevealDistance;
}

void SpecialPower::SuperChargeEnd() {
    PlayerMovement::isSpeedPower = false;
    // The drill value is looked up now and not remembered from the start of the power, so a change
    // of drillUp_index during the supercharge is kept.
    if (PlayerMovement* vehicle = Vehicle())
        vehicle->drillIndex =
            UpgradeItemIndex::ValueAt(DrillUpgrade::itemValue, UpgradeItemIndex::drillUp_index);
}

void SpecialPower::StartCountdown(const std::string& name, float& timer, float seconds,
                                  engine::ObjectId text, std::string_view prefix, bool& flag,
                                  void (SpecialPower::*end)()) {
    StopRoutine(name);  // a second tile of the same power starts its time again
    timer = seconds;
    // The lambda captures nothing and takes all it needs as parameters, because a coroutine copies
    // its parameters into its own frame while captures would die with the lambda object. `timer`
    // and `flag` are pointers, so they must outlive the routine: a member of this component and a
    // static.
    StartRoutine(name,
                 [](SpecialPower* self, float* timer, engine::ObjectId text, std::string label,
                    bool* flag, void (SpecialPower::*end)()) -> engine::Routine {
                     for (;;) {
                         self->SetText(text,
                                       label + " " + std::to_string(static_cast<int>(*timer)));
                         // The text is set before the wait: from 25 it reads 25 at once and 1
                         // after 24 seconds. At 25 seconds the timer reaches 0 and the loop ends,
                         // so 0 is not shown.
                         co_await engine::WaitForSeconds{1};
                         *timer -= 1;
                         if (*timer <= 0) break;
                     }
                     self->SetText(text, "");
                     *flag = false;
                     if (end) (self->*end)();
                 }(this, &timer, text, engine::localization().Get(prefix), &flag, end));
}

void SpecialPower::StopAllProcess() {
    // These names must match the ones given to StartCountdown. A stopped routine doesn't reach its
    // closing lines, hence the clean-up further down.
    for (const char* routine : {"SonarTimerCount", "LaserTimerCount", "SuperchargeTimerCount"})
        StopRoutine(routine);
    if (IsInvoking("MazeStartGame")) {  // quit while entering the maze
        // Left pending, the call would start the maze clock after the player has quit.
        CancelInvoke("MazeStartGame");
        MazeGridSpawner::ShowOverlay(&NewGridSpawner::loadObjectForMessageGame, false);
        if (PlayerMovement* vehicle = Vehicle()) vehicle->AfterMazeProcessComplete();
    }
    if (MazeGridSpawner* maze = Maze()) maze->StopAllProcess();
    Reset();
    for (engine::ObjectId text : {LaserSecTxt, SonarSecTxt, SuperChargeTxt}) SetText(text, "");
    // Both run whether or not their power was on; they only write the normal values back, so that
    // does no harm.
    SonarEnd();
    SuperChargeEnd();
    if (AudioManager* a = engine::Needed(AudioManager::instance))
        a->ChangedBackgroundSound(a->mainSound);
}

void SpecialPower::SetText(engine::ObjectId text, const std::string& value) {
    engine::GameObject* g = scene().Find(text);
    if (auto* t = g ? g->GetComponent<engine::ui::Text>() : nullptr) {
        skin::SetCountdown(*t, value);
    } else {
        // Warned once, since a running countdown comes through here every second.
        engine::log::WarningOnce(
            "SpecialPower.SetText",
            "SpecialPower: a countdown text is missing from the playing screen");
    }
}

void SpecialPower::MazeLevelSetforPlayer() {
    const int done = specialPowerManage::currentMazeNo;
    // Checked first because a negative count would pass the size test below and turn into a huge
    // index in the cast.
    if (done < 0) {
        // Only a damaged save gives a negative count; the level stays as it is.
        engine::log::Warning("SpecialPower: maze count " + std::to_string(done) +
                             " is negative; the maze level is unchanged");
        return;
    }
    // Counts 0 to 4 pick an entry, so 2 gives level 4. From 5 on nothing is written.
    if (done < static_cast<int>(specialPowerManage::mazeLevelSet.size())) {
        specialPowerManage::mazeLevelNo =
            specialPowerManage::mazeLevelSet[static_cast<std::size_t>(done)];
    }
}
