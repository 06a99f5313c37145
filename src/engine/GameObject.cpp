/*
 * Wakes, enables and disables an object's components as its own switch or an ancestor's changes.
 * An object counts as active only when it and all its ancestors are switched on. Attach handles a
 * new component, while SetActive sends a change down the tree through ApplyActiveChange.
 */
#include "engine/GameObject.h"

#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, ObjectId id, std::string name)
    : scene_(&scene), id_(id), name_(std::move(name)), transform_(*this) {}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::Attach(std::unique_ptr<Component> component, unsigned hookMask) {
    Component* c = component.get();
    c->owner_ = this;
    c->hooks_ = hookMask;
    components_.push_back(std::move(component));
    scene_->Register(*c, hookMask);
    // On an inactive object the component stays unawoken; ApplyActiveChange wakes it later.
    if (!activeInHierarchy() || destroying_) return;
    c->awoken_ = true;
    c->Awake();
    // Awake may have disabled or destroyed the component or hidden the object, so all three are
    // checked again.
    if (c->enabled_ && !c->destroyed_ && activeInHierarchy()) scene_->Enable(*c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    // Under a hidden parent only the flag changes, and no hook runs.
    if (was != activeInHierarchy()) ApplyActiveChange(!was);
}

void GameObject::ApplyActiveChange(bool nowActive) {
    // Index loops: a hook may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (nowActive) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (c->enabled_ && activeInHierarchy()) scene_->Enable(*c);
        } else if (c->enabled_ && c->awoken_) {
            scene_->Disable(*c);
        }
    }
    // A copy, because hooks may change the child list during the walk.
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) {
        GameObject& g = child->gameObject();
        if (g.activeSelf_ && !g.destroying_) g.ApplyActiveChange(nowActive);
    }
}

}  // namespace engine
