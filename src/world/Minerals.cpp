#include "world/Minerals.h"

#include <array>
#include <cctype>

namespace {

constexpr std::array<std::string_view, Minerals::kTypeCount> kNames = {
    "none",       "Coal",           "Manganese",     "Metal",       "Silver",
    "Osmium",     "Gold",           "Sapphire",      "Uranium",     "Plutonium",
    "Ruby",       "Epitaxite",      "Diamond",       "Stone",       "HeavyStone",
    "Fuel",       "BigFuel",        "Poudretteite",  "Tanzanite",   "RedBeryl",
    "Jadeite",    "Painite",        "Sonar_SP",      "Laser_SP",    "UpgradeResource_SP",
    "Maze_SP",    "SuperCharge_SP", "newStone1",     "newStone2",   "Yttrium_tile",
    "dysprosium", "terbium_tile",   "scandium_tile", "erbium_tile",
};

}  // namespace

std::string_view Minerals::TypeName(int type) {
    return type >= 0 && type < kTypeCount ? kNames[static_cast<std::size_t>(type)]
                                          : std::string_view{};
}

std::optional<Minerals::mineralType> Minerals::TypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<mineralType>(i);
    }
    return std::nullopt;
}

std::string Minerals::NameTerm() const {
    std::string term = "mineral_";
    for (const char c : mineName)
        term += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return term;
}
