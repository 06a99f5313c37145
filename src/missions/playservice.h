/*
 * Supplies the compile-time text keys by which the rest of the game refers to achievements and the
 * leaderboard. Each key is a named constant whose text equals its own name, and the same constants
 * are gathered into arrays so that callers can walk them without naming each. After the class, a
 * build-time check compares the achievement array with itself and stops compilation on a repeat.
 * There is no mutable state and no order of calls. Adding an achievement touches three places: the
 * constant, the array entry and the array's size.
 */
#pragma once
// The keys of the game's achievements and of its leaderboard on the
// platform's game services. Each key names a platform id issued by the
// service; the ids themselves are configuration (assets/config/gameservices.json,
// read by GameServicesConfig), so that a new service account needs no rebuild.

#include <array>
#include <cstddef>
#include <string_view>

// Serves as a named scope: its members are static, so no object is needed to read them. Static
// constexpr members are implicitly inline since C++17, so many sources can include this header
// without a separate definition. Each string_view points at a string literal, which lives as long
// as the program, so a key can be copied and stored without owning its text.
class playservice {
  public:
    // Mineral families.
    static constexpr std::string_view achievement_coal_miner_1 = "achievement_coal_miner_1";
    // The trailing number only tells the steps of a family apart; the target behind a step is not
    // encoded here. When copying a line to add a step, change both the name and the text: text for
    // step 1 left under the name for step 2 would put two equal entries in the array and fail the
    // build.
    static constexpr std::string_view achievement_coal_miner_2 = "achievement_coal_miner_2";
    static constexpr std::string_view achievement_coal_miner_3 = "achievement_coal_miner_3";
    static constexpr std::string_view achievement_coal_miner_4 = "achievement_coal_miner_4";
    // The line break before the text here and below is only layout; the key is still a single
    // literal.
    static constexpr std::string_view achievement_manganese_miner_1 =
        "achievement_manganese_miner_1";
    static constexpr std::string_view achievement_manganese_miner_2 =
        "achievement_manganese_miner_2";
    static constexpr std::string_view achievement_manganese_miner_3 =
        "achievement_manganese_miner_3";
    static constexpr std::string_view achievement_manganese_miner_4 =
        "achievement_manganese_miner_4";
    // No kind in Missions is spelled with iron, and nothing in this class ties a key to a kind, so
    // a key can't be derived from a kind's name.
    static constexpr std::string_view achievement_iron_miner_1 = "achievement_iron_miner_1";
    static constexpr std::string_view achievement_iron_miner_2 = "achievement_iron_miner_2";
    static constexpr std::string_view achievement_iron_miner_3 = "achievement_iron_miner_3";
    static constexpr std::string_view achievement_iron_miner_4 = "achievement_iron_miner_4";
    // Families differ in length: silver stops at three steps where coal has four. Code that builds
    // keys by appending 1 to 4 would produce achievement_silver_miner_4, which is not declared.
    static constexpr std::string_view achievement_silver_miner_1 = "achievement_silver_miner_1";
    static constexpr std::string_view achievement_silver_miner_2 = "achievement_silver_miner_2";
    static constexpr std::string_view achievement_silver_miner_3 = "achievement_silver_miner_3";
    static constexpr std::string_view achievement_gold_miner_1 = "achievement_gold_miner_1";
    static constexpr std::string_view achievement_gold_miner_2 = "achievement_gold_miner_2";
    static constexpr std::string_view achievement_gold_miner_3 = "achievement_gold_miner_3";
    // Sapphire has a fourth step, so it fills positions 18 to 21 of achievementKeys, counted from
    // 0.
    static constexpr std::string_view achievement_sapphire_miner_1 = "achievement_sapphire_miner_1";
    static constexpr std::string_view achievement_sapphire_miner_2 = "achievement_sapphire_miner_2";
    static constexpr std::string_view achievement_sapphire_miner_3 = "achievement_sapphire_miner_3";
    static constexpr std::string_view achievement_sapphire_miner_4 = "achievement_sapphire_miner_4";
    static constexpr std::string_view achievement_uranium_miner_1 = "achievement_uranium_miner_1";
    static constexpr std::string_view achievement_uranium_miner_2 = "achievement_uranium_miner_2";
    static constexpr std::string_view achievement_uranium_miner_3 = "achievement_uranium_miner_3";
    static constexpr std::string_view achievement_plutonium_miner_1 =
        "achievement_plutonium_miner_1";
    static constexpr std::string_view achievement_plutonium_miner_2 =
        "achievement_plutonium_miner_2";
    static constexpr std::string_view achievement_plutonium_miner_3 =
        "achievement_plutonium_miner_3";
    // Ruby is the last of the families with four steps, at positions 28 to 31.
    static constexpr std::string_view achievement_ruby_miner_1 = "achievement_ruby_miner_1";
    static constexpr std::string_view achievement_ruby_miner_2 = "achievement_ruby_miner_2";
    static constexpr std::string_view achievement_ruby_miner_3 = "achievement_ruby_miner_3";
    static constexpr std::string_view achievement_ruby_miner_4 = "achievement_ruby_miner_4";
    static constexpr std::string_view achievement_epitaxite_miner_1 =
        "achievement_epitaxite_miner_1";
    static constexpr std::string_view achievement_epitaxite_miner_2 =
        "achievement_epitaxite_miner_2";
    static constexpr std::string_view achievement_epitaxite_miner_3 =
        "achievement_epitaxite_miner_3";
    static constexpr std::string_view achievement_diamond_miner_1 = "achievement_diamond_miner_1";
    static constexpr std::string_view achievement_diamond_miner_2 = "achievement_diamond_miner_2";
    static constexpr std::string_view achievement_diamond_miner_3 = "achievement_diamond_miner_3";
    // Yttrium to erbium are five families of three steps, positions 38 to 52 of the array. A step
    // inserted in an earlier family shifts all of these, so a position is not a stable identifier;
    // the text is.
    static constexpr std::string_view achievement_yttrium_miner_1 = "achievement_yttrium_miner_1";
    static constexpr std::string_view achievement_yttrium_miner_2 = "achievement_yttrium_miner_2";
    static constexpr std::string_view achievement_yttrium_miner_3 = "achievement_yttrium_miner_3";
    static constexpr std::string_view achievement_dysprosium_miner_1 =
        "achievement_dysprosium_miner_1";
    static constexpr std::string_view achievement_dysprosium_miner_2 =
        "achievement_dysprosium_miner_2";
    static constexpr std::string_view achievement_dysprosium_miner_3 =
        "achievement_dysprosium_miner_3";
    static constexpr std::string_view achievement_terbium_miner_1 = "achievement_terbium_miner_1";
    static constexpr std::string_view achievement_terbium_miner_2 = "achievement_terbium_miner_2";
    static constexpr std::string_view achievement_terbium_miner_3 = "achievement_terbium_miner_3";
    static constexpr std::string_view achievement_scandium_miner_1 = "achievement_scandium_miner_1";
    static constexpr std::string_view achievement_scandium_miner_2 = "achievement_scandium_miner_2";
    static constexpr std::string_view achievement_scandium_miner_3 = "achievement_scandium_miner_3";
    static constexpr std::string_view achievement_erbium_miner_1 = "achievement_erbium_miner_1";
    static constexpr std::string_view achievement_erbium_miner_2 = "achievement_erbium_miner_2";
    static constexpr std::string_view achievement_erbium_miner_3 = "achievement_erbium_miner_3";
    static constexpr std::string_view achievement_gem_miner_1 = "achievement_gem_miner_1";
    static constexpr std::string_view achievement_gem_miner_2 = "achievement_gem_miner_2";
    static constexpr std::string_view achievement_gem_miner_3 = "achievement_gem_miner_3";
    // A single key without a number. Renaming it to end in _1 when adding a second step would
    // change its text, and the configuration entry would have to change with it.
    static constexpr std::string_view achievement_osmium_miner = "achievement_osmium_miner";
    // Depth and travel.
    static constexpr std::string_view achievement_dive_deeper_1 = "achievement_dive_deeper_1";
    // The longest family, with six steps at positions 57 to 62.
    static constexpr std::string_view achievement_dive_deeper_2 = "achievement_dive_deeper_2";
    static constexpr std::string_view achievement_dive_deeper_3 = "achievement_dive_deeper_3";
    static constexpr std::string_view achievement_dive_deeper_4 = "achievement_dive_deeper_4";
    static constexpr std::string_view achievement_dive_deeper_5 = "achievement_dive_deeper_5";
    static constexpr std::string_view achievement_dive_deeper_6 = "achievement_dive_deeper_6";
    static constexpr std::string_view achievement_excavator_1 = "achievement_excavator_1";
    static constexpr std::string_view achievement_excavator_2 = "achievement_excavator_2";
    static constexpr std::string_view achievement_excavator_3 = "achievement_excavator_3";
    // This key and the next two stand alone, without steps, at positions 66 to 68.
    static constexpr std::string_view achievement_cartographer = "achievement_cartographer";
    static constexpr std::string_view achievement_globetrotter = "achievement_globetrotter";
    // The spelling is part of the key. Altering a letter in the text makes it a different key, so
    // the configuration has to follow.
    static constexpr std::string_view achievement_vegabond = "achievement_vegabond";
    // Four steps again, positions 69 to 72.
    static constexpr std::string_view achievement_extremist_1 = "achievement_extremist_1";
    static constexpr std::string_view achievement_extremist_2 = "achievement_extremist_2";
    static constexpr std::string_view achievement_extremist_3 = "achievement_extremist_3";
    static constexpr std::string_view achievement_extremist_4 = "achievement_extremist_4";
    // Blasting and stones.
    static constexpr std::string_view achievement_blast_master_1 = "achievement_blast_master_1";
    static constexpr std::string_view achievement_blast_master_2 = "achievement_blast_master_2";
    static constexpr std::string_view achievement_blast_master_3 = "achievement_blast_master_3";
    // This key and the next are single keys, not further steps of the blast family above.
    static constexpr std::string_view achievement_rock_crawler = "achievement_rock_crawler";
    static constexpr std::string_view achievement_man_of_steel = "achievement_man_of_steel";
    // Upgrades.
    static constexpr std::string_view achievement_fully_upgraded_fuel =
        "achievement_fully_upgraded_fuel";
    // The six fully_upgraded keys follow the order of the FUpgrade kinds in Missions, but the
    // numbers don't line up: cargo is at position 79 here, while FUpgradeCargo is kind 24.
    static constexpr std::string_view achievement_fully_upgraded_cargo =
        "achievement_fully_upgraded_cargo";
    static constexpr std::string_view achievement_fully_upgraded_cooler =
        "achievement_fully_upgraded_cooler";
    static constexpr std::string_view achievement_fully_upgraded_engine =
        "achievement_fully_upgraded_engine";
    static constexpr std::string_view achievement_fully_upgraded_chassis =
        "achievement_fully_upgraded_chassis";
    static constexpr std::string_view achievement_fully_upgraded_drill =
        "achievement_fully_upgraded_drill";
    // Position 84, right after the six part upgrades.
    static constexpr std::string_view achievement_ultimate_mining_bot =
        "achievement_ultimate_mining_bot";
    // Others.
    static constexpr std::string_view achievement_archenologist = "achievement_archenologist";
    // The keys of this last group have no steps either; they fill positions 85 to 90.
    static constexpr std::string_view achievement_artifact_hunter = "achievement_artifact_hunter";
    static constexpr std::string_view achievement_xenofan = "achievement_xenofan";
    static constexpr std::string_view achievement_black_gold = "achievement_black_gold";
    static constexpr std::string_view achievement_oil_tycoon = "achievement_oil_tycoon";
    // Last entry, position 90, which matches the array size of 91. A key appended after it leaves
    // earlier positions unchanged but needs the size raised to 92; otherwise the extra initializer
    // does not compile.
    static constexpr std::string_view achievement_repeat_customer = "achievement_repeat_customer";
    // The leaderboard of the richest players (the coin balance).
    static constexpr std::string_view leaderboard_richest_moltrax = "leaderboard_richest_moltrax";

    /// Every achievement key, in the order above.
    static constexpr std::array<std::string_view, 91> achievementKeys = {
        achievement_coal_miner_1,
        achievement_coal_miner_2,
        achievement_coal_miner_3,
        achievement_coal_miner_4,
        achievement_manganese_miner_1,
        achievement_manganese_miner_2,
        achievement_manganese_miner_3,
        achievement_manganese_miner_4,
        achievement_iron_miner_1,
        achievement_iron_miner_2,
        achievement_iron_miner_3,
        achievement_iron_miner_4,
        achievement_silver_miner_1,
        achievement_silver_miner_2,
        achievement_silver_miner_3,
        achievement_gold_miner_1,
        achievement_gold_miner_2,
        achievement_gold_miner_3,
        achievement_sapphire_miner_1,
        achievement_sapphire_miner_2,
        achievement_sapphire_miner_3,
        achievement_sapphire_miner_4,
        achievement_uranium_miner_1,
        achievement_uranium_miner_2,
        achievement_uranium_miner_3,
        achievement_plutonium_miner_1,
        achievement_plutonium_miner_2,
        achievement_plutonium_miner_3,
        achievement_ruby_miner_1,
        achievement_ruby_miner_2,
        achievement_ruby_miner_3,
        achievement_ruby_miner_4,
        achievement_epitaxite_miner_1,
        achievement_epitaxite_miner_2,
        achievement_epitaxite_miner_3,
        achievement_diamond_miner_1,
        achievement_diamond_miner_2,
        achievement_diamond_miner_3,
        achievement_yttrium_miner_1,
        achievement_yttrium_miner_2,
        achievement_yttrium_miner_3,
        achievement_dysprosium_miner_1,
        achievement_dysprosium_miner_2,
        achievement_dysprosium_miner_3,
        achievement_terbium_miner_1,
        achievement_terbium_miner_2,
        achievement_terbium_miner_3,
        achievement_scandium_miner_1,
        achievement_scandium_miner_2,
        achievement_scandium_miner_3,
        achievement_erbium_miner_1,
        achievement_erbium_miner_2,
        achievement_erbium_miner_3,
        achievement_gem_miner_1,
        achievement_gem_miner_2,
        achievement_gem_miner_3,
        achievement_osmium_miner,
        achievement_dive_deeper_1,
        achievement_dive_deeper_2,
        achievement_dive_deeper_3,
        achievement_dive_deeper_4,
        achievement_dive_deeper_5,
        achievement_dive_deeper_6,
        achievement_excavator_1,
        achievement_excavator_2,
        achievement_excavator_3,
        achievement_cartographer,
        achievement_globetrotter,
        achievement_vegabond,
        achievement_extremist_1,
        achievement_extremist_2,
        achievement_extremist_3,
        achievement_extremist_4,
        achievement_blast_master_1,
        achievement_blast_master_2,
        achievement_blast_master_3,
        achievement_rock_crawler,
        achievement_man_of_steel,
        achievement_fully_upgraded_fuel,
        achievement_fully_upgraded_cargo,
        achievement_fully_upgraded_cooler,
        achievement_fully_upgraded_engine,
        achievement_fully_upgraded_chassis,
        achievement_fully_upgraded_drill,
        achievement_ultimate_mining_bot,
        achievement_archenologist,
        achievement_artifact_hunter,
        achievement_xenofan,
        achievement_black_gold,
        achievement_oil_tycoon,
        achievement_repeat_customer,
    };
    /// Every leaderboard key.
    static constexpr std::array<std::string_view, 1> leaderboardKeys = {
        leaderboard_richest_moltrax};
};

// Evaluated by the compiler, so it costs nothing at run time. It covers achievementKeys only:
// leaderboardKeys is not compared, nor does it notice a constant that was declared but not put in
// the array.
static_assert(
    [] {
        const auto& keys = playservice::achievementKeys;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Starting at i + 1 visits each pair once and never compares an entry with itself,
            // which would always match. For 91 entries that is 91 * 90 / 2 = 4095 comparisons; for
            // the last entry the inner loop does not run.
            for (std::size_t j = i + 1; j < keys.size(); ++j) {
                // Equality of string_view compares characters, not addresses, so two differently
                // named constants with the same text are caught as well.
                if (keys[i] == keys[j]) return false;
            }
        }
        // Reached only when no pair matched; a list of one entry would pass too.
        return true;
    }(),
    "an achievement key is listed twice");
