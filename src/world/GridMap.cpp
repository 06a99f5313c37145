#include "world/GridMap.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "world/NewGridTile.h"

GridMap* GridMap::instance = nullptr;

namespace {

void Collect(const engine::Transform& node, std::vector<NewGridTile*>& out) {
    if (auto* tile = node.gameObject().GetComponent<NewGridTile>()) {
        out.push_back(tile);
        return;  // a tile's children are its buttons and effects, never tiles
    }
    for (const engine::Transform* child : node.children()) Collect(*child, out);
}

}  // namespace

void GridMap::Awake() { engine::ClaimInstance(instance, this); }

void GridMap::OnDestroy() { engine::ReleaseInstance(instance, this); }

void GridMap::CreateGridMap() {
    tiles.clear();
    for (engine::ObjectId root : gridRoots) {
        if (const engine::GameObject* grid = scene().Find(root)) Collect(grid->transform(), tiles);
    }
}
