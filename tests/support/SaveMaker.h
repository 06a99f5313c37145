#pragma once
// Crafted saved games for scenario tests. A maker starts from the save of a
// player who has just begun: a mine of the shipped size, all earth, with the
// top rows revealed as a new game leaves them, the level-0 vehicle with a
// full tank and hull, the starting coins and an empty hold. The test then
// chooses tiles, upgrades, fuel, money or any other member, and the save is
// written the way `moltrax-save write` writes one: from its JSON text through
// WritePlayerInfoFromJson.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "persistence/playerDataStore.h"

class MineConfig;
namespace engine {
class Prefs;
}

namespace testsupport {

class SaveMaker {
  public:
    /// A mine of the shipped configuration's size.
    SaveMaker();
    SaveMaker(int rows, int columns, int revealedRows);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    /// The column the vehicle starts above.
    int startColumn() const { return columns_ / 2; }

    /// Content number (Minerals.mineralType) of one tile, and its colour index
    /// (0 hidden, 1 revealed, 2 drilled) if given; otherwise it keeps the
    /// colour a new game gives it.
    SaveMaker& Tile(int row, int column, int content, std::optional<int> colour = std::nullopt);
    /// Levels of the six parts, in part-number order: fuel tank, cargo hold,
    /// drill, engine speed, hull, cooler. The tank and the hull are filled to
    /// the new sizes.
    SaveMaker& Upgrades(int fuel, int cargo, int drill, int speed, int hull, int cooler);
    SaveMaker& Fuel(int fuel);
    SaveMaker& Money(int coins);
    SaveMaker& Hull(float points);
    /// Any members, by the names `moltrax-save dump` prints, replacing what the
    /// maker set (a JSON merge patch).
    SaveMaker& Patch(const nlohmann::json& patch);

    /// The save as `moltrax-save dump` prints it.
    nlohmann::json Json() const;
    /// Writes the JSON beside the save and turns it into `dataDir`/PlayerInfo.dat
    /// with the save tool's own code; the test fails if the tool refuses it.
    /// `prefs` become those of a player who has played this save: Load game is
    /// offered and loads it.
    void Write(const std::filesystem::path& dataDir, engine::Prefs& prefs) const;

  private:
    explicit SaveMaker(const MineConfig& mine);

    int rows_, columns_;
    playerDataStore record_;
    nlohmann::json patch_ = nlohmann::json::object();
};

}  // namespace testsupport
