/*
 * Keeps the vehicle's last tile and the teleport point as static state shared by the whole game.
 * SetTeleportValue overwrites the last tile, while Store and Load carry just the teleport point
 * and its mark, so the last tile is not part of a save.
 */
#include "powers/playerTravelPosition.h"

#include "persistence/playerDataStore.h"

// Reset repeats this 29; change both together.
int playerTravelPosition::travelPosIndex = 29;
engine::Vec3 playerTravelPosition::playerCurrentPosition{};
engine::Vec3 playerTravelPosition::playerTravelPoinSet = playerTravelPosition::kStartTravelPoint;
int playerTravelPosition::telepoertRowIndex = 0;
int playerTravelPosition::teleportColomIndex = 0;
int playerTravelPosition::isUseTeleportItem = 0;

void playerTravelPosition::SetTeleportValue(engine::Vec3 playerPos, int rowIndex, int colomIndex) {
    playerCurrentPosition = playerPos;
    telepoertRowIndex = rowIndex;
    teleportColomIndex = colomIndex;
}

void playerTravelPosition::NewGameTravelPoint() {
    // The last tile and travelPosIndex are left alone here; Reset covers them too.
    isUseTeleportItem = 0;
    playerTravelPoinSet = kNewGameTravelPoint;
}

void playerTravelPosition::Reset() {
    travelPosIndex = 29;
    playerCurrentPosition = {};
    playerTravelPoinSet = kStartTravelPoint;
    telepoertRowIndex = teleportColomIndex = 0;
    isUseTeleportItem = 0;
}

void playerTravelPosition::Store(playerDataStore& record) {
    record.telePos = {playerTravelPoinSet.x, playerTravelPoinSet.y, playerTravelPoinSet.z};
    record.isTeleportUse = isUseTeleportItem;
}

void playerTravelPosition::Load(const playerDataStore& record) {
    playerTravelPoinSet = {record.telePos[0], record.telePos[1], record.telePos[2]};
    isUseTeleportItem = record.isTeleportUse;
}
