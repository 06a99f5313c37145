/*
 * Fixed tables for one upgrade, held as parallel arrays: a level is the index into price, value,
 * detail term and animation index alike, so a new level needs an entry in each and a higher
 * levelCount.
 */
#pragma once
// Engine speed levels: the value is the vehicle's speed in world units per second.

#include <array>
#include <string_view>

class SpeedUpgrade {
  public:
    static constexpr int upgradeItemId = 4;
    static constexpr std::string_view upgradeitemName = "Speed";
    static constexpr int levelCount = 7;
    // Level 0 costs nothing; level 2 costs 3000 and gives 3.4.
    static constexpr std::array<int, levelCount> itemPrice{0,     600,   3000,  25000,
                                                           55000, 80000, 120000};
    static constexpr std::array<float, levelCount> itemValue{1.75f, 2.6f, 3.4f, 4.2f,
                                                             5.0f,  5.5f, 6.0f};
    static constexpr std::array<std::string_view, levelCount> itemDetail{
        "", "speed_up1", "speed_up2", "speed_up3", "speed_up4", "speed_up5", "speed_up6"};
    static constexpr std::array<int, levelCount> animIndex{0, 10, 11, 12, 13, 27, 28};
};
