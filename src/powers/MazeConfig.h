#pragma once
// The five maze levels, from assets/config/maze.json:
//   { "MazeGridSpawner": { "levels": [ { "layout": [ <19 rows of 21 cells> ],
//                                        "totalCoinCollect": <coins>,
//                                        "totalTime": <seconds> }, ... ] } }
// A cell is '#' a wall, '.' a corridor, 'o' a corridor with a coin, 'S' the
// corridor the vehicle starts on. Every level has one start, a wall all
// round, at least one coin and asks for no more coins than it holds.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MazeConfig {
    static constexpr const char* kFileName = "maze.json";
    static constexpr int kLevels = 5, kRows = 19, kColumns = 21;
    static constexpr char kWall = '#', kCorridor = '.', kCoin = 'o', kStart = 'S';

    struct Cell {
        int row = 0, colom = 0;
    };
    struct Level {
        std::vector<std::string> layout;  // kRows strings of kColumns cells
        Cell start;
        std::vector<Cell> coins;  // row by row
        int totalCoinCollect = 0;
        int totalTime = 0;

        bool IsWall(int row, int colom) const {
            return layout[static_cast<std::size_t>(row)][static_cast<std::size_t>(colom)] == kWall;
        }
    };
    std::array<Level, kLevels> levels;

    static std::optional<MazeConfig> Load(const std::filesystem::path& file, std::string* error);
    static std::optional<MazeConfig> Parse(std::string_view text, std::string fileName,
                                           std::string* error);
};
