#pragma once
// The claim and release of a class's single-instance slot (`static T* instance`),
// and the call through it.
// A component claims the slot in Awake, so that every Start may read it, and
// lets go in OnDestroy only if the slot still points at itself: a newer
// component of the class may have claimed it since.
//
//   void GemManage::Awake() { engine::ClaimInstance(instance, this); }
//   void GemManage::OnDestroy() { engine::ReleaseInstance(instance, this); }
//
// A call to another class's single instance goes through Needed: the shipped
// scene builds every one, so a missing one is a fault of the scene, written
// to the log with the caller's place and counted (the shipped-game tests
// expect none), never skipped in silence.
//
//   if (PlayerData* data = engine::Needed(PlayerData::instance)) data->FuelCapacitySet();

#include <cstddef>
#include <source_location>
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

/// Logs the missing single instance a call at `where` needed, and counts it.
void ReportMissingInstance(const std::source_location& where);
/// How many calls found their single instance missing in this process.
std::size_t MissingInstanceCount();

/// The single instance in `slot`; nullptr, said in the log, when there is none.
template <class T>
T* Needed(T* slot, const std::source_location& where = std::source_location::current()) {
    if (!slot) ReportMissingInstance(where);
    return slot;
}

}  // namespace engine
