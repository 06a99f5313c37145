/*
 * Hands out effect objects and takes them back through two static calls that work with or without
 * an instance. Spawn looks for a cache by template name, places the object and switches a pooled
 * one on. Destroy relies on activeCachedObjects to tell pooled copies from plain ones.
 */
#include "world/Spawner.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"

Spawner* Spawner::spawner = nullptr;

void Spawner::Awake() { engine::ClaimInstance(spawner, this); }

void Spawner::Start() { InitializeCaches(); }

void Spawner::InitializeCaches() {
    // Spawn can get here before Start does; a second fill would empty the caches' lists and lose
    // track of copies already handed out.
    if (initialized_) return;
    initialized_ = true;
    std::size_t total = 0;
    for (ObjectCache& cache : caches) {
        cache.Initialize(scene());
        total += static_cast<std::size_t>(cache.cacheSize);
    }
    activeCachedObjects.clear();
    activeCachedObjects.reserve(total);
}

void Spawner::OnDestroy() { engine::ReleaseInstance(spawner, this); }

engine::GameObject* Spawner::Spawn(engine::Scene& scene, const std::string& templateName,
                                   engine::Vec3 position, engine::Vec3 rotation) {
    ObjectCache* cache = nullptr;
    if (spawner && &spawner->scene() == &scene) {
        spawner->InitializeCaches();
        for (ObjectCache& c : spawner->caches) {
            if (c.templateName == templateName) cache = &c;  // the last one wins
        }
    }
    engine::GameObject* object =
        cache ? cache->GetNextObjectInCache(scene) : scene.Instantiate(templateName);
    if (!object) return nullptr;
    object->transform().setPosition(position);
    object->transform().setLocalEulerAngles(rotation);
    if (cache) {
        // Switched on only after it is placed, so it does not appear at its previous spot.
        object->SetActive(true);
        spawner->activeCachedObjects[object->id()] = true;
    }
    return object;
}

void Spawner::Destroy(engine::GameObject& object) {
    if (spawner && &spawner->scene() == &object.scene()) {
        auto found = spawner->activeCachedObjects.find(object.id());
        if (found != spawner->activeCachedObjects.end()) {
            object.SetActive(false);
            // The entry is kept as false, not erased, so a repeated Destroy just hides the copy
            // again instead of destroying a pooled object.
            found->second = false;
            return;
        }
    }
    object.scene().Destroy(object);
}
