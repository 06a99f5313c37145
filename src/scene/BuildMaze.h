#pragma once
// The maze mini-game in the scene:
//   - the five maze levels of assets/config/maze.json, each a grid of maze
//     tiles (the mine's tile art) to the right of the mine, well clear of it,
//     with its coins, its start point and the level's coins and seconds
//   - MazeGridSpawner on an object of its own, and its countdown on a plate
//     of the playing screen under the power countdowns
// Needs in the scene: the mine (the templates its tiles spawn) and the HUD, built before.

namespace engine {
class Scene;
class ScriptRunner;
}  // namespace engine

struct HudScreen;
struct MazeConfig;
class MineConfig;

void BuildMaze(engine::Scene& scene, const MazeConfig& maze, const MineConfig& mine,
               const HudScreen& hud);

/// The play script's `dump` field "maze": the level in use, the mazes
/// finished in this game, whether one runs, its seconds and coins so far, and
/// the vehicle's maze cell.
void AddMazeDumpFields(engine::ScriptRunner& script);
