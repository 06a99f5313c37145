/*
 * Gathers pointers to the tiles of the listed grids into one flat list, reached through the single
 * instance.
 */
#include "world/GridMap.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "world/NewGridRowContainer.h"

GridMap* GridMap::instance = nullptr;

void GridMap::Awake() { engine::ClaimInstance(instance, this); }

void GridMap::OnDestroy() { engine::ReleaseInstance(instance, this); }

void GridMap::CreateGridMap() {
    // Emptied first, so a repeated call adds no duplicates; a root without a row container
    // contributes nothing.
    tiles.clear();
    for (engine::ObjectId root : gridRoots) {
        const engine::GameObject* object = scene().Find(root);
        const auto* grid = object ? object->GetComponent<NewGridRowContainer>() : nullptr;
        if (grid) grid->ForEachTile([this](NewGridTile& tile) { tiles.push_back(&tile); });
    }
}
