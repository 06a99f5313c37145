#include "world/MineHooks.h"

MineHooks::Call MineHooks::BoundrySet;
MineHooks::Call MineHooks::playerPosSet;
MineHooks::Call MineHooks::CameraBydefaultSet;
std::function<void(bool)> MineHooks::SetIsPlayGame;
MineHooks::Flag MineHooks::isMazeSpecial;
MineHooks::Call MineHooks::PlayMainMusic;
MineHooks::Call MineHooks::StartGameSounds;
MineHooks::Call MineHooks::ShowLoginMessage;
MineHooks::Call MineHooks::SetUpControls;
MineHooks::Call MineHooks::DailyRewardCheck;
MineHooks::Call MineHooks::LoadPrimaryAds;
MineHooks::Call MineHooks::FirstMissionSet;
MineHooks::Call MineHooks::ShowOsmiumPopUp;
MineHooks::Call MineHooks::HideFullScreenTopButton;

void MineHooks::Reset() {
    BoundrySet = playerPosSet = CameraBydefaultSet = nullptr;
    SetIsPlayGame = nullptr;
    isMazeSpecial = nullptr;
    PlayMainMusic = StartGameSounds = nullptr;
    ShowLoginMessage = SetUpControls = nullptr;
    DailyRewardCheck = LoadPrimaryAds = nullptr;
    FirstMissionSet = nullptr;
    ShowOsmiumPopUp = HideFullScreenTopButton = nullptr;
}
