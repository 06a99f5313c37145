#pragma once
// The pool that recycles the mine's effect objects. Every drill dust, smoke,
// explosion, sonar ring and laser hit is taken from here: a cache per effect
// template (configuration data), copies made only when a cache runs out. A
// single instance, reached through `spawner`; without one, or for a template
// no cache holds, Spawn makes a plain copy and Destroy destroys it.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "world/ObjectCache.h"

class Spawner : public engine::Component {
  public:
    static Spawner* spawner;

    /// One cache per effect template.
    std::vector<ObjectCache> caches;
    /// Every object the pool handed out: true while in use, false once returned.
    std::unordered_map<engine::ObjectId, bool> activeCachedObjects;

    void Awake() override;
    /// Fills every cache (configured once the component exists), unless an
    /// earlier Spawn already has.
    void Start() override;
    void OnDestroy() override;

    /// A ready, active copy of `templateName` at `position` turned by
    /// `rotation` (degrees): from the last cache of that template, else a
    /// plain copy in `scene`. nullptr for a template nobody registered.
    static engine::GameObject* Spawn(engine::Scene& scene, const std::string& templateName,
                                     engine::Vec3 position, engine::Vec3 rotation);
    /// Gives a copy back: a pooled one is hidden and marked free, any other
    /// is destroyed.
    static void Destroy(engine::GameObject& object);

  private:
    void InitializeCaches();
    bool initialized_ = false;
};
