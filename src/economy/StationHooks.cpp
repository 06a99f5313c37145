#include "economy/StationHooks.h"

StationHooks::Call StationHooks::MissionPopUp;
StationHooks::Call StationHooks::SkipAd1;

void StationHooks::Reset() {
    MissionPopUp = nullptr;
    SkipAd1 = nullptr;
}
