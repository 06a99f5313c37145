/*
 * Holds the mission link, which is empty until wired and after Reset().
 */
#include "economy/MoneyHooks.h"

std::function<void(int, int)> MoneyHooks::UpdateMission;

void MoneyHooks::Reset() { UpdateMission = nullptr; }
