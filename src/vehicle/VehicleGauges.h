#pragma once
// What the vehicle shows of itself on the playing screen: the dials, the hull
// bar, the depth and the warnings, and the bill of a recovery after a lost
// trip. The in-game screen implements it and registers itself in `instance`
// while it exists; the vehicle only says what changed.

#include <string>

class VehicleGauges {
  public:
    /// The playing screen's gauges, or nullptr in a scene without one.
    static VehicleGauges* instance;

    virtual ~VehicleGauges() = default;

    virtual void FuelMeterSet(int remainValue) = 0;
    virtual void CargoMeterShow(int caValue) = 0;
    virtual void HealthMeterShow(float remainHealth) = 0;
    virtual void DeepMeterShow(int deepMeter) = 0;
    /// The localized name of a mineral just loaded.
    virtual void MineralAnim(const std::string& orelName) = 0;

    virtual void LowFuelMessageAnim() = 0;
    virtual void StopLowFuelMessage() = 0;
    virtual void CargoFullMessageAnim() = 0;
    virtual void StopCargoMessage() = 0;
    virtual void OverHeatingMessageAnim() = 0;
    virtual void StopOverheatMessage() = 0;
    /// Radioactive cargo.
    virtual void WarningImageAnim() = 0;
    virtual void StopWarningImage() = 0;

    /// The recovery after a lost trip: fuel and repair charged, tank and hull
    /// restored, heat and warnings cleared.
    virtual void GameOverAndResetData() = 0;
};
