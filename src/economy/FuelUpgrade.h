#pragma once
// Fuel tank levels: the value is the tank size in fuel units. Level 0 is what a new game starts
// with and is never sold; prices are coins, terms describe the level in the shop and pictures index
// the shop's 34 level pictures.

#include <array>
#include <string_view>

class FuelUpgrade {
  public:
    static constexpr int upgradeItemId = 1;
    static constexpr std::string_view upgradeitemName = "Fuel";
    static constexpr int levelCount = 7;
    static constexpr std::array<int, levelCount> itemPrice{0,     650,    4200,  25000,
                                                           60000, 100000, 150000};
    static constexpr std::array<int, levelCount> itemValue{240, 360, 480, 600, 720, 800, 860};
    static constexpr std::array<std::string_view, levelCount> itemDetail{
        "", "fuel_up1", "fuel_up2", "fuel_up3", "fuel_up4", "fuel_up5", "fuel_up6"};
    static constexpr std::array<int, levelCount> animIndex{0, 0, 1, 2, 3, 21, 22};
};
