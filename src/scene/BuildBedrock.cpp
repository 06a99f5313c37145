#include "scene/BuildBedrock.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/MazeGridSpawner.h"
#include "world/MineConfig.h"
#include "world/NewGridRowContainer.h"

namespace {

// Behind the mine's tunnel background and the maze tiles, in front of nothing.
constexpr int kBedrockOrder = -150;
// World units of one repeat of the picture (256 pixels at 50 to a unit).
constexpr float kRepeat = 256.f / 50.f;
// How far the rock reaches past the grids: more than the camera sees past a
// grid's edge, with its lag behind the vehicle, on any screen up to 32:9
// (half a view 22.8 units wide there), and far more than it sees below the
// vehicle's lowest row.
constexpr float kMargin = 32.f;

struct Box {
    float left, right, bottom, top;
};

void Quad(engine::Scene& scene, const std::string& name, Box box) {
    if (box.right <= box.left || box.top <= box.bottom) return;
    const float w = box.right - box.left, h = box.top - box.bottom;
    engine::GameObject& g = scene.CreateObject(name);
    g.transform().setPosition({box.left + w / 2, box.bottom + h / 2, 0});
    auto& sprite = g.AddComponent<engine::SpriteRenderer>();
    sprite.size = {w, h};
    sprite.sortingOrder = kBedrockOrder;
    sprite.resting = true;
    sprite.material = std::make_shared<engine::Material>();
    sprite.material->texture = "bg/bedrock";
    // Anchored to the world, not to the quad: neighbouring quads meet without a seam.
    sprite.material->mainTextureScale = {w / kRepeat, h / kRepeat};
    sprite.material->mainTextureOffset = {box.left / kRepeat, box.bottom / kRepeat};
    sprite.Refresh();
}

}  // namespace

void BuildBedrock(engine::Scene& scene, const MineConfig& mine) {
    const float d = mine.gridTileDistanceOffset;
    // The mine's cell (0, 0) is centred on the world's origin.
    const Box pit{-d / 2, (mine.GridCollumns - 0.5f) * d, -(mine.GridRows - 0.5f) * d, d / 2};
    Box all = pit;
    if (const MazeGridSpawner* mazes = engine::Needed(MazeGridSpawner::_instance)) {
        for (const NewGridRowContainer* grid : mazes->gridRowsContainer) {
            const engine::Vec3 last =
                grid->TilePosition(grid->GridRows() - 1, grid->GridCollumns() - 1);
            all.right = std::max(all.right, last.x + d / 2);
            all.bottom = std::min(all.bottom, last.y - d / 2);
        }
    }
    // Each quad reaches half a tile under the mine's edge, behind it, so that
    // no sliver of sky shows where they meet.
    const float bottom = all.bottom - kMargin, under = d / 2;
    Quad(scene, "bedrockLeft", {pit.left - kMargin, pit.left + under, bottom, pit.top});
    Quad(scene, "bedrockBelow", {pit.left, pit.right, bottom, pit.bottom + under});
    // To the right of the mine, round and behind every maze.
    Quad(scene, "bedrockRight", {pit.right - under, all.right + kMargin, bottom, pit.top});
}
