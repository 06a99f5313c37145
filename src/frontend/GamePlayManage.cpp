/*
 * Defines the shared flags with their start-up values, which Reset repeats, so both lists must
 * agree.
 */
#include "frontend/GamePlayManage.h"

bool GamePlayManage::isPlayGame = false;
bool GamePlayManage::isLowFuelMessageShow = false;
bool GamePlayManage::isVibration = false;
int GamePlayManage::isRateMoneyAdd = 0;

void GamePlayManage::Reset() {
    isPlayGame = false;
    isLowFuelMessageShow = false;
    isVibration = false;
    isRateMoneyAdd = 0;
}
