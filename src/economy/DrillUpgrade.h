#pragma once
// Drill levels (0 to 4 only): the value is a hardness limit, a tile content number; a stone can be
// drilled only while its content number is below it. Level 1 breaks Stone (13), 2 also HeavyStone
// (14), 3 also newStone1 (27), 4 also newStone2 (28).

#include <array>
#include <string_view>

class DrillUpgrade {
  public:
    static constexpr int upgradeItemId = 3;
    static constexpr std::string_view upgradeitemName = "Drill";
    static constexpr int levelCount = 5;
    static constexpr std::array<int, levelCount> itemPrice{0, 2000, 32000, 60000, 100000};
    static constexpr std::array<float, levelCount> itemValue{0, 14, 15, 28, 29};
    static constexpr std::array<std::string_view, levelCount> itemDetail{
        "", "drill_up1", "drill_up2", "drill_up3", "drill_up4"};
    static constexpr std::array<int, levelCount> animIndex{0, 8, 9, 25, 26};
};
