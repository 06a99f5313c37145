#include "world/MineHooks.h"

std::function<void(bool)> MineHooks::SetIsPlayGame;
MineHooks::Flag MineHooks::isMazeSpecial;
MineHooks::Call MineHooks::ShowLoginMessage;
MineHooks::Call MineHooks::SetUpControls;
MineHooks::Call MineHooks::DailyRewardCheck;
MineHooks::Call MineHooks::LoadPrimaryAds;
MineHooks::Call MineHooks::FirstMissionSet;
MineHooks::Call MineHooks::ShowOsmiumPopUp;
MineHooks::Call MineHooks::HideFullScreenTopButton;

void MineHooks::Reset() {
    SetIsPlayGame = nullptr;
    isMazeSpecial = nullptr;
    ShowLoginMessage = SetUpControls = nullptr;
    DailyRewardCheck = LoadPrimaryAds = nullptr;
    FirstMissionSet = nullptr;
    ShowOsmiumPopUp = HideFullScreenTopButton = nullptr;
}
