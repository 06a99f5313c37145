#pragma once
// The claim and release of a class's single-instance slot (`static T* instance`).
// A component claims the slot in Awake, so that every Start may read it, and
// lets go in OnDestroy only if the slot still points at itself: a newer
// component of the class may have claimed it since.
//
//   void GemManage::Awake() { engine::ClaimInstance(instance, this); }
//   void GemManage::OnDestroy() { engine::ReleaseInstance(instance, this); }

#include <type_traits>

namespace engine {

template <class T>
void ClaimInstance(T*& slot, std::type_identity_t<T>* self) {
    slot = self;
}

/// Clears the slot if it holds `self`; true if it did.
template <class T>
bool ReleaseInstance(T*& slot, const std::type_identity_t<T>* self) {
    if (slot != self) return false;
    slot = nullptr;
    return true;
}

}  // namespace engine
