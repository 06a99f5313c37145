#include "economy/StationHooks.h"

StationHooks::Call StationHooks::MissionPopUp;
StationHooks::Call StationHooks::SkipAd1;
std::function<void(int)> StationHooks::TeleportPlayer;

void StationHooks::Reset() {
    MissionPopUp = nullptr;
    SkipAd1 = nullptr;
    TeleportPlayer = nullptr;
}
