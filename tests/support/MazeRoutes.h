#pragma once
// Ways through a maze level's corridors, from its configured layout: the
// shortest way between two cells, and the shortest tour from the start
// through every coin.

#include <algorithm>
#include <climits>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "powers/MazeConfig.h"

namespace testsupport {

/// Moves as direction numbers: 1 down, 2 right, 3 left, 4 up.
using MazeMoves = std::vector<int>;

/// A shortest way from `from` to `to`; nullopt-like empty result with
/// `reached` false when the corridors do not join them.
inline MazeMoves MazeWay(const MazeConfig::Level& level, MazeConfig::Cell from, MazeConfig::Cell to,
                         bool* reached = nullptr) {
    using Cell = std::pair<int, int>;
    static constexpr int kStep[4][2] = {{1, 0}, {0, 1}, {0, -1}, {-1, 0}};
    const Cell a{from.row, from.colom}, b{to.row, to.colom};
    std::map<Cell, std::pair<Cell, int>> came{{a, {a, 0}}};
    std::deque<Cell> open{a};
    while (!open.empty() && !came.count(b)) {
        const Cell at = open.front();
        open.pop_front();
        for (int d = 0; d < 4; ++d) {
            const Cell next{at.first + kStep[d][0], at.second + kStep[d][1]};
            if (next.first < 0 || next.second < 0 || next.first >= MazeConfig::kRows ||
                next.second >= MazeConfig::kColumns || level.IsWall(next.first, next.second) ||
                came.count(next))
                continue;
            came[next] = {at, d + 1};
            open.push_back(next);
        }
    }
    if (reached) *reached = came.count(b) > 0;
    MazeMoves moves;
    if (!came.count(b)) return moves;
    for (Cell at = b; at != a; at = came.at(at).first) moves.push_back(came.at(at).second);
    std::reverse(moves.begin(), moves.end());
    return moves;
}

/// The order of the level's coins on a shortest tour from the start through
/// all of them, and its length in moves (INT_MAX when a coin is out of reach).
inline std::vector<MazeConfig::Cell> MazeTour(const MazeConfig::Level& level, int* length) {
    std::vector<MazeConfig::Cell> points{level.start};
    points.insert(points.end(), level.coins.begin(), level.coins.end());
    const std::size_t n = level.coins.size(), m = points.size();
    std::vector<std::vector<int>> far(m, std::vector<int>(m, INT_MAX / 4));
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < m; ++j) {
            bool reached = false;
            const MazeMoves way = MazeWay(level, points[i], points[j], &reached);
            if (reached) far[i][j] = static_cast<int>(way.size());
        }
    // Held-Karp over the coins: best[set][last].
    const std::size_t sets = std::size_t{1} << n;
    std::vector<std::vector<int>> best(sets, std::vector<int>(n, INT_MAX / 2));
    std::vector<std::vector<int>> before(sets, std::vector<int>(n, -1));
    for (std::size_t i = 0; i < n; ++i) best[std::size_t{1} << i][i] = far[0][i + 1];
    for (std::size_t set = 1; set < sets; ++set)
        for (std::size_t i = 0; i < n; ++i) {
            if (!(set >> i & 1) || best[set][i] >= INT_MAX / 2) continue;
            for (std::size_t j = 0; j < n; ++j) {
                if (set >> j & 1) continue;
                const std::size_t next = set | std::size_t{1} << j;
                const int v = best[set][i] + far[i + 1][j + 1];
                if (v < best[next][j]) {
                    best[next][j] = v;
                    before[next][j] = static_cast<int>(i);
                }
            }
        }
    std::size_t last = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (best[sets - 1][i] < best[sets - 1][last]) last = i;
    *length = best[sets - 1][last] >= INT_MAX / 4 ? INT_MAX : best[sets - 1][last];
    std::vector<MazeConfig::Cell> order;
    for (std::size_t set = sets - 1, i = last;;) {
        order.push_back(level.coins[i]);
        const int prev = before[set][i];
        set &= ~(std::size_t{1} << i);
        if (prev < 0) break;
        i = static_cast<std::size_t>(prev);
    }
    std::reverse(order.begin(), order.end());
    return order;
}

}  // namespace testsupport
