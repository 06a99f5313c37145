/*
 * Maps template names to factories. Registering a name again replaces its factory, while
 * Instantiate runs the one found and returns the address of the object it built.
 */
#include "engine/Prefabs.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void Prefabs::Register(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

GameObject* Prefabs::Instantiate(Scene& scene, const std::string& name, Transform* parent) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        log::Error("no object template named '" + name + "'");
        return nullptr;
    }
    return &it->second(scene, parent);
}

}  // namespace engine
