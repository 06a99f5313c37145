/*
 * Defines the links, empty at start and after Reset, so Read and Run check them before calling.
 */
#include "vehicle/VehicleHooks.h"

VehicleHooks::Flag VehicleHooks::isMazeSpecial;
VehicleHooks::Flag VehicleHooks::isLaserSpecial;
VehicleHooks::Flag VehicleHooks::isSuperChargeSpecial;
VehicleHooks::Call VehicleHooks::ShowFullScreenTopButton;

void VehicleHooks::Reset() {
    isMazeSpecial = isLaserSpecial = isSuperChargeSpecial = nullptr;
    ShowFullScreenTopButton = nullptr;
}
