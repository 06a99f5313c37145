#pragma once
// One pool of effect objects copied from one template: drilling dust and
// smoke, explosions, sonar rings, laser hits. The copies live for the whole
// scene, inactive while free; a cache only grows, by one copy whenever every
// copy is in use. Configuration data of the Spawner (the template and the
// starting size).

#include <string>
#include <vector>

#include "engine/ObjectId.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class ObjectCache {
  public:
    /// The template copied (a registered object template's name).
    std::string templateName;
    /// Copies in the pool; grows on demand.
    int cacheSize = 0;
    /// The pooled copies, by index.
    std::vector<engine::ObjectId> objects;
    /// Where the next search for a free copy starts.
    int cacheIndex = 0;

    /// Makes `cacheSize` inactive copies, named after the template with their index.
    void Initialize(engine::Scene& scene);
    /// A free copy (inactive), searched from `cacheIndex` on; when every copy
    /// is in use, a new one. The copy is still inactive: the Spawner places and
    /// shows it. nullptr only when the template cannot be built.
    engine::GameObject* GetNextObjectInCache(engine::Scene& scene);
    /// Appends one more inactive copy; `cacheSize` grows by one.
    engine::GameObject* instantiateExtraObject(engine::Scene& scene);

  private:
    engine::GameObject* MakeCopy(engine::Scene& scene, int index);
};
