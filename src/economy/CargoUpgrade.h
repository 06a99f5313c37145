#pragma once
// Cargo hold levels: the value is the number of mineral pieces the hold takes (the vehicle uses it
// as a whole number).

#include <array>
#include <string_view>

class CargoUpgrade {
  public:
    static constexpr int upgradeItemId = 2;
    static constexpr std::string_view upgradeitemName = "Cargo";
    static constexpr int levelCount = 7;
    static constexpr std::array<int, levelCount> itemPrice{0,     1000,   5000,  20000,
                                                           60000, 100000, 150000};
    static constexpr std::array<float, levelCount> itemValue{10, 15, 20, 25, 30, 32, 35};
    static constexpr std::array<std::string_view, levelCount> itemDetail{
        "", "cargo_up1", "cargo_up2", "cargo_up3", "cargo_up4", "cargo_up5", "cargo_up6"};
    static constexpr std::array<int, levelCount> animIndex{0, 4, 5, 6, 7, 23, 24};
};
