#pragma once
// The solid rock the mine and the mazes are cut into: beside the mine's
// first and last columns and under its last row, and all round the maze
// grids to the right of the mine, from the grass line down as far as any
// camera can look. A few quads with one tiled picture, behind the tiles.
// Needs in the scene: the mine's configuration and the maze grids, built before.

namespace engine {
class Scene;
}  // namespace engine

class MineConfig;

void BuildBedrock(engine::Scene& scene, const MineConfig& mine);
