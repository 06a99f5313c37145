#include "vehicle/VehicleHooks.h"

VehicleHooks::Flag VehicleHooks::isPlayGame;
VehicleHooks::Flag VehicleHooks::isMazeSpecial;
VehicleHooks::Flag VehicleHooks::isLaserSpecial;
VehicleHooks::Flag VehicleHooks::isSuperChargeSpecial;
VehicleHooks::Flag VehicleHooks::isShaking;
std::function<void(int)> VehicleHooks::FuelMeterSet;
std::function<void(float)> VehicleHooks::HealthMeterShow;
std::function<void(int)> VehicleHooks::CargoMeterShow;
std::function<void(int)> VehicleHooks::DeepMeterShow;
VehicleHooks::Call VehicleHooks::CargoFullMessageAnim;
VehicleHooks::Call VehicleHooks::StopCargoMessage;
VehicleHooks::Call VehicleHooks::LowFuelMessageAnim;
VehicleHooks::Call VehicleHooks::StopLowFuelMessage;
VehicleHooks::Call VehicleHooks::OverHeatingMessageAnim;
VehicleHooks::Call VehicleHooks::StopOverheatMessage;
VehicleHooks::Call VehicleHooks::WarningImageAnim;
VehicleHooks::Call VehicleHooks::StopWarningImage;
std::function<void(const std::string&)> VehicleHooks::MineralAnim;
VehicleHooks::Call VehicleHooks::ShowFullScreenTopButton;
VehicleHooks::Call VehicleHooks::SetLowFuelMessageShow;
VehicleHooks::Call VehicleHooks::ShowPlayOverlay;
VehicleHooks::Call VehicleHooks::GameOverAndResetData;
VehicleHooks::Call VehicleHooks::PlayerPositionSet;

void VehicleHooks::Reset() {
    isPlayGame = isMazeSpecial = isLaserSpecial = isSuperChargeSpecial = isShaking = nullptr;
    FuelMeterSet = nullptr;
    HealthMeterShow = nullptr;
    CargoMeterShow = DeepMeterShow = nullptr;
    CargoFullMessageAnim = StopCargoMessage = LowFuelMessageAnim = StopLowFuelMessage = nullptr;
    OverHeatingMessageAnim = StopOverheatMessage = WarningImageAnim = StopWarningImage = nullptr;
    MineralAnim = nullptr;
    ShowFullScreenTopButton = SetLowFuelMessageShow = nullptr;
    ShowPlayOverlay = GameOverAndResetData = PlayerPositionSet = nullptr;
}
