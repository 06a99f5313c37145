/*
 * Turns the maze configuration into checked levels, or into one error message. Load and Parse
 * differ in where the text comes from; both pass the parsed file to Read, which checks the number
 * of levels and has ReadLevel check each in turn. Faults are recorded in the ConfigFile itself, so
 * `file.ok()` is what tells each step whether to go on. A caller gets a whole configuration or
 * nullopt, not a partly filled one.
 */
#include "powers/MazeConfig.h"

#include "engine/ConfigFile.h"

namespace {

// Numbers count from 0: "level 0 cell (3, 5)" is the first level, fourth row, sixth column.
std::string Cell(int level, int row, int colom) {
    return "level " + std::to_string(level) + " cell (" + std::to_string(row) + ", " +
           std::to_string(colom) + ")";
}

// One level; the first fault is recorded on `node`, naming the level and cell.
void ReadLevel(const engine::ConfigFile& file, const engine::ConfigFile::Node& node, int level,
               MazeConfig::Level& out) {
    out.layout = node.StringArray("layout");
    out.totalCoinCollect = node.Int("totalCoinCollect", 1, 1000);
    out.totalTime = node.Int("totalTime", 10, 3600);
    // One test covers the three reads above, so a missing or wrong field is reported as such and
    // not as a wrong row count.
    if (!file.ok()) return;
    if (out.layout.size() != MazeConfig::kRows) {
        node.Fail("layout", "level " + std::to_string(level) + ": expected " +
                                std::to_string(MazeConfig::kRows) + " rows, found " +
                                std::to_string(out.layout.size()));
        return;
    }
    int starts = 0;
    for (int r = 0; r < MazeConfig::kRows; ++r) {
        const std::string& row = out.layout[static_cast<std::size_t>(r)];
        const std::string field = "layout[" + std::to_string(r) + "]";
        // The row count and this width check keep the indexing below, and later
        // MazeConfig::Level::IsWall, within the strings.
        if (row.size() != MazeConfig::kColumns) {
            node.Fail(field, "level " + std::to_string(level) + " row " + std::to_string(r) +
                                 ": expected " + std::to_string(MazeConfig::kColumns) +
                                 " cells, found " + std::to_string(row.size()));
            return;
        }
        for (int c = 0; c < MazeConfig::kColumns; ++c) {
            const char cell = row[static_cast<std::size_t>(c)];
            const bool edge =
                r == 0 || c == 0 || r == MazeConfig::kRows - 1 || c == MazeConfig::kColumns - 1;
            if (cell != MazeConfig::kWall && cell != MazeConfig::kCorridor &&
                cell != MazeConfig::kCoin && cell != MazeConfig::kStart) {
                node.Fail(field, Cell(level, r, c) +
                                     ": expected one of '#', '.', 'o', 'S', found '" +
                                     std::string(1, cell) + "'");
                return;
            }
            // Coins and the start are refused here too, which leaves rows 1 to 17 and columns 1 to
            // 19 for corridors.
            if (edge && cell != MazeConfig::kWall) {
                node.Fail(field, Cell(level, r, c) + ": the maze's edge must be wall");
                return;
            }
            if (cell == MazeConfig::kCoin) out.coins.push_back({r, c});
            if (cell == MazeConfig::kStart) {
                // With two 'S' cells the later one stands here, but `starts` is then 2 and the
                // level is refused below.
                out.start = {r, c};
                ++starts;
            }
        }
    }
    if (starts != 1) {
        node.Fail("layout", "level " + std::to_string(level) + ": expected one start 'S', found " +
                                std::to_string(starts));
    } else if (out.totalCoinCollect > static_cast<int>(out.coins.size())) {
        // With 12 coins in the layout a target of 12 passes and 13 fails, since a maze asking for
        // 13 could end by the clock alone.
        node.Fail("totalCoinCollect", "level " + std::to_string(level) + ": asks for " +
                                          std::to_string(out.totalCoinCollect) +
                                          " coins, the layout holds " +
                                          std::to_string(out.coins.size()));
    }
}

std::optional<MazeConfig> Read(const engine::ConfigFile& file, std::string* error) {
    const engine::ConfigFile::Node levels = file.root().Object("MazeGridSpawner").Array("levels");
    MazeConfig config;
    // The count must match exactly: 4 or 6 levels both fail, and the loop below can then index
    // `levels` up to 4.
    if (file.ok() && levels.size() != MazeConfig::kLevels) {
        levels.Fail("", "expected " + std::to_string(MazeConfig::kLevels) + " levels, found " +
                            std::to_string(levels.size()));
    }
    // Stops at the first level with a fault, so later levels are not read.
    for (int l = 0; l < MazeConfig::kLevels && file.ok(); ++l)
        ReadLevel(file, levels[static_cast<std::size_t>(l)], l,
                  config.levels[static_cast<std::size_t>(l)]);
    if (!file.ok()) {
        // `error` may be null when the caller does not want the reason.
        if (error) *error = file.error();
        return std::nullopt;
    }
    return config;
}

}  // namespace

std::optional<MazeConfig> MazeConfig::Load(const std::filesystem::path& file, std::string* error) {
    const auto config = engine::ConfigFile::Load(file, error);
    if (!config) return std::nullopt;
    return Read(*config, error);
}

std::optional<MazeConfig> MazeConfig::Parse(std::string_view text, std::string fileName,
                                            std::string* error) {
    const auto config = engine::ConfigFile::Parse(text, std::move(fileName), error);
    if (!config) return std::nullopt;
    return Read(*config, error);
}
