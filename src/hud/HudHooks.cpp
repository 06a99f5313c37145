#include "hud/HudHooks.h"

HudHooks::Call HudHooks::Vibrate;
std::function<void(bool)> HudHooks::SetMultiTouch;
HudHooks::Call HudHooks::SecondaryAdvertiseResetData;
HudHooks::Call HudHooks::BackGameStopProcess;
HudHooks::Call HudHooks::SpecialPowerStopAllProcess;
HudHooks::Call HudHooks::MazeStopAllProcess;

void HudHooks::Reset() {
    Vibrate = nullptr;
    SetMultiTouch = nullptr;
    SecondaryAdvertiseResetData = BackGameStopProcess = nullptr;
    SpecialPowerStopAllProcess = MazeStopAllProcess = nullptr;
}
