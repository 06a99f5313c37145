#pragma once
// A reference from one UI component to another (a scroll rect's content, a
// toggle's group) that is safe across frames: it holds the object's handle
// and the component's place on it, and finds the component again, so a
// destroyed target reads as nullptr.

#include "engine/GameObject.h"
#include "engine/ObjectId.h"
#include "engine/Scene.h"

namespace engine::ui {

template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(T* component) {  // NOLINT: converts implicitly, as a pointer would
        if (!component) return;
        scene_ = &component->scene();
        id_ = component->gameObject().id();
        const auto& list = component->gameObject().components();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].get() == component) index_ = i;
        }
    }
    ComponentRef(T& component) : ComponentRef(&component) {}  // NOLINT

    /// The referenced component, or nullptr once its object is gone.
    T* get() const {
        if (!scene_) return nullptr;
        GameObject* object = scene_->Find(id_);
        if (!object) return nullptr;
        // Components stay in their place on an object for its whole life.
        const auto& list = object->components();
        return index_ < list.size() ? dynamic_cast<T*>(list[index_].get()) : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    Scene* scene_ = nullptr;
    ObjectId id_;
    std::size_t index_ = 0;
};

}  // namespace engine::ui
