#pragma once
// A tile's content number and the catalogue record of a collectable mineral.
// Every tile of the mine holds one `mineralType`; the catalogue (MineData's
// `mineObj`, read from assets/config/mine.json) has one record per cargo
// slot, and a record's position in it is its slot: the hold counts and the
// metallurgy site's prices go by that position, not by the content number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Minerals {
  public:
    /// The 34 tile contents. The kind of each (earth, mineral, stone, fuel
    /// barrel, gem, special power) comes from the classification lists and
    /// the barrel rule, see TileClassification.
    enum mineralType : std::int32_t {
        none = 0,
        Coal = 1,
        Manganese = 2,
        Metal = 3,  // iron
        Silver = 4,
        Osmium = 5,  // looks like Stone until drilled; collected with its button
        Gold = 6,
        Sapphire = 7,
        Uranium = 8,
        Plutonium = 9,
        Ruby = 10,
        Epitaxite = 11,
        Diamond = 12,
        Stone = 13,
        HeavyStone = 14,
        Fuel = 15,     // small barrel
        BigFuel = 16,  // big barrel
        Poudretteite = 17,
        Tanzanite = 18,
        RedBeryl = 19,
        Jadeite = 20,
        Painite = 21,
        Sonar_SP = 22,
        Laser_SP = 23,
        UpgradeResource_SP = 24,
        Maze_SP = 25,
        SuperCharge_SP = 26,
        newStone1 = 27,
        newStone2 = 28,
        Yttrium_tile = 29,
        dysprosium = 30,
        terbium_tile = 31,
        scandium_tile = 32,
        erbium_tile = 33,
    };
    static constexpr int kTypeCount = 34;

    /// The enumeration name of a content number ("none", "Coal", ...); "" out of range.
    static std::string_view TypeName(int type);
    /// The content number of an enumeration name; nullopt for an unknown name.
    static std::optional<mineralType> TypeFromName(std::string_view name);

    // The catalogue record.
    std::string mineName;             // display name of the mineral (English)
    mineralType mineralIndex = none;  // which content number the record describes
    int itemSellPrice = 0;            // coins for one unit at the metallurgy site
    int fuelValue = 0;                // carried with the record; no rule reads it
    int damageValue = 0;              // carried with the record; no rule reads it

    /// The localization term of the mineral's name: "mineral_" and the name
    /// in lower case ("mineral_iron").
    std::string NameTerm() const;
};
