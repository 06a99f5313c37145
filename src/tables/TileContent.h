#pragma once
// The 34 tile contents of the mine by content number (Minerals::mineralType):
// the name the configuration, the saves and the sprites ("tile/<name>") call
// each by, and the hull damage a stone does to the vehicle that drills it.
// The tiles and the art read this one list; it includes nothing of the game,
// so every game folder may.

#include <array>
#include <string_view>

struct TileContent {
    std::string_view name;
    float stoneDamage = 0;  // hull points lost drilling it; 0 for all but the four stones

    /// Every content, by content number.
    static const std::array<TileContent, 34> all;
    /// The content of that number; nullptr outside 0..33.
    static constexpr const TileContent* Find(int content) {
        return content >= 0 && content < static_cast<int>(all.size())
                   ? &all[static_cast<std::size_t>(content)]
                   : nullptr;
    }
};

inline constexpr std::array<TileContent, 34> TileContent::all = {{
    {"none"},
    {"Coal"},
    {"Manganese"},
    {"Metal"},
    {"Silver"},
    {"Osmium"},
    {"Gold"},
    {"Sapphire"},
    {"Uranium"},
    {"Plutonium"},
    {"Ruby"},
    {"Epitaxite"},
    {"Diamond"},
    {"Stone", 5},
    {"HeavyStone", 10},
    {"Fuel"},
    {"BigFuel"},
    {"Poudretteite"},
    {"Tanzanite"},
    {"RedBeryl"},
    {"Jadeite"},
    {"Painite"},
    {"Sonar_SP"},
    {"Laser_SP"},
    {"UpgradeResource_SP"},
    {"Maze_SP"},
    {"SuperCharge_SP"},
    {"newStone1", 13},
    {"newStone2", 16},
    {"Yttrium_tile"},
    {"dysprosium"},
    {"terbium_tile"},
    {"scandium_tile"},
    {"erbium_tile"},
}};
