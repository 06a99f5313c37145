#include "world/MineHooks.h"

MineHooks::Call MineHooks::ShowLoginMessage;
MineHooks::Call MineHooks::DailyRewardCheck;
MineHooks::Call MineHooks::FirstMissionSet;

void MineHooks::Reset() { ShowLoginMessage = DailyRewardCheck = FirstMissionSet = nullptr; }
