/*
 * Saves the count of finished mazes but not the level, which Load chooses again.
 */
#include "powers/specialPowerManage.h"

#include "persistence/playerDataStore.h"
#include "powers/SpecialPower.h"

int specialPowerManage::mazeLevelNo = 0;
int specialPowerManage::currentMazeNo = 0;

void specialPowerManage::Reset() { mazeLevelNo = currentMazeNo = 0; }

void specialPowerManage::Store(playerDataStore& record) { record.currentMazeNo = currentMazeNo; }

void specialPowerManage::Load(const playerDataStore& record) {
    // Set first, because the level is chosen from this count.
    currentMazeNo = record.currentMazeNo;
    SpecialPower::MazeLevelSetforPlayer();
}
