#pragma once
// Where the vehicle last was in the mine and where the teleport hub sends it.
// Every main-grid tile the front zone enters records itself here
// (SetTeleportValue); a teleport item marks that tile as the teleport point,
// which is saved with the game. The station button sends the vehicle back to
// surface column `travelPosIndex`.

#include <string_view>

#include "engine/Math.h"

struct playerDataStore;

class playerTravelPosition {
  public:
    static int travelPosIndex;
    /// World position of the last main-grid tile the front zone entered.
    static engine::Vec3 playerCurrentPosition;
    /// The teleport point (world position); saved.
    static engine::Vec3 playerTravelPoinSet;
    /// Row and column of that last tile.
    static int telepoertRowIndex, teleportColomIndex;
    /// 1 once a teleport item has marked the point; saved.
    static int isUseTeleportItem;
    /// The term shown when the hub is used before any point was marked.
    static constexpr std::string_view teleportMessage = "teleport_message";

    /// The point a program start holds, and the one a new game sets.
    static constexpr engine::Vec3 kStartTravelPoint{-50, 34, 0};
    static constexpr engine::Vec3 kNewGameTravelPoint{-54, 34, 0};

    /// A main-grid tile (not a maze tile) was entered by the front zone.
    static void SetTeleportValue(engine::Vec3 playerPos, int rowIndex, int colomIndex);
    /// A new game: no point marked, the point at kNewGameTravelPoint.
    static void NewGameTravelPoint();
    /// Everything back to its program-start value (a new scene, each test).
    static void Reset();

    /// The teleport point and whether one was marked, into a saved game and
    /// back from one.
    static void Store(playerDataStore& record);
    static void Load(const playerDataStore& record);
};
