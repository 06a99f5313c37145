#include "world/ObjectCache.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"

engine::GameObject* ObjectCache::MakeCopy(engine::Scene& scene, int index) {
    engine::GameObject* copy = scene.Instantiate(templateName);
    if (!copy) return nullptr;
    copy->setName(copy->name() + std::to_string(index));
    copy->SetActive(false);
    return copy;
}

void ObjectCache::Initialize(engine::Scene& scene) {
    objects.clear();
    objects.reserve(static_cast<std::size_t>(std::max(cacheSize, 0)));
    for (int i = 0; i < cacheSize; ++i) {
        engine::GameObject* copy = MakeCopy(scene, i);
        if (!copy) break;  // an unknown template: the log says so once per copy attempt
        objects.push_back(copy->id());
    }
    cacheSize = static_cast<int>(objects.size());
    cacheIndex = 0;
}

engine::GameObject* ObjectCache::GetNextObjectInCache(engine::Scene& scene) {
    for (int looked = 0; looked < cacheSize; ++looked) {
        engine::GameObject* candidate = scene.Find(objects[static_cast<std::size_t>(cacheIndex)]);
        cacheIndex = (cacheIndex + 1) % cacheSize;
        // A copy destroyed with a tile it was left under is gone for good; its
        // slot is passed over like a busy one.
        if (candidate && !candidate->isDestroying() && !candidate->activeSelf()) return candidate;
    }
    return instantiateExtraObject(scene);
}

engine::GameObject* ObjectCache::instantiateExtraObject(engine::Scene& scene) {
    engine::GameObject* copy = MakeCopy(scene, cacheSize);
    if (!copy) return nullptr;
    objects.push_back(copy->id());
    ++cacheSize;
    cacheIndex = (cacheIndex + 1) % cacheSize;
    return copy;
}
