#pragma once
// The fixed gem table, by gem position: content numbers 17 (Poudretteite) to
// 21 (Painite) are positions 0 to 4. Position 5, osmium, pays nothing through
// this table: osmium is collected with its own button.

#include <array>
#include <string_view>

class GemData {
  public:
    static constexpr int kCount = 6;
    static constexpr std::array<std::string_view, kCount> gemType = {
        "Poudretteite", "Tanzanite", "RedBeryl", "Jadeite", "Painite", "Osmium"};
    /// Localization terms of the gems' descriptions.
    static constexpr std::array<std::string_view, kCount> gemDetail = {"gem_1", "gem_2", "gem_3",
                                                                       "gem_4", "gem_5", ""};
    /// Coins paid when the gem is collected.
    static constexpr std::array<int, kCount> gemPrice = {1000, 1200, 1400, 1500, 1800, 2000};
};
