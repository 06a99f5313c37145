#pragma once
// A reference from one UI component to another (a scroll rect's content, a
// toggle's group) that is safe across frames: it holds the object's handle
// and finds the component again, so a destroyed target reads as nullptr.

#include "engine/GameObject.h"
#include "engine/ObjectId.h"
#include "engine/Scene.h"

namespace engine::ui {

template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(T* component) {  // NOLINT: converts implicitly, as a pointer would
        if (component) {
            scene_ = &component->scene();
            id_ = component->gameObject().id();
        }
    }
    ComponentRef(T& component) : ComponentRef(&component) {}  // NOLINT

    /// The first T of the referenced object, or nullptr once it is gone.
    T* get() const {
        if (!scene_) return nullptr;
        GameObject* object = scene_->Find(id_);
        return object ? object->GetComponent<T>() : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    Scene* scene_ = nullptr;
    ObjectId id_;
};

}  // namespace engine::ui
