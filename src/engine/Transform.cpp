/*
 * Converts points between local and world space by walking the parent chain, and keeps the links
 * between parent and child in step. No world value is cached; each is worked out from the local
 * values on request. Unlinking relies on an object being listed in its parent's children_ for as
 * long as its parent_ points there.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cassert>
#include <numbers>

namespace engine {
namespace {

Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

// Scale, then turn, then shift, then the same in the parent. With scale 2, a turn of 90 degrees
// and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2) and lastly (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    const Vec3 inParent = Rotate(scaled, localEuler_.z) + localPosition_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in the opposite order, so the outermost ancestor comes off first.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec3 v = Rotate(inParent - localPosition_, -localEuler_.z);
    // A zero scale has no inverse; that axis gives 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float Transform::rotationZ() const {
    return localEuler_.z + (parent_ ? parent_->rotationZ() : 0.f);
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    const Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

unsigned Transform::version() const { return localVersion_ + (parent_ ? parent_->version() : 0u); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->Touch();
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    assert((!parent || !parent->IsChildOf(*this)) && "an object cannot become its own descendant");
    if (parent && parent->IsChildOf(*this)) return;
    if (parent == parent_) return;
    // Both world values run through parent_, so they have to be read before the link changes.
    const Vec3 world = position();
    const float worldRotation = rotationZ();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // A world turn of 90 under a parent turned 30 leaves 60 here; localScale_ is not
        // converted.
        localEuler_.z = worldRotation - (parent_ ? parent_->rotationZ() : 0.f);
        setPosition(world);
    }
    Touch();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The object is already out of the list, so the highest index is the count of the others:
    // among A, B, C, moving A to 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace engine
