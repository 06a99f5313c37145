#pragma once
// Cooler levels: the value is the depth in metres down to which the engine stays cool (the vehicle
// uses it as a whole number). The prices are the cargo hold's.

#include <array>
#include <string_view>

class CoolerUpgrade {
  public:
    static constexpr int upgradeItemId = 6;
    static constexpr std::string_view upgradeitemName = "Cooler";
    static constexpr int levelCount = 7;
    static constexpr std::array<int, levelCount> itemPrice{0,     1000,   5000,  20000,
                                                           60000, 100000, 150000};
    static constexpr std::array<float, levelCount> itemValue{150, 450, 750, 1250, 1450, 1950, 2450};
    static constexpr std::array<std::string_view, levelCount> itemDetail{
        "", "cooler_up1", "cooler_up2", "cooler_up3", "cooler_up4", "cooler_up5", "cooler_up6"};
    static constexpr std::array<int, levelCount> animIndex{0, 17, 18, 19, 20, 32, 33};
};
