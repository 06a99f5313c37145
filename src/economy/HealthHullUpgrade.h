/*
 * Constant tables for the hull upgrade, read in parallel by level: level 2 costs 2700, gives 200
 * health and uses the term health_up2 and picture 15.
 */
#pragma once
// Hull levels: the value is the hull's health when repaired.

#include <array>
#include <string_view>

class HealthHullUpgrade {
  public:
    static constexpr int upgradeItemId = 5;
    static constexpr std::string_view upgradeitemName = "Health Hull";
    // Sizes all four tables; a list left too short still compiles with zero or empty entries at
    // its end.
    static constexpr int levelCount = 7;
    static constexpr std::array<int, levelCount> itemPrice{0,     500,   2700,  10000,
                                                           50000, 80000, 130000};
    static constexpr std::array<float, levelCount> itemValue{100, 150, 200, 250, 300, 350, 400};
    static constexpr std::array<std::string_view, levelCount> itemDetail{
        "", "health_up1", "health_up2", "health_up3", "health_up4", "health_up5", "health_up6"};
    static constexpr std::array<int, levelCount> animIndex{0, 14, 15, 16, 29, 30, 31};
};
