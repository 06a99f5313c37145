#pragma once
// Object templates by name: "load a template by name" is a lookup of a
// factory that builds the object and its components in a scene.

#include <functional>
#include <map>
#include <string>

namespace engine {

class GameObject;
class Scene;
class Transform;

class Prefabs {
  public:
    using Factory = std::function<GameObject&(Scene&, Transform* parent)>;

    void Register(const std::string& name, Factory factory);
    bool Has(const std::string& name) const { return factories_.count(name) != 0; }
    /// Builds the named template under `parent`; nullptr (and an error in the
    /// log) for an unknown name.
    GameObject* Instantiate(Scene& scene, const std::string& name,
                            Transform* parent = nullptr) const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
