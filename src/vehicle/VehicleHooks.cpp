#include "vehicle/VehicleHooks.h"

VehicleHooks::Flag VehicleHooks::isMazeSpecial;
VehicleHooks::Flag VehicleHooks::isLaserSpecial;
VehicleHooks::Flag VehicleHooks::isSuperChargeSpecial;
VehicleHooks::Flag VehicleHooks::isShaking;
VehicleHooks::Call VehicleHooks::ShowFullScreenTopButton;

void VehicleHooks::Reset() {
    isMazeSpecial = isLaserSpecial = isSuperChargeSpecial = isShaking = nullptr;
    ShowFullScreenTopButton = nullptr;
}
