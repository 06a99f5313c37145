#pragma once
// Position, rotation and scale of a scene object relative to its parent, and
// the ordered list of its children (the order is the drawing order of UI).
// Rotation is in degrees; the game turns objects about z only.

#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        Touch();
    }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) {
        localEuler_ = e;
        Touch();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        Touch();
    }

    /// World position (the parent chain applied).
    Vec3 position() const;
    void setPosition(Vec3 world);
    /// World rotation about z in degrees.
    float rotationZ() const;
    /// World scale, ignoring rotation.
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    /// Re-parents this object (nullptr: a root). With `worldPositionStays` the
    /// world position is kept, otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<std::size_t>(i)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Rises whenever this transform or one of its ancestors moves, so that
    /// caches of world positions (trigger zones, culling) know when to refresh.
    unsigned version() const;

  private:
    friend class Scene;
    void Touch() { ++localVersion_; }
    void DetachFromParent();

    GameObject* owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned localVersion_ = 0;
};

}  // namespace engine
